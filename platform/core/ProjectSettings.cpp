#include "platform/core/ProjectSettings.h"

#include <fstream>

#include "platform/core/DataError.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace engine {

ProjectSettings::ProjectSettings() {
    collisionMask.fill(0xFFFFFFFFu);
    layers[0] = "Default";
    layers[1] = "TransparentFX";
    layers[2] = "Ignore Raycast";
    layers[4] = "Water";
    layers[5] = "UI";
}

int ProjectSettings::BuildIndex(std::string_view sceneName) const {
    for (std::size_t i = 0; i < buildScenes.size(); ++i)
        if (buildScenes[i] == sceneName) return static_cast<int>(i);
    return -1;
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    for (int i = 0; i < 32; ++i)
        if (!layers[static_cast<std::size_t>(i)].empty() && layers[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

bool ProjectSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (collisionMask[static_cast<std::size_t>(a)] >> b) & 1u;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto set = [&](int i, int j) {
        unsigned& m = collisionMask[static_cast<std::size_t>(i)];
        m = collide ? (m | (1u << j)) : (m & ~(1u << j));
    };
    set(a, b);
    set(b, a);
}

unsigned ProjectSettings::Mask(const std::vector<std::string>& names) const {
    unsigned mask = 0;
    for (const auto& n : names) {
        int i = LayerIndex(n);
        if (i < 0)
            Log::Warning("ProjectSettings: no layer named '" + n + "'");
        else
            mask |= 1u << i;
    }
    return mask;
}

ProjectSettings ProjectSettings::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw DataError(path, "", "cannot open the project settings file");
    Json j;
    try {
        j = Json::parse(in);
    } catch (const Json::parse_error& e) {
        throw DataError(path, "", std::string("not valid JSON: ") + e.what());
    }
    ProjectSettings s;
    auto fail = [&](const std::string& ptr, const std::string& msg) { throw DataError(path, ptr, msg); };
    if (!j.is_object()) fail("", "expected an object");
    if (j.contains("firstScene")) {
        if (!j["firstScene"].is_string()) fail("/firstScene", "expected a scene name");
        s.firstScene = j["firstScene"].get<std::string>();
    }
    if (j.contains("scenes")) {
        if (!j["scenes"].is_array()) fail("/scenes", "expected a list of scene names in build order");
        for (std::size_t i = 0; i < j["scenes"].size(); ++i) {
            if (!j["scenes"][i].is_string()) fail("/scenes/" + std::to_string(i), "expected a scene name");
            s.buildScenes.push_back(j["scenes"][i].get<std::string>());
        }
    }
    if (j.contains("defaultLanguage")) {
        if (!j["defaultLanguage"].is_string()) fail("/defaultLanguage", "expected a language name");
        s.defaultLanguage = j["defaultLanguage"].get<std::string>();
    }
    if (j.contains("layers")) {
        const Json& layers = j["layers"];
        if (!layers.is_object()) fail("/layers", "expected an object of index to name");
        for (auto it = layers.begin(); it != layers.end(); ++it) {
            int index = -1;
            try {
                index = std::stoi(it.key());
            } catch (...) {
            }
            if (index < 0 || index > 31) fail("/layers/" + it.key(), "layer index must be 0..31");
            if (!it->is_string()) fail("/layers/" + it.key(), "expected a layer name");
            s.layers[static_cast<std::size_t>(index)] = it->get<std::string>();
        }
    }
    if (j.contains("tags")) {
        if (!j["tags"].is_array()) fail("/tags", "expected a list of tag names");
        for (const auto& t : j["tags"])
            s.tags.push_back(t.get<std::string>());
    }
    // Pairs of layers (by name or index) that do not collide.
    if (j.contains("ignoreCollisions")) {
        const Json& pairs = j["ignoreCollisions"];
        if (!pairs.is_array()) fail("/ignoreCollisions", "expected a list of [layer, layer] pairs");
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            std::string ptr = "/ignoreCollisions/" + std::to_string(i);
            const Json& p = pairs[i];
            if (!p.is_array() || p.size() != 2) fail(ptr, "expected [layer, layer]");
            int ab[2];
            for (int k = 0; k < 2; ++k) {
                const Json& v = p[static_cast<std::size_t>(k)];
                ab[k] = v.is_number_integer() ? v.get<int>()
                                              : (v.is_string() ? s.LayerIndex(v.get<std::string>()) : -1);
                if (ab[k] < 0 || ab[k] > 31) fail(ptr + "/" + std::to_string(k), "unknown layer");
            }
            s.SetLayersCollide(ab[0], ab[1], false);
        }
    }
    if (j.contains("navigation")) {
        const Json& nav = j["navigation"];
        if (!nav.is_array() || nav.empty()) fail("/navigation", "expected a list of agent types");
        s.agentTypes.clear();
        for (std::size_t i = 0; i < nav.size(); ++i) {
            std::string ptr = "/navigation/" + std::to_string(i);
            const Json& a = nav[i];
            if (!a.is_object()) fail(ptr, "expected an agent type object");
            NavAgentType t;
            auto num = [&](const char* key, float& out) {
                if (!a.contains(key)) return;
                if (!a[key].is_number()) fail(ptr + "/" + key, "expected a number");
                out = a[key].get<float>();
            };
            if (a.contains("name")) t.name = a["name"].get<std::string>();
            num("radius", t.radius);
            num("height", t.height);
            num("stepHeight", t.stepHeight);
            num("maxSlope", t.maxSlope);
            s.agentTypes.push_back(t);
        }
    }
    return s;
}

}  // namespace engine
