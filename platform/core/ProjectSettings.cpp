/*
 * Holds the project-wide tables and builds them from a JSON file. Load parses the file and passes
 * it to Read, which starts from the constructor's defaults and overrides only what the file
 * mentions, throwing DataError at the first bad entry, so a caller gets complete settings or none.
 * Layer names and the collision matrix share indices 0..31; names are turned into indices by
 * LayerIndex, which both Mask and the reading of ignored pairs rely on.
 */
#include "platform/core/ProjectSettings.h"

#include <charconv>

#include "platform/core/DataError.h"
#include "platform/core/JsonRead.h"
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
    // A scene listed twice yields its first position.
    for (std::size_t i = 0; i < buildScenes.size(); ++i)
        if (buildScenes[i] == sceneName) return static_cast<int>(i);
    return -1;
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    // Unnamed layers are skipped so that looking up "" gives -1; without the test it would match
    // the first unnamed slot, index 3 by default. The lowest index wins when two layers share a
    // name.
    for (int i = 0; i < 32; ++i)
        if (!layers[static_cast<std::size_t>(i)].empty() && layers[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

bool ProjectSettings::LayersCollide(int a, int b) const {
    // The range check protects both the array access and the shift, which is undefined for
    // negative counts or counts of 32 and more. Layers out of range collide with nothing.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (collisionMask[static_cast<std::size_t>(a)] >> b) & 1u;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Both directions are written to keep the matrix symmetric, so LayersCollide gives the same
    // answer in either order. Switching off 0 and 5 clears bit 5 of collisionMask[0] and bit 0 of
    // collisionMask[5].
    auto set = [&](int i, int j) {
        unsigned& m = collisionMask[static_cast<std::size_t>(i)];
        m = collide ? (m | (1u << j)) : (m & ~(1u << j));
    };
    set(a, b);
    set(b, a);
}

// Sets one bit per name found: with the default layers, "Default" and "UI" give bits 0 and 5,
// which is 33. An empty list gives 0.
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

namespace {

// A layer key of project.json: digits only, 0..31 ("9junk" is no layer).
int LayerKey(std::string_view key) {
    int index = -1;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The end test rejects trailing characters, and ec covers text without digits and numbers too
    // large for int. The minus sign needs its own test because "-0" would parse as 0. "31" gives
    // 31 and "32" gives -1.
    if (ec != std::errc() || end != key.data() + key.size() || key.empty() || key.front() == '-') return -1;
    return index <= 31 ? index : -1;
}

// The order of the sections matters: layers are read before ignoreCollisions, whose pairs may use
// names this same file defines.
ProjectSettings Read(const Json& j, const std::string& path) {
    using internal::PointerStep;
    ProjectSettings s;
    // Always throws, so the code after a failed check can rely on the condition having held. The
    // pointer argument is the JSON location of the bad value.
    auto fail = [&](const std::string& ptr, const std::string& msg) { throw DataError(path, ptr, msg); };
    auto text = [&](const Json& v, const std::string& ptr, const char* what) {
        if (!v.is_string()) fail(ptr, std::string("expected ") + what + ", found " + internal::JsonKind(v));
        return v.get<std::string>();
    };
    if (!j.is_object()) fail("", "expected an object");
    // Keys are tested with contains before each lookup, because operator[] on a const object
    // requires the key to exist. An absent key leaves the default.
    if (j.contains("firstScene")) s.firstScene = text(j["firstScene"], "/firstScene", "a scene name");
    if (j.contains("scenes")) {
        if (!j["scenes"].is_array()) fail("/scenes", "expected a list of scene names in build order");
        for (std::size_t i = 0; i < j["scenes"].size(); ++i)
            s.buildScenes.push_back(text(j["scenes"][i], "/scenes/" + std::to_string(i), "a scene name"));
    }
    if (j.contains("defaultLanguage"))
        s.defaultLanguage = text(j["defaultLanguage"], "/defaultLanguage", "a language name");
    if (j.contains("layers")) {
        const Json& layers = j["layers"];
        if (!layers.is_object()) fail("/layers", "expected an object of index to name");
        // Only the listed indices change: a file that names layer 8 alone keeps "Default", "Water"
        // and the other built-in names.
        for (auto it = layers.begin(); it != layers.end(); ++it) {
            const std::string ptr = "/layers" + PointerStep(it.key());
            const int index = LayerKey(it.key());
            if (index < 0) fail(ptr, "a layer index is a whole number 0..31, found '" + it.key() + "'");
            s.layers[static_cast<std::size_t>(index)] = text(*it, ptr, "a layer name");
        }
    }
    if (j.contains("tags")) {
        if (!j["tags"].is_array()) fail("/tags", "expected a list of tag names");
        for (std::size_t i = 0; i < j["tags"].size(); ++i)
            s.tags.push_back(text(j["tags"][i], "/tags/" + std::to_string(i), "a tag name"));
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
                // Names that are not found and values that do not convert both end as -1, so the
                // one range check below handles every bad case. An unnamed layer can still be
                // given by its index.
                ab[k] = -1;
                if (v.is_string())
                    ab[k] = s.LayerIndex(v.get<std::string>());
                else if (!internal::ToInt(v, ab[k]))
                    ab[k] = -1;
                if (ab[k] < 0 || ab[k] > 31) fail(ptr + "/" + std::to_string(k), "unknown layer");
            }
            s.SetLayersCollide(ab[0], ab[1], false);
        }
    }
    if (j.contains("navigation")) {
        const Json& nav = j["navigation"];
        if (!nav.is_array() || nav.empty()) fail("/navigation", "expected a list of agent types");
        // A given list replaces the default agent type instead of adding to it. Since an empty
        // list was refused above, agentTypes keeps at least one element.
        s.agentTypes.clear();
        for (std::size_t i = 0; i < nav.size(); ++i) {
            std::string ptr = "/navigation/" + std::to_string(i);
            const Json& a = nav[i];
            if (!a.is_object()) fail(ptr, "expected an agent type object");
            NavAgentType t;
            // Leaves out at its NavAgentType default when the key is absent, so an agent may state
            // only the sizes that differ.
            auto num = [&](const char* key, float& out) {
                if (!a.contains(key)) return;
                if (!a[key].is_number()) fail(ptr + "/" + key, "expected a number");
                if (!internal::ToFloat(a[key], out))
                    fail(ptr + "/" + key, "the number " + a[key].dump() + " is too large for a float");
            };
            if (a.contains("name")) t.name = text(a["name"], ptr + "/name", "an agent type name");
            num("radius", t.radius);
            num("height", t.height);
            num("stepHeight", t.stepHeight);
            num("maxSlope", t.maxSlope);
            s.agentTypes.push_back(t);
        }
    }
    return s;
}

}  // namespace

ProjectSettings ProjectSettings::Load(const std::string& path) {
    // Parsing stays outside the try, so its errors reach the caller unchanged; only exceptions
    // from Read are converted below.
    const Json j = internal::ParseJsonFile(path, path);
    try {
        return Read(j, path);
    } catch (const Json::exception& e) {  // a net under the checks above: still this file's error
        throw DataError(path, "", e.what());
    }
}

}  // namespace engine
