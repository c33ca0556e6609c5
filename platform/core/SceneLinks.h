#pragma once
// Field references into another scene: a component field written "Scene:Root/Child" in a scene file names
// an object (or the component of the field's type on it) of another scene of the build list, bound when
// that scene is live.
//
// - Bound as the holder's scene goes live when the named scene is loaded already, else as the named scene
//   goes live; again whenever the named scene goes live while the field reads empty (it was reloaded).
// - Until then the field reads empty, like any unassigned reference. A live scene that lacks the object, or
//   whose object lacks the component, leaves the field empty and logs one error; nothing crashes.
// - A field the game has pointed elsewhere in the meantime is left alone: only an empty field is bound.
// - Kept by the data store for as long as the holding component lives; a copy of the holder made at run time
//   copies the value it has, not the link.
// - Only components of scene files hold such fields (the loader refuses them in templates, assets and
//   lists), so the field's place in memory is fixed for the holder's life.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

class Component;
class Object;
class Scene;
class World;
struct TypeInfo;

struct SceneLink {
    Ref<Component> holder;                // whose field waits; the link ends with it
    std::string where;                    // file and JSON pointer of the field, for the log
    std::string scene;                    // scene name, as in the build list
    std::string path;                     // path of names from a root of that scene
    const TypeInfo* component = nullptr;  // the type wanted on that object; nullptr: the object itself
    std::function<bool()> fieldEmpty;     // reads the field; only called while the holder lives
    std::function<void(Object*, Component*)> assign;  // writes it
    bool reported = false;                            // = false // its absence has been logged

    // The holder lives and its field points at something live.
    [[nodiscard]] bool Bound() const;
    [[nodiscard]] std::string Key() const { return scene + ":" + path; }
};

class SceneLinks {
  public:
    explicit SceneLinks(World& world) : world_(world) {}

    // The links a scene file declared, kept until that scene (by handle) goes live.
    void Declared(int sceneHandle, std::vector<SceneLink> links);
    // `live` has just been added (its objects exist, none has woken): the links its file declared bind to
    // scenes already live; links waiting for a scene of this name bind to it.
    void SceneLive(const Scene& live);
    // Every link of a live scene whose holder still lives, bound or not (the shipped-data check reads them).
    [[nodiscard]] const std::vector<SceneLink>& links() const { return links_; }

  private:
    void Bind(SceneLink& link, const Scene& scene);

    World& world_;
    std::map<int, std::vector<SceneLink>> declared_;  // by scene handle, not live yet
    std::vector<SceneLink> links_;
};

}  // namespace engine
