/*
 * Runs a world for a test and turns its error log into test failures when it ends. Listening
 * starts before the world is created and stops after it is destroyed, so errors from both ends
 * count. Unexpected errors come from the capture, which a test may clear, while missing ones are
 * checked against a separate list that keeps every error line.
 */
#include "tests/support/TestWorld.h"

#include <cmath>
#include <cstdlib>

namespace engine::testing {

std::filesystem::path TestWorld::FixturesDir() {
    return UVX_TEST_FIXTURES_DIR;
}

std::filesystem::path TestWorld::GameDataDir() {
    const char* env = std::getenv("UVX_DATA_DIR");
    // An empty variable counts as unset.
    return env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                          : std::filesystem::path(UVX_SOURCE_DATA_DIR);
}

TestWorld::TestWorld(std::filesystem::path dataRoot) {
    log_ = std::make_unique<LogCapture>();
    errorSink_ = Log::AddSink([this](const LogLine& line) {
        if (line.level == LogLevel::Error) errorsHeard_.push_back(line.text);
    });
    world_ = std::make_unique<World>();
    data_ = std::make_shared<DataStore>(*world_, std::move(dataRoot));
    world_->SetData(data_);
}

TestWorld::~TestWorld() {
    world_.reset();
    Log::RemoveSink(errorSink_);
    for (const auto& e : UnexpectedErrors())
        ADD_FAILURE() << "unexpected error logged: " << e;
    for (const auto& f : MissingErrors())
        ADD_FAILURE() << "expected an error containing '" << f << "', none was logged";
}

std::vector<std::string> TestWorld::UnexpectedErrors() const {
    std::vector<std::string> out;
    for (const auto& line : log_->Lines(LogLevel::Error)) {
        bool expected = false;
        for (const auto& e : expectedErrors_)
            expected = expected || line.text.find(e.fragment) != std::string::npos;
        if (!expected) out.push_back(line.text);
    }
    return out;
}

std::vector<std::string> TestWorld::MissingErrors() const {
    std::vector<std::string> out;
    for (const auto& e : expectedErrors_) {
        if (!e.required) continue;
        bool seen = false;
        for (const auto& line : errorsHeard_)
            seen = seen || line.find(e.fragment) != std::string::npos;
        if (!seen) out.push_back(e.fragment);
    }
    return out;
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->Step(frameTime);
}

void TestWorld::StepSeconds(float seconds) {
    // Rounds up to whole frames: 0.8 s at 1/60 s gives 48. The small subtraction keeps a float
    // result just above 48 from becoming 49.
    Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)));
}

Scene& TestWorld::LoadSceneText(std::string_view json, std::string name) {
    try {
        auto scene = data_->ReadSceneText(json, name + ".json", name);
        // Taken before the move, after which the local pointer no longer holds the scene.
        Scene& ref = *scene;
        world_->AddLoadedScene(std::move(scene));
        return ref;
    } catch (const DataError& e) {
        ADD_FAILURE() << "scene failed to load: " << e.what();
        // There is no scene to return, so the test cannot go on.
        throw;
    }
}

}  // namespace engine::testing
