#include "tests/fuzz/FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "apps/umbravox/EngineSetup.h"
#include "apps/umbravox/Script.h"
#include "platform/core/DataError.h"
#include "platform/core/DataStore.h"
#include "platform/core/Json.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/input/InputMap.h"

namespace umbravox::fuzz {
namespace {

namespace fs = std::filesystem;

// A scratch folder of this process, for loaders that read from disk; removed when the process ends.
const fs::path& Scratch() {
    struct Folder {
        fs::path path = fs::temp_directory_path() / ("uvx-fuzz-" + std::to_string(::getpid()));
        Folder() { fs::create_directories(path); }
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The game's data folder, seen through links, with a folder of its own under templates/ and assets/ where
// the fuzzed file is written: the file is then read from disk as the game reads it, and may refer to the
// real templates and assets, or to itself.
const fs::path& DataRoot() {
    static const fs::path root = [] {
        const fs::path data = UVX_SOURCE_DATA_DIR;
        const fs::path mirror = Scratch() / "data";
        fs::create_directories(mirror);
        for (const auto& entry : fs::directory_iterator(data)) {
            const fs::path name = entry.path().filename();
            if (name != "templates" && name != "assets") {
                fs::create_directory_symlink(entry.path(), mirror / name);
                continue;
            }
            fs::create_directories(mirror / name / "fuzz");
            for (const auto& inner : fs::directory_iterator(entry.path()))
                fs::create_symlink(inner.path(), mirror / name / inner.path().filename());
        }
        return mirror;
    }();
    return root;
}

// A world as the program makes it, quiet: every engine module and every game type.
std::unique_ptr<engine::World> MakeWorld() {
    engine::Log::SetConsoleEnabled(false);
    auto world = std::make_unique<engine::World>();
    app::InstallEngine(*world);  // declares the engine types the game types build on
    app::RegisterGameTypes();
    return world;
}

// Runs `load`; the documented refusal is a pass.
template <class Load>
void Refusable(Load&& load) {
    try {
        load();
    } catch (const engine::DataError&) {
    }
}

void Scene(std::string_view bytes) {
    auto world = MakeWorld();
    engine::DataStore store(*world, DataRoot());
    Refusable([&] { (void)store.ReadSceneText(bytes, "scenes/Fuzz.json", "Fuzz"); });
}

void Template(std::string_view bytes) {
    auto world = MakeWorld();
    WriteFile(DataRoot() / "templates" / "fuzz" / "Fuzz.json", bytes);
    engine::DataStore store(*world, DataRoot());
    Refusable([&] { (void)store.LoadTemplate("fuzz/Fuzz"); });
}

// The asset is read as the type it names when that is an asset type, else as the first asset type there
// is, so the loader's own type check sees the file too.
const engine::TypeInfo& ExpectedAssetType(std::string_view bytes) {
    const engine::TypeInfo* fallback = nullptr;
    for (const engine::TypeInfo* t : engine::Registry::Instance().All())
        if (t->kind == engine::TypeInfo::Kind::Asset && fallback == nullptr) fallback = t;
    engine::Json j = engine::Json::parse(bytes, nullptr, false);
    if (j.is_object() && j.contains("type") && j["type"].is_string()) {
        const engine::TypeInfo* named = engine::Registry::Instance().Find(j["type"].get<std::string>());
        if (named != nullptr && named->kind == engine::TypeInfo::Kind::Asset) return *named;
    }
    return *fallback;
}

void Asset(std::string_view bytes) {
    auto world = MakeWorld();
    WriteFile(DataRoot() / "assets" / "fuzz" / "Fuzz.json", bytes);
    engine::DataStore store(*world, DataRoot());
    const engine::TypeInfo& expected = ExpectedAssetType(bytes);
    Refusable([&] { (void)store.LoadAsset("fuzz/Fuzz", expected); });
}

// Whatever the file held, what the store then saves loads again, whole and equal.
void Preferences(std::string_view bytes) {
    const fs::path dir = Scratch() / "prefs";
    fs::remove_all(dir);
    const fs::path file = dir / "prefs.json";
    WriteFile(file, bytes);
    engine::Preferences first(file);
    if (!first.Save()) return;  // a file it could not read is kept, not replaced
    engine::LogCapture log;
    engine::Preferences again(file);
    if (!log.Lines(engine::LogLevel::Warning).empty())
        throw PropertyBroken("a saved preference file did not load cleanly: " +
                             log.Lines(engine::LogLevel::Warning).front().text);
    if (again.Entries() != first.Entries())
        throw PropertyBroken("a saved preference file loaded other values than were saved");
}

void Localization(std::string_view bytes) {
    const fs::path folder = Scratch() / "localization";
    fs::remove_all(folder);
    WriteFile(folder / "xx.json", bytes);
    engine::Localization loc;
    Refusable([&] { loc.LoadFolder(folder); });
}

void InputMap(std::string_view bytes) {
    Refusable([&] { (void)engine::InputMap::FromJsonText(bytes, "input.json"); });
}

void Script(std::string_view bytes) {
    try {
        (void)app::Script::Parse(bytes, "fuzz.txt");
    } catch (const app::ScriptError&) {
    }
}

constexpr Target kTargets[] = {
    {"scene", "scenes", ".json", &Scene},
    {"template", "templates", ".json", &Template},
    {"asset", "assets", ".json", &Asset},
    {"preferences", "", ".json", &Preferences},
    {"localization", "localization", ".json", &Localization},
    {"inputmap", "", ".json", &InputMap},
    {"script", "scripts", ".txt", &Script},
};

}  // namespace

std::span<const Target> Targets() {
    return kTargets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& t : kTargets)
        if (name == t.name) return &t;
    return nullptr;
}

}  // namespace umbravox::fuzz
