#include "tests/support/TestWorld.h"

#include <cmath>
#include <cstdlib>

namespace engine::testing {

std::filesystem::path TestWorld::FixturesDir() {
    return UVX_TEST_FIXTURES_DIR;
}

std::filesystem::path TestWorld::GameDataDir() {
    const char* env = std::getenv("UVX_DATA_DIR");
    return env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                          : std::filesystem::path(UVX_SOURCE_DATA_DIR);
}

TestWorld::TestWorld(std::filesystem::path dataRoot) {
    log_ = std::make_unique<LogCapture>();
    world_ = std::make_unique<World>();
    data_ = std::make_shared<DataStore>(*world_, std::move(dataRoot));
    world_->SetData(data_);
}

TestWorld::~TestWorld() {
    world_.reset();
    for (const auto& e : UnexpectedErrors())
        ADD_FAILURE() << "unexpected error logged: " << e;
}

std::vector<std::string> TestWorld::UnexpectedErrors() const {
    std::vector<std::string> out;
    for (const auto& line : log_->Lines(LogLevel::Error)) {
        bool expected = false;
        for (const auto& f : expectedErrors_)
            expected = expected || line.text.find(f) != std::string::npos;
        if (!expected) out.push_back(line.text);
    }
    return out;
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->Step(frameTime);
}

void TestWorld::StepSeconds(float seconds) {
    Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)));
}

Scene& TestWorld::LoadSceneText(std::string_view json, std::string name) {
    try {
        auto scene = data_->ReadSceneText(json, name + ".json", name);
        Scene& ref = *scene;
        world_->AddLoadedScene(std::move(scene));
        return ref;
    } catch (const DataError& e) {
        ADD_FAILURE() << "scene failed to load: " << e.what();
        throw;
    }
}

}  // namespace engine::testing
