// Checks over every shipped scene and template that keep wiring faults out of the data, played in the
// context the game loads each file in (the start-up scene, the menu, the game with its level content):
// - every event-list entry names an operation that exists on a component its target has, and the target is
//   still there once the file has come up (not a duplicate that destroys itself at creation); a target in
//   another scene is found there when the file comes up (a template's, once the game is up);
// - every field that names an object of another scene ("ASalaLoader:Player") is bound once the game is up;
// - every button, toggle and slider has a rect under a canvas, and a tap at its centre reaches it when it is
//   shown;
// - every window that pauses the game shows a control that closes it;
// - every trigger volume sits on a layer the interaction ray ignores, unless it is itself interactable.
// The checks name what they look at by kind, never by name, so data added later is held to them too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameGestor.h"
#include "interaction/BaseInteraccion.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/DataStore.h"
#include "platform/core/EventList.h"
#include "platform/core/Handle.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/loading/SceneLoader.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/apps/GameSession.h"

namespace umbravox::app::testing {
namespace {

namespace fs = std::filesystem;

// One call of an event list as a file writes it.
struct Entry {
    std::string where;  // file and JSON pointer
    std::string target;
    std::string component;
    std::string op;
};

void CollectEntries(const engine::Json& j, const std::string& pointer, const std::string& file,
                    std::vector<Entry>& out) {
    if (j.is_object()) {
        if (j.contains("target") && j.contains("component") && j.contains("op") && j["target"].is_string())
            out.push_back({file + pointer, j["target"].get<std::string>(), j["component"].get<std::string>(),
                           j["op"].get<std::string>()});
        for (auto it = j.begin(); it != j.end(); ++it)
            CollectEntries(*it, pointer + "/" + it.key(), file, out);
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i)
            CollectEntries(j[i], pointer + "/" + std::to_string(i), file, out);
    }
}

engine::Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return engine::Json::parse(in);
}

// Objects declared with an "id", by the path of names from their root ("/Root/Child").
void CollectIds(const engine::Json& object, const std::string& parentPath,
                std::map<std::string, std::string>& ids) {
    if (!object.is_object() || !object.contains("name") || !object["name"].is_string()) return;
    const std::string path = parentPath + "/" + object["name"].get<std::string>();
    if (object.contains("id") && object["id"].is_string()) ids[object["id"].get<std::string>()] = path;
    if (object.contains("children"))
        for (const auto& child : object["children"])
            CollectIds(child, path, ids);
}

// The file's calls, each target written as a path of names ("/Root/Child"), ids looked up.
std::vector<Entry> EntriesOf(const fs::path& file) {
    const engine::Json json = ReadJson(file);
    std::map<std::string, std::string> ids;
    if (json.contains("objects"))
        for (const auto& root : json["objects"])
            CollectIds(root, "", ids);
    else
        CollectIds(json, "", ids);
    std::vector<Entry> entries;
    CollectEntries(json, "", fs::relative(file, UVX_SOURCE_DATA_DIR).string(), entries);
    for (Entry& e : entries)
        if (auto it = ids.find(e.target); it != ids.end()) e.target = it->second;
    return entries;
}

// "/Root/Child" -> "Root/Child".
std::string Relative(const std::string& path) {
    return path.empty() || path[0] != '/' ? path : path.substr(1);
}

// An entry's target as the file came up, checked once the file has had time to settle.
struct Bound {
    Entry entry;
    engine::Ref<engine::Object> target;
};

void CheckBound(const Bound& b) {
    SCOPED_TRACE(b.entry.where + " -> " + b.entry.target + " " + b.entry.component + "." + b.entry.op);
    engine::Object* target = b.target.TryGet();
    ASSERT_TRUE(target != nullptr && !target->isBeingDestroyed())
        << "the target is gone: it destroyed itself when its file came up";
    const engine::TypeInfo* type = engine::Registry::Instance().Find(b.entry.component);
    ASSERT_NE(type, nullptr) << "no such component type";
    EXPECT_NE(target->GetComponent(*type), nullptr) << "the target has no such component";
    EXPECT_NE(type->FindOp(b.entry.op), nullptr) << "no such operation";
}

// The session and the files it brings up, with each scene's entries bound the moment it is live.
class ShippedData {
  public:
    ShippedData()
        : game_("", [this](Session& session) {
              session.world().GetSystem<engine::SceneLoader>()->OnSceneLoaded(
                  [this](engine::Scene& scene, engine::LoadSceneMode) { Bind(scene); });
          }) {}

    GameSession& game() { return game_; }

    // Steps `seconds`, checking every bound entry once it has had half a second to settle.
    void Run(double seconds) {
        for (long long f = game_.session().FramesFor(seconds); f > 0; --f) {
            game_.session().StepFrames(1);
            const double now = game_.world().time().unscaledTime;
            for (auto it = pending_.begin(); it != pending_.end();) {
                if (now - it->first < kSettle) {
                    ++it;
                    continue;
                }
                for (const Bound& b : it->second)
                    CheckBound(b);
                it = pending_.erase(it);
            }
        }
    }

    // Every template, one at a time in the current scene: its entries, its widgets. Then it is removed.
    void CheckTemplates(const std::function<void(engine::Object&)>& checkWidgets) {
        for (const auto& file :
             fs::recursive_directory_iterator(fs::path(UVX_SOURCE_DATA_DIR) / "templates")) {
            if (file.path().extension() != ".json") continue;
            std::string key = fs::relative(file.path(), fs::path(UVX_SOURCE_DATA_DIR) / "templates").string();
            key = key.substr(0, key.size() - 5);
            SCOPED_TRACE("template " + key);
            const engine::Object* source = game_.world().data().LoadTemplate(key);
            ASSERT_NE(source, nullptr);
            engine::Object& copy = game_.world().Instantiate(*source);
            std::vector<Bound> bound;
            for (const Entry& e : EntriesOf(file.path())) {
                std::string otherScene, otherPath;
                if (engine::EventCall::SplitSceneTarget(e.target, otherScene, otherPath)) {
                    elsewhere_.push_back(e);  // another scene's object: looked for once the game is up
                    continue;
                }
                std::string path = Relative(e.target);
                const std::string root = path.substr(0, path.find('/'));
                EXPECT_EQ(root, copy.name()) << e.where << ": a template's entries name its own objects";
                engine::Object* target =
                    path == root ? &copy
                                 : copy.FindChild(path.substr(std::min(path.size(), root.size() + 1)));
                EXPECT_NE(target, nullptr) << e.where << ": no object " << e.target;
                if (target != nullptr) bound.push_back({e, target});
            }
            game_.Seconds(kSettle);
            for (const Bound& b : bound)
                CheckBound(b);
            if (engine::Object* live = engine::Ref<engine::Object>(&copy).TryGet()) {
                checkWidgets(*live);
                game_.world().Destroy(live);
            }
            game_.Seconds(0.05);
        }
    }

    // The templates' entries that name another scene's object ("Scene:Path"), in that scene as it is now.
    void CheckTemplateEntriesElsewhere() {
        for (const Entry& e : elsewhere_) {
            std::string otherScene, otherPath;
            engine::EventCall::SplitSceneTarget(e.target, otherScene, otherPath);
            engine::Scene* in = game_.world().FindScene(otherScene);
            engine::Object* target = in != nullptr ? in->Find(otherPath) : nullptr;
            EXPECT_NE(target, nullptr) << e.where << ": no object " << e.target;
            if (target != nullptr) CheckBound({e, target});
        }
    }

  private:
    static constexpr double kSettle = 0.5;  // s: the managers register 0.25 s after creation

    void Bind(engine::Scene& scene) {
        const fs::path file = fs::path(UVX_SOURCE_DATA_DIR) / "scenes" / (scene.name() + ".json");
        if (!fs::exists(file)) return;
        std::vector<Bound>& bound = pending_[game_.world().time().unscaledTime];
        for (const Entry& e : EntriesOf(file)) {
            // A target in another scene ("Scene:Path") is looked for in that scene, loaded by now.
            std::string otherScene, otherPath;
            const bool elsewhere = engine::EventCall::SplitSceneTarget(e.target, otherScene, otherPath);
            engine::Scene* in = elsewhere ? game_.world().FindScene(otherScene) : &scene;
            engine::Object* target =
                in != nullptr ? in->Find(elsewhere ? otherPath : Relative(e.target)) : nullptr;
            EXPECT_NE(target, nullptr) << e.where << ": no object " << e.target << " in scene "
                                       << (elsewhere ? otherScene : scene.name())
                                       << " as it came up (none, or one that destroyed itself)";
            if (target != nullptr) bound.push_back({e, target});
        }
    }

    std::map<double, std::vector<Bound>> pending_;  // before the session: its first scene is bound at once
    std::vector<Entry> elsewhere_;                  // templates' entries naming another scene's objects
    GameSession game_;
};

// Everything a tap could land on: buttons, toggles, sliders and the menus' own buttons.
std::vector<engine::Selectable*> Controls(engine::World& world) {
    return world.FindAll<engine::Selectable>(true);
}

bool ReachedBy(engine::World& world, engine::Object& control, const engine::RectTransform& rect) {
    engine::Object* hit = world.GetSystem<engine::EventSystem>()->Raycast(rect.ScreenCenter());
    return hit != nullptr && hit->IsChildOf(control);
}

// Shows the control (its objects and canvases up the chain), taps at its centre, and puts it all back.
void CheckControl(engine::World& world, engine::Selectable& control) {
    engine::Object& object = control.object();
    SCOPED_TRACE(object.Path());
    const auto* rect = object.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << "no rect: a tap cannot reach it";
    ASSERT_NE(object.GetComponentInParent<engine::Canvas>(), nullptr) << "not under a canvas";
    std::vector<engine::Object*> hidden;
    std::vector<engine::Canvas*> off;
    for (engine::Object* o = &object; o != nullptr; o = o->parent()) {
        if (!o->activeSelf()) hidden.push_back(o);
        if (auto* canvas = o->GetComponent<engine::Canvas>(); canvas != nullptr && !canvas->enabled())
            off.push_back(canvas);
    }
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it)
        (*it)->SetActive(true);
    for (engine::Canvas* canvas : off)
        canvas->SetEnabled(true);
    EXPECT_TRUE(ReachedBy(world, object, *rect)) << "a tap at its centre lands elsewhere";
    for (engine::Canvas* canvas : off)
        canvas->SetEnabled(false);
    for (engine::Object* o : hidden)
        o->SetActive(false);
}

// The controls a tap reaches now.
std::set<engine::Object*> Reachable(engine::World& world) {
    std::set<engine::Object*> reachable;
    for (engine::Selectable* control : Controls(world)) {
        engine::Object& o = control->object();
        const auto* rect = o.GetComponent<engine::RectTransform>();
        if (o.activeInHierarchy() && rect != nullptr && ReachedBy(world, o, *rect)) reachable.insert(&o);
    }
    return reachable;
}

TEST(ShippedDataTest, EventListsButtonsWindowsAndTriggersAreWiredSoAPlayerCanUseThem) {
    ShippedData data;
    GameSession& game = data.game();
    engine::World& world = game.world();

    // The start-up scene hands over to the menu.
    data.Run(1.5);
    ASSERT_NE(world.FindScene("MainMenu"), nullptr);
    for (engine::Selectable* control : Controls(world))
        CheckControl(world, *control);
    data.CheckTemplates([&](engine::Object& root) {
        for (engine::Selectable* control : Controls(world))
            if (control->object().IsChildOf(root)) CheckControl(world, *control);
    });

    // Continue: the game scene and its level content.
    game.TapAt(world.Find("MainMenu/MenuCanvas/ContinueGameButton")
                   ->GetComponent<engine::RectTransform>()
                   ->ScreenCenter());
    data.Run(3);
    ASSERT_TRUE(GameGestor::Instance) << "the game is up";
    for (engine::Selectable* control : Controls(world))
        CheckControl(world, *control);
    data.CheckTemplateEntriesElsewhere();

    // Fields of the level content that name the session's objects found them.
    for (const engine::SceneLink& link : world.data().sceneLinks().links())
        EXPECT_TRUE(link.Bound()) << link.where << ": no object " << link.Key() << " as the game came up";

    // Trigger volumes out of the interaction ray's way.
    const InteractionManagerScript& hands = *InteractionManagerScript::Instance;
    const engine::TypeInfo& interactable = engine::TypeOf<BaseInteraccion>();
    for (engine::Collider* collider : world.FindAll<engine::Collider>(true)) {
        if (!collider->isTrigger) continue;
        engine::Object& o = collider->object();
        if (o.GetComponent(interactable) != nullptr || o.GetComponent<DejarObjeto>() != nullptr) continue;
        EXPECT_EQ(hands.interactionLayerMask & (1 << o.layer()), 0)
            << o.Path() << ": a trigger on layer " << o.layer() << " catches the interaction ray";
    }

    // Windows that pause the game, opened the way play opens them: each shows a control that closes it.
    struct Opener {
        const char* what;
        std::function<void()> open;
    };
    const Opener openers[] = {
        {"the lore note", [] { GameGestor::Instance->NotasCogida(); }},
        {"the hint window", [] { GameGestor::Instance->ActivaVntVideo(); }},
        {"the pause menu", [] { InteractionManagerScript::Instance->openMenu(); }},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.what);
        const std::set<engine::Object*> before = Reachable(world);
        opener.open();
        game.Seconds(0.1);
        ASSERT_EQ(world.time().timeScale, 0.f) << "it pauses";
        // In the window's own order, top first, as a player reads it (a way back to the menu comes last).
        std::vector<engine::Object*> shown;
        const std::set<engine::Object*> now = Reachable(world);
        for (engine::Selectable* control : Controls(world))
            if (engine::Object* o = &control->object(); now.contains(o) && !before.contains(o))
                shown.push_back(o);
        ASSERT_FALSE(shown.empty()) << "it shows no control";
        for (engine::Object* control : shown) {
            if (world.time().timeScale > 0.f) break;
            game.TapAt(control->GetComponent<engine::RectTransform>()->ScreenCenter());
            game.Seconds(0.1);
        }
        EXPECT_EQ(world.time().timeScale, 1.f) << "no control it shows resumes the game";
        for (engine::Object* control : shown)
            EXPECT_FALSE(Reachable(world).contains(control)) << control->Path() << " is still up";
        ASSERT_TRUE(GameGestor::Instance) << "still in the game";
    }
}

}  // namespace
}  // namespace umbravox::app::testing
