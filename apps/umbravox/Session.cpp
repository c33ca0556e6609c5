#include "apps/umbravox/Session.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "apps/setup/FrameSetup.h"
#include "apps/umbravox/InputDriver.h"
#include "apps/umbravox/SessionWatchers.h"
#include "platform/core/DataError.h"
#include "platform/core/DataStore.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "platform/render/Screen.h"
#include "platform/services/Services.h"

namespace umbravox::app {

namespace fs = std::filesystem;

fs::path Session::DefaultDataDir() {
    if (const char* env = std::getenv("UVX_DATA_DIR"); env != nullptr && *env != '\0') return env;
    if (fs::is_regular_file("data/project.json")) return "data";
    return UVX_DEFAULT_DATA_DIR;
}

Session::Session(const RunOptions& options) : options_(options) {
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    frameTime_ = 1.f / static_cast<float>(options_.fps);
    world_ = std::make_unique<engine::World>();
    transcript_ = std::make_unique<Transcript>([this] {
        const auto& t = world_->time();
        return std::pair<double, long long>(t.time, t.frameCount);
    });
    transcript_->SetEcho(!options_.quiet);
    if (!options_.transcript.empty() && !transcript_->OpenFile(options_.transcript))
        throw engine::DataError(options_.transcript.string(), "", "cannot write the transcript file");

    engine::Log::SetConsoleEnabled(false);  // log lines reach the user through the transcript
    logSink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
        static constexpr const char* kinds[] = {"log.info", "log.warning", "log.error"};
        transcript_->Emit(kinds[static_cast<int>(line.level)], line.text);
    });

    seed_ = options_.seed ? *options_.seed : std::random_device{}();
    world_->random().Seed(seed_);

    if (!fs::is_directory(dataDir_)) throw engine::DataError(dataDir_.string(), "", "no such data folder");
    data_ = std::make_shared<engine::DataStore>(*world_, dataDir_);
    world_->SetData(data_);

    auto& prefs = world_->AddSystem<engine::Preferences>();
    prefs.SetObserver([this](std::string_view what, std::string_view key, const std::string& value) {
        transcript_->Emit("pref",
                          std::string(what) + (key.empty() ? "" : " " + std::string(key)) + " " + value);
    });
    prefs.Load(options_.prefs.empty() ? engine::Preferences::DefaultPath() : options_.prefs);

    auto& loc = world_->AddSystem<engine::Localization>();
    if (fs::is_directory(dataDir_ / "localization")) loc.LoadFolder(dataDir_ / "localization");
    std::string language = options_.language.empty() ? data_->Project().defaultLanguage : options_.language;
    if (!loc.Languages().empty() && !loc.SetLanguage(language) && !options_.language.empty())
        throw engine::DataError((dataDir_ / "localization").string(), "",
                                "no table for language '" + language + "'");

    FrameSetup::Program().Install(*world_);
    watchers_ = std::make_unique<SessionWatchers>(*world_, *transcript_);
    input_ = std::make_unique<InputDriver>(*this);
}

Session::~Session() {
    input_.reset();
    watchers_.reset();
    world_.reset();
    engine::Log::RemoveSink(logSink_);
    engine::Log::SetConsoleEnabled(true);
}

engine::Preferences& Session::preferences() {
    return *world_->GetSystem<engine::Preferences>();
}

void Session::Start() {
    std::string scene = options_.scene.empty() ? data_->Project().firstScene : options_.scene;
    if (scene.empty())
        throw engine::DataError((dataDir_ / "project.json").string(), "/firstScene",
                                "no scene given (--scene) and the project names no first scene");
    std::string text =
        "start seed=" + std::to_string(seed_) + " scene=" + scene + " fps=" + std::to_string(options_.fps);
    transcript_->Emit("run", text);
    transcript_->Emit("scene", "requested " + scene);
    engine::Scene& loaded = data_->LoadScene(scene);
    world_->SetActiveScene(loaded);
}

void Session::Step() {
    StepBy(frameTime_);
}

void Session::StepBy(float seconds) {
    world_->Step(seconds);
    if (frameObserver_) frameObserver_();
}

void Session::StepFrames(long long frames) {
    for (long long i = 0; i < frames && !QuitRequested(); ++i)
        Step();
}

long long Session::FramesFor(double seconds) const {
    return static_cast<long long>(std::ceil(seconds * options_.fps - 1e-6));
}

engine::Vec2 Session::ScreenSize() const {
    return engine::Screen::SizeOf(*world_);
}

bool Session::QuitRequested() const {
    auto* services = world_->GetSystem<engine::Services>();
    return services != nullptr && services->application.QuitRequested();
}

}  // namespace umbravox::app
