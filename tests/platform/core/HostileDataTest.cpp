// Data files written to break the loader: templates that reach themselves, objects nested past the limit,
// numbers no field can hold. Each is refused with a DataError naming the file, and nothing is left behind.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/DataError.h"
#include "platform/core/Reflect.h"
#include "platform/core/TemplateRef.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Feeds the data store scene text, templates and asset files with broken or extreme content, and
// checks the DataError that comes back. LoadError does the loading for the scene tests and returns
// the message, while Nested and Scene build the JSON around the part under test. The component and
// asset types must be registered through Declare before any data names them: SetUp does it for the
// fixture, and the asset chain test does it for itself. Several tests also load a case just inside
// the limit, so a loader that refused everything would fail them too.
class Prefabber : public Component {
  public:
    TemplateRef prefab;
};

// Gives the number tests one field per conversion: float, int, vector element, enum read by name
// and enum read by number. Add and Fill take an int and a float, so event arguments meet the same
// two ranges.
class Gauge : public Component {
  public:
    float level = 0.f;
    int count = 0;
    Vec3 offset{0.f};
    enum class Dial { Low, High };
    Dial dial = Dial::Low;
    enum class Stage : int {};  // numbered in data, not named
    Stage stage{};
    EventList onFull;
    void Add(int n) { count += n; }
    void Fill(float f) { level = f; }
};

// Refers to its own type, so asset files can be strung into a chain of any length.
class HostileStats : public Asset {
  public:
    float speed = 1.f;
    AssetRef<HostileStats> next;
};

}  // namespace

// The specializations belong in the namespace of the template itself, so the unnamed namespace
// closes above and opens again below. They must also come before Declare, which registers the
// fields that use them.
template <>
struct EnumNames<Gauge::Dial> {
    // Listed in enumerator order: Low is 0 and High is 1.
    static constexpr const char* names[] = {"Low", "High"};
};
// Stage has no enumerators to name, so its values are read as plain integers, such as the 7 loaded
// further down.
template <>
struct EnumAsNumbers<Gauge::Stage> : std::true_type {};

namespace {

void Declare() {
    UVX_ONCE({
        DeclareComponent<Prefabber>("Prefabber").Field("prefab", &Prefabber::prefab);
        DeclareComponent<Gauge>("Gauge")
            .Field("level", &Gauge::level)
            .Field("count", &Gauge::count)
            .Field("offset", &Gauge::offset)
            .Field("dial", &Gauge::dial)
            .Field("stage", &Gauge::stage)
            .Field("onFull", &Gauge::onFull)
            .Op("Add", &Gauge::Add)
            .Op("Fill", &Gauge::Fill);
        DeclareAsset<HostileStats>("HostileStats")
            .Field("speed", &HostileStats::speed)
            .Field("next", &HostileStats::next);
    });
}

// `levels` objects, each the only child of the one before; `innermost` replaces the deepest one.
std::string Nested(int levels, const std::string& innermost = R"({"name": "Bottom"})") {
    std::string text;
    // Counts from 1 because innermost is itself a level: Nested(3) gives L1, then L2, then Bottom,
    // and Nested(1) gives innermost alone.
    for (int i = 1; i < levels; ++i)
        text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    text += innermost;
    // Runs as often as the loop above, closing one children array and one object for each wrapper.
    for (int i = 1; i < levels; ++i)
        text += "]}";
    return text;
}

std::string Scene(const std::string& object) {
    // The object becomes element 0 of the list, which is why the expected error places start with
    // /objects/0.
    return R"({"objects": [)" + object + "]}";
}

class HostileDataTest : public ::testing::Test {
  protected:
    void SetUp() override { Declare(); }

    // The error text of loading `json` as a scene; fails the test when it loads.
    std::string LoadError(const std::string& json) {
        // Catches DataError alone, so another kind of exception reaches gtest and fails the test.
        try {
            (void)tw.data().ReadSceneText(json, "Hostile.json", "Hostile");
        } catch (const DataError& e) {
            // The error's file is the scene that was loaded even when the fault sits in a template
            // it uses; the template's file then appears in the message.
            EXPECT_EQ(e.File(), "Hostile.json");
            return e.what();
        }
        ADD_FAILURE() << "loaded without an error";
        return {};
    }

    testing::TestWorld tw;
};

TEST_F(HostileDataTest, ATemplateThatReachesItselfIsRefusedNamingTheLoop) {
    struct Case {
        const char* templ;
        const char* loop;
    };
    // The loop is spelled from the first template to its repetition, so Ping leads to Pong and
    // back to Ping.
    const Case cases[] = {
        {"loops/Self", "loops/Self -> loops/Self"},
        {"loops/ThroughAChild", "loops/ThroughAChild -> loops/ThroughAChild"},
        {"loops/ThroughAField", "loops/ThroughAField -> loops/ThroughAField"},
        {"loops/Ping", "loops/Ping -> loops/Pong -> loops/Ping"},
    };
    // All cases share one world, so a refused template must not disturb the next load.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        const std::string error = LoadError(Scene(std::string(R"({"template": ")") + c.templ + "\"}"));
        EXPECT_NE(error.find(std::string("the template includes itself: ") + c.loop), std::string::npos)
            << error;
    }
    // A template used twice side by side is no loop, and a refused one was not kept half-made.
    tw.LoadSceneText(Scene(R"({"template": "loops/Diamond"})"));
    ASSERT_NE(tw->Find("Pair/Leaf2"), nullptr);
    EXPECT_EQ(tw->Find("Pair")->GetComponent<Prefabber>()->prefab.Path(), "loops/Leaf");
    EXPECT_NE(LoadError(Scene(R"({"template": "loops/Ping"})")).find("includes itself"), std::string::npos)
        << "asked again, the loop is refused again";
}

TEST_F(HostileDataTest, ObjectsNestedBeyondTheLimitAreRefusedTemplatesIncluded) {
    const int limit = DataStore::kMaxObjectDepth;
    // Nesting of exactly the limit is still accepted.
    tw.LoadSceneText(Scene(Nested(limit)), "AtTheLimit");
    // Starts at 1 for L1 and follows the only child down to Bottom, which has none.
    int levels = 1;
    for (Object* o = tw->Find("L1"); o->ChildCount() > 0; o = o->children().front().get())
        ++levels;
    EXPECT_EQ(levels, limit);

    // The first depth is one past the limit; the second is deep enough that recursing through
    // every level before checking could exhaust the stack.
    for (int deep : {limit + 1, 100000}) {
        SCOPED_TRACE(deep);
        const std::string error = LoadError(Scene(Nested(deep)));
        EXPECT_NE(error.find("objects nest more than " + std::to_string(limit) + " levels deep"),
                  std::string::npos)
            << error.substr(0, 300);
    }

    // A template of ten levels used at level limit - 8 reaches one level too deep; at limit - 9 it fits.
    tw.data().AddTemplateText("deep/Ten", Nested(10));
    // The template's root takes the place of the object that names it, at level limit - 8. Its
    // tenth level is nine further down, at limit + 1. Starting one level higher, it ends exactly
    // at the limit.
    const std::string tooDeep = LoadError(Scene(Nested(limit - 8, R"({"template": "deep/Ten"})")));
    EXPECT_NE(tooDeep.find("objects nest more than"), std::string::npos) << tooDeep;
    tw.LoadSceneText(Scene(Nested(limit - 9, R"({"template": "deep/Ten"})")), "TemplateAtTheLimit");
}

TEST_F(HostileDataTest, NumbersNoFieldCanHoldAreRefusedAtTheirPlace) {
    struct Case {
        const char* object;
        const char* fragment;
    };
    // The whole numbers are chosen to look valid if cut to 32 bits: 4294967310 is 2^32 + 14 and
    // would become layer 14, and 4294967297 would become 1, the value of High. 1e39 fits a double
    // but not a float, while 1e400 fits neither, so it already fails as JSON and has no field
    // place to report.
    const Case cases[] = {
        {R"({"name": "A", "position": [0, 1e39, 0]})",
         "at /objects/0/position/1: the number 1e+39 is too large"},
        {R"({"name": "A", "scale": -1e39})", "at /objects/0/scale: the number -1e+39 is too large"},
        {R"({"name": "A", "rotation": [0, 0, 3.5e38]})", "at /objects/0/rotation/2: "},
        {R"({"name": "A", "layer": 4294967310})", "at /objects/0/layer: a layer index is 0..31"},
        {R"({"name": "A", "layer": -1})", "at /objects/0/layer: a layer index is 0..31"},
        {R"({"name": "A", "components": [{"type": "Gauge", "fields": {"level": 1e39}}]})",
         "fields/level: the number 1e+39 is too large for a float"},
        {R"({"name": "A", "components": [{"type": "Gauge", "fields": {"offset": [1, 2, 1e300]}}]})",
         "fields/offset/2: "},
        {R"({"name": "A", "components": [{"type": "Gauge", "fields": {"count": 4294967310}}]})",
         "fields/count: the whole number 4294967310 is out of range"},
        {R"({"name": "A", "components": [{"type": "Gauge", "fields": {"count": -2147483649}}]})",
         "fields/count: the whole number -2147483649 is out of range"},
        {R"({"name": "A", "components": [{"type": "Gauge", "fields": {"dial": 4294967297}}]})",
         "fields/dial: the whole number 4294967297 is out of range"},
        {R"({"name": "A", "components": [{"type": "Gauge", "fields": {"stage": 4294967297}}]})",
         "fields/stage: the whole number 4294967297 is out of range"},
        {R"({"name": "A", "components": [{"type": "Gauge", "fields": {"level": 1e400}}]})",
         "Hostile.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        const std::string error = LoadError(Scene(c.object));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }

    // Values just inside the ranges: the highest layer, the lowest int, and floats close to the
    // largest finite one. 1e-45 is below the smallest normal float, and being tiny is no reason to
    // refuse it.
    tw.LoadSceneText(Scene(R"({"name": "Edge", "layer": 31, "components": [{"type": "Gauge", "fields": {
        "level": 3.4e38, "count": -2147483648, "stage": 7, "offset": [-3.4e38, 0, 1e-45]}}]})"));
    auto* gauge = tw->Find("Edge")->GetComponent<Gauge>();
    EXPECT_FLOAT_EQ(gauge->level, 3.4e38f);
    EXPECT_EQ(gauge->count, -2147483648);
    EXPECT_EQ(static_cast<int>(gauge->stage), 7);
    EXPECT_EQ(tw->Find("Edge")->layer(), 31);
}

TEST_F(HostileDataTest, EventArgumentsOutOfRangeAreRefused) {
    const char* calls[] = {
        R"({"target": "/A", "component": "Gauge", "op": "Add", "arg": 4294967310})",
        R"({"target": "/A", "component": "Gauge", "op": "Fill", "arg": 1e39})",
    };
    // The operation's parameter decides the range: Add takes an int, which 4294967310 exceeds, and
    // Fill a float, which 1e39 exceeds.
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        const std::string error = LoadError(
            Scene(std::string(R"({"name": "A", "components": [{"type": "Gauge", "fields": {"onFull": [)") +
                  call + "]}}]}"));
        // The fragment stops after "the " because the wording beyond it differs between whole
        // numbers and floats.
        EXPECT_NE(error.find("at /objects/0/components/0/fields/onFull/0/arg: the "), std::string::npos)
            << error;
    }
}

TEST_F(HostileDataTest, ABrokenTemplateOrAssetFileIsNamedNotOnlyTheSceneThatUsedIt) {
    std::string error = LoadError(Scene(R"({"template": "hostile/Overflow"})"));
    EXPECT_NE(error.find("templates/hostile/Overflow.json: not valid JSON"), std::string::npos) << error;
    // The parser's own reason has to survive into the message, not just the file name.
    EXPECT_NE(error.find("number overflow"), std::string::npos) << error;

    // Loaded directly, with no scene in between, so the error's file is the asset file itself.
    try {
        (void)tw.data().LoadAsset("hostile/Overflow", *Registry::Instance().Find("HostileStats"));
        ADD_FAILURE() << "an asset with 1e400 loaded";
    } catch (const DataError& e) {
        EXPECT_EQ(e.File(), "assets/hostile/Overflow.json");
    }
}

TEST(HostileAssetTest, AssetsReferringOnwardTooManyFilesDeepAreRefused) {
    Declare();
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's files.
    const fs::path root = fs::temp_directory_path() / ("uvx_chain_" + std::to_string(::getpid()));
    fs::create_directories(root / "assets" / "chain");
    // Eight files more than the limit, so that starting at chain/8 leaves exactly the limit to
    // load.
    const int files = static_cast<int>(DataStore::kMaxAssetNesting) + 8;
    for (int i = 0; i < files; ++i) {
        // The stream is a temporary, so each file is flushed and closed at the end of this
        // statement, before anything reads it. Each file names the next one, and the last holds
        // null.
        std::ofstream(root / "assets" / "chain" / (std::to_string(i) + ".json"))
            << R"({"type": "HostileStats", "fields": {"next": )"
            << (i + 1 < files ? "\"chain/" + std::to_string(i + 1) + "\"" : std::string("null")) << "}}";
    }
    {
        // Lives in an inner block so that the world is gone before its folder is removed.
        testing::TestWorld tw(root);
        const TypeInfo& type = *Registry::Instance().Find("HostileStats");
        try {
            (void)tw.data().LoadAsset("chain/0", type);
            ADD_FAILURE() << "a chain past the limit loaded";
        } catch (const DataError& e) {
            // The file reported is the one asked for, not the one at which the limit was reached.
            EXPECT_EQ(e.File(), "assets/chain/0.json");
            EXPECT_NE(std::string(e.what()).find("more than 32 files deep"), std::string::npos) << e.what();
        }
        // Exactly the limit loads, from the files the refused chain left uncached.
        auto* first = dynamic_cast<HostileStats*>(tw.data().LoadAsset("chain/8", type));
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first->next.TryGet(), nullptr);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine
