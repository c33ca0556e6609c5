// Scenes, templates, data assets and event lists read from JSON.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Asset.h"
#include "platform/core/DataError.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflect.h"
#include "platform/core/TemplateRef.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Builds scenes, templates and assets from JSON text and checks the resulting objects or the
// DataError thrown. Declare registers the component and asset types under the names the JSON uses,
// so the fixture runs it before a test reads any text. Lamp has fields of many kinds, an event
// list and operations, which lets one lamp fire calls that change another. Texts go through
// LoadSceneText when the scene should go live in the world, and through ReadSceneText when only
// reading is tested or the test adds the scene itself.
enum class Mood { Calm, Angry };

}  // namespace

// Outside the anonymous namespace on purpose: enum names must work for game enums too.
enum class Pace { Slow, Fast };
// Names are matched to values by position, Slow being 0 and Fast 1, so the list must keep the
// order of the enum.
template <>
struct EnumNames<Pace> {
    static constexpr const char* names[] = {"Slow", "Fast"};
};

class TestStats : public Asset {
  public:
    float speed = 1.f;
    Pace pace = Pace::Slow;
    // Runs once the fields hold their values from the data, so it can judge them. What it throws
    // makes the load fail, and its text ends up in the DataError.
    void OnLoaded() override {
        if (speed < 0.f) throw std::runtime_error("speed must not be negative");
    }
};

class Keeper : public Component {
  public:
    // Moves the object to the persistent scene while its own scene is still waking, which changes
    // the list of roots during that walk.
    void OnCreate() override { object().SetPersistent(true); }
};
class Waker : public Component {
  public:
    // Set by OnEnable alone, so a true value proves that waking reached this component.
    bool woken = false;
    void OnEnable() override { woken = true; }
};

// Notes at OnEnable whether its reference was there already.
class Greeter : public Component {
  public:
    Ref<Object> host;
    bool hostAtEnable = false;
    void OnEnable() override { hostAtEnable = host.IsAlive(); }
};

// Holds an asset both directly and in a list, so the two kinds of reference can be checked for
// sharing one instance.
class Runner : public Component {
  public:
    AssetRef<TestStats> stats;
    std::vector<AssetRef<TestStats>> more;
};

namespace {

class Lamp : public Component {
  public:
    bool lit = false;
    int count = 0;
    float power = 1.f;
    std::string label;
    Vec3 offset{0.f};
    Mood mood = Mood::Calm;
    Ref<Object> target;
    Ref<Lamp> partner;
    std::vector<Ref<Object>> targets;
    EventList onLit;
    std::vector<std::string> lastCalls;
    // The flag is set before the list is invoked, so a called operation already sees this lamp as
    // lit.
    void Light() {
        lit = true;
        onLit.Invoke();
    }
    void SetLabel(std::string text) { label = std::move(text); }
    // Adds instead of assigning, so the count shows how many calls arrived and not merely that one
    // did.
    void Add(int n) { count += n; }
    void Point(Object* o) { target = o; }
};

}  // namespace
// A specialisation may not stand inside the anonymous namespace, because the template belongs to
// engine; hence the namespace is closed and reopened around it. It has to come before Declare,
// which registers a field of this enum.
template <>
struct EnumNames<Mood> {
    static constexpr const char* names[] = {"Calm", "Angry"};
};
namespace {

void Declare() {
    // The strings are the names used in data and need not match the members: the "mood" key of
    // TestStats fills its pace. For operations, the method's parameter decides what "arg" has to
    // be: a whole number for Add, text for SetLabel, an object for Point and nothing for Light.
    UVX_ONCE({
        DeclareAsset<TestStats>("TestStats")
            .Field("speed", &TestStats::speed)
            .Field("mood", &TestStats::pace);
        DeclareComponent<Keeper>("Keeper");
        DeclareComponent<Waker>("Waker");
        DeclareComponent<Greeter>("Greeter").Field("host", &Greeter::host);
        DeclareComponent<Runner>("Runner").Field("stats", &Runner::stats).Field("more", &Runner::more);
        DeclareComponent<Lamp>("Lamp")
            .Field("lit", &Lamp::lit)
            .Field("count", &Lamp::count)
            .Field("power", &Lamp::power)
            .Field("label", &Lamp::label)
            .Field("offset", &Lamp::offset)
            .Field("mood", &Lamp::mood)
            .Field("target", &Lamp::target)
            .Field("partner", &Lamp::partner)
            .Field("targets", &Lamp::targets)
            .Field("onLit", &Lamp::onLit)
            .Op("Light", &Lamp::Light)
            .Op("SetLabel", &Lamp::SetLabel)
            .Op("Add", &Lamp::Add)
            .Op("Point", &Lamp::Point);
    });
}

class SceneDataTest : public ::testing::Test {
  protected:
    void SetUp() override { Declare(); }
    testing::TestWorld tw;
};

TEST_F(SceneDataTest, FieldsReferencesAndEventListsAreBoundFromData) {
    // The text mixes the ways of naming a target: "/Hall/Bulb" is a path within the scene,
    // "cellar" an object id and "cellarLamp" a component id. The cellar is declared after the lamp
    // that refers to it, so references can only be resolved once all objects are known.
    Scene& s = tw.LoadSceneText(R"({"objects": [
        {"name": "Hall", "tag": "Room", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
         "components": [{"type": "Lamp", "id": "hallLamp", "fields": {
             "lit": false, "count": 2, "power": 0.5, "label": "hall", "offset": [0, 1, 0], "mood": "Angry",
             "target": "/Hall/Bulb", "partner": "cellarLamp",
             "onLit": [{"target": "cellar", "component": "Lamp", "op": "SetLabel", "arg": "woken"},
                       {"target": "cellar", "component": "Lamp", "op": "Add", "arg": 5},
                       {"target": "cellar", "component": "Lamp", "op": "Point", "arg": "/Hall/Bulb"}]}}],
         "children": [{"name": "Bulb", "active": false}]},
        {"name": "Cellar", "id": "cellar", "components": [{"type": "Lamp", "id": "cellarLamp"}]}
    ]})");
    EXPECT_EQ(s.Roots().size(), 2u);
    Object* hall = tw->Find("Hall");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->tag(), "Room");
    EXPECT_EQ(hall->layer(), 3);
    EXPECT_TRUE(math::Approximately(hall->Position(), Vec3(1, 2, 3)));
    // Rotations are written in degrees but read back through the object's rotation, so the angle
    // is compared with a tolerance.
    EXPECT_NEAR(math::EulerAngles(hall->Rotation()).y, 90.f, 1e-3f);
    auto* lamp = hall->GetComponent<Lamp>();
    EXPECT_EQ(lamp->count, 2);
    EXPECT_FLOAT_EQ(lamp->power, 0.5f);
    EXPECT_EQ(lamp->mood, Mood::Angry);
    EXPECT_EQ(lamp->target.TryGet(), tw->Find("Hall/Bulb"));
    auto* cellar = tw->Find("Cellar")->GetComponent<Lamp>();
    EXPECT_EQ(lamp->partner.TryGet(), cellar);

    lamp->Light();
    // The cellar lamp gave no fields, so it starts with an empty label, a count of 0 and no
    // target. Each of the three values below therefore comes from one call in the list.
    EXPECT_EQ(cellar->label, "woken");
    EXPECT_EQ(cellar->count, 5);
    EXPECT_EQ(cellar->target.TryGet(), tw->Find("Hall/Bulb"));
}

TEST_F(SceneDataTest, BrokenScenesNameTheFileThePlaceAndTheFault) {
    struct Case {
        const char* json;
        const char* expected;  // a fragment of the error text
    };
    // The fragments pin down the place, written as a path into the JSON, or the wording of the
    // fault, or both. Fields inside a component are reached through its index, as in
    // /objects/0/components/0/fields/count.
    const Case cases[] = {
        {R"({"objects": [ {"name": "A", )", "Bad.json: "},
        {R"({"objects": [{"components": []}]})", "at /objects/0: an object needs a \"name\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "at /objects/0/components/0/type: unknown component type 'Nope'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"colour": 1}}]}]})",
         "Lamp has no field 'colour'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"count": "two"}}]}]})",
         "at /objects/0/components/0/fields/count: "},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"target": "ghost"}}]}]})",
         "unknown object 'ghost'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"onLit": [
            {"target": "/A", "component": "Lamp", "op": "Explode"}]}}]}]})",
         "Lamp has no operation 'Explode'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"onLit": [
            {"target": "/A", "component": "Lamp", "op": "Add", "arg": "x"}]}}]}]})",
         "Add takes a whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"onLit": [
            {"target": "/B", "component": "Lamp", "op": "Light"}]}}]}, {"name": "B"}]})",
         "'B' has no Lamp"},
        {R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})",
         "the id 'x' is declared twice"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"mood": "Sad"}}]}]})",
         "Sad"},
        {R"({"objects": [{"name": "A", "template": "nowhere/Missing"}]})", "nowhere/Missing"},
        {R"({"objects": [{"name": "A", "position": [1, 2]}]})",
         "at /objects/0/position: expected a list of 3 numbers, found a list of 2"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"onLit": [
            {"target": "Nowhere:Hall", "component": "Lamp", "op": "Light"}]}}]}]})",
         "onLit/0/target: unknown scene 'Nowhere'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"onLit": [
            {"target": ":Hall", "component": "Lamp", "op": "Light"}]}}]}]})",
         "expected \"Scene:Root/Child\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"target": "Nowhere:Hall"}}]}]})",
         "fields/target: unknown scene 'Nowhere'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"partner": "Session:"}}]}]})",
         "fields/partner: expected \"Scene:Root/Child\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "fields": {"targets": ["Session:Hall"]}}]}]})",
         "fields/targets/0: a list may not name an object of another scene"},
    };
    // Makes "Session" the one scene name that is known. "Nowhere:Hall" then fails on its scene,
    // while "Session:" and "Session:Hall" get past that check and fail for their own reasons: an
    // empty path, and a place in a list.
    tw.data().MutableProject().buildScenes = {"Session"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)tw.data().ReadSceneText(c.json, "Bad.json", "Bad");
            ADD_FAILURE() << "loaded without an error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_EQ(e.File(), "Bad.json");
        }
    }
    EXPECT_EQ(tw->scenes().size(), 0u) << "a broken scene added nothing";
}

TEST_F(SceneDataTest, TemplatesAreDeepCopiesWhoseInnerReferencesPointIntoTheCopy) {
    // The inner path begins with the template's own root. It has to be resolved within each copy:
    // b hangs under Room, so looking up "/Lantern/Wick" from the roots of the world could not lead
    // to b's own Wick.
    tw.data().AddTemplateText("props/Lantern", R"({"name": "Lantern", "components": [
        {"type": "Lamp", "fields": {"count": 7, "target": "/Lantern/Wick", "onLit": [
            {"target": "/Lantern/Wick", "component": "Lamp", "op": "Add", "arg": 1}]}}],
        "children": [{"name": "Wick", "components": [{"type": "Lamp"}]}]})");
    tw.LoadSceneText(R"({"objects": [{"name": "Room"}]})");
    TemplateRef lantern("props/Lantern", tw.data().LoadTemplate("props/Lantern"));
    Object* a = tw->Instantiate(lantern);
    Object* b = tw->Instantiate(lantern, Vec3(0, 0, 5), Quat(1, 0, 0, 0), tw->Find("Room"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto* la = a->GetComponent<Lamp>();
    auto* lb = b->GetComponent<Lamp>();
    EXPECT_EQ(la->count, 7);
    EXPECT_EQ(la->target.TryGet(), a->FindChild("Wick"));
    EXPECT_EQ(lb->target.TryGet(), b->FindChild("Wick"));
    la->count = 1;
    EXPECT_EQ(lb->count, 7) << "copies share no state";
    // Fires the event list of b alone. Its Wick goes from 0 to 1 while the Wick of a stays at 0,
    // so the targets of event calls are copied per instance just as plain references are.
    lb->Light();
    EXPECT_EQ(b->FindChild("Wick")->GetComponent<Lamp>()->count, 1);
    EXPECT_EQ(a->FindChild("Wick")->GetComponent<Lamp>()->count, 0);
    EXPECT_EQ(b->parent(), tw->Find("Room"));
    EXPECT_TRUE(math::Approximately(b->Position(), Vec3(0, 0, 5)));
}

TEST_F(SceneDataTest, AssetsAreSharedAndOneThatRefusesItsValuesIsNotKept) {
    tw.LoadSceneText(R"({"objects": [
        {"name": "A", "components": [{"type": "Runner", "fields": {"stats": "core/Stats", "more": ["core/Stats"]}}]},
        {"name": "B", "components": [{"type": "Runner", "fields": {"stats": "core/Stats"}}]}]})");
    auto* a = tw->Find("A")->GetComponent<Runner>();
    auto* b = tw->Find("B")->GetComponent<Runner>();
    ASSERT_TRUE(a->stats);
    EXPECT_EQ(a->stats.TryGet(), b->stats.TryGet()) << "one instance for every holder";
    EXPECT_EQ(a->more.at(0).TryGet(), a->stats.TryGet());
    // 3.5 and Fast differ from the defaults of 1 and Slow, so both must have been read from the
    // asset's data.
    EXPECT_FLOAT_EQ(a->stats->speed, 3.5f);
    EXPECT_EQ(a->stats->pace, Pace::Fast);
    a->stats->speed = 9.f;
    EXPECT_FLOAT_EQ(b->stats->speed, 9.f) << "values written at run time are seen by all";

    // The second attempt is the real check. Had the refused asset been kept after the first
    // failure, this scene would now find it and load without an error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            (void)tw.data().ReadSceneText(
                R"({"objects": [{"name": "C", "components": [{"type": "Runner", "fields": {"stats": "core/Refused"}}]}]})",
                "C.json", "C");
            ADD_FAILURE() << "a refused asset loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("speed must not be negative"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(SceneDataTest, PersistentRootsMoveOnlyWhenTheirSceneGoesLive) {
    // The persistent object is read before the broken one. If it were moved while the file is
    // still being read, it would stay in the world after the error.
    EXPECT_THROW((void)tw.data().ReadSceneText(R"({"objects": [{"name": "Keeper", "persistent": true},
        {"name": "Broken", "components": [{"type": "Nope"}]}]})",
                                               "Bad.json", "Bad"),
                 DataError);
    EXPECT_EQ(tw->Find("Keeper"), nullptr) << "a failed file leaves nothing behind";
    EXPECT_EQ(tw->FindPersistentScene(), nullptr);

    auto scene = tw.data().ReadSceneText(R"({"objects": [{"name": "Keeper", "persistent": true,
        "components": [{"type": "Lamp"}]}, {"name": "Local"}]})",
                                         "Good.json", "Good");
    // Taken before ownership passes to the world on the next line, since the local pointer no
    // longer holds the scene after that and the test still has to unload it.
    Scene& good = *scene;
    tw->AddLoadedScene(std::move(scene));
    Object* keeper = tw->Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(tw->FindPersistentScene(), nullptr);
    EXPECT_EQ(keeper->scene(), tw->FindPersistentScene());
    EXPECT_TRUE(keeper->GetComponent<Lamp>()->IsActiveAndEnabled()) << "woken like the rest of its scene";
    // Keeper has already left for the persistent scene, so unloading the scene it was read from
    // removes Local and leaves Keeper alone.
    tw->UnloadScene(good);
    EXPECT_NE(tw->Find("Keeper"), nullptr);
    EXPECT_EQ(tw->Find("Local"), nullptr);
}

TEST_F(SceneDataTest, ARootThatMakesItselfPersistentWhileWakingDoesNotSkipTheNextRoot) {
    // When Loader moves itself away, Next slides from position 1 to position 0 in the scene's
    // roots. A walk that simply went on to position 1 would miss it, and Waker would never be
    // enabled.
    tw.LoadSceneText(R"({"objects": [{"name": "Loader", "components": [{"type": "Keeper"}]},
        {"name": "Next", "components": [{"type": "Waker"}]}]})");
    EXPECT_EQ(tw->Find("Loader")->scene(), tw->FindPersistentScene());
    EXPECT_TRUE(tw->Find("Next")->GetComponent<Waker>()->woken);
}

TEST_F(SceneDataTest, UnloadingASceneTwiceInOneFrameUnloadsItOnce) {
    Scene& s = tw.LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Lamp"}]}]})", "Twice");
    // The hook stays registered for both steps. The lookup lets it make its two requests while the
    // scene is there and do nothing once it has gone.
    tw->AddHook(Phase::Animation, [&] {
        if (Scene* live = tw->FindScene("Twice")) {
            tw->UnloadScene(*live);
            tw->UnloadScene(*live);
        }
    });
    (void)s;
    tw.Step(2);
    EXPECT_EQ(tw->FindScene("Twice"), nullptr);
    EXPECT_EQ(tw->Find("A"), nullptr);
}

TEST_F(SceneDataTest, AnEventCallToAnObjectDestroyedSinceIsLoggedAndTheRestStillRun) {
    tw.LoadSceneText(R"({"objects": [
        {"name": "A", "components": [{"type": "Lamp", "fields": {"onLit": [
            {"target": "/Gone", "component": "Lamp", "op": "Add", "arg": 1},
            {"target": "/B", "component": "Lamp", "op": "Add", "arg": 2}]}}]},
        {"name": "B", "components": [{"type": "Lamp"}]},
        {"name": "Gone", "components": [{"type": "Lamp"}]}]})");
    // The scene is loaded and the event call bound before this, so the list holds a target that
    // was valid once. The step lets the destruction take effect before the list fires.
    tw->Destroy(tw->Find("Gone"));
    tw.Step();
    tw.ExpectError("destroyed");
    tw->Find("A")->GetComponent<Lamp>()->Light();
    // The dead target comes first in the list, so a count of 2 proves that the calls after it were
    // still made.
    EXPECT_EQ(tw->Find("B")->GetComponent<Lamp>()->count, 2);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 1);
}

TEST_F(SceneDataTest, AnEventCallIntoAnotherSceneFindsItsObjectWhenTheListFiresAndLogsWhileItIsAbsent) {
    // Both names must be known to the project before the text is read, since a target in an
    // unknown scene is refused at load time. Being known does not mean being loaded.
    tw.data().MutableProject().buildScenes = {"Session", "Level"};
    // The amounts 1, 10 and 100 tell the three calls apart by the count they leave behind.
    tw.LoadSceneText(R"({"objects": [
        {"name": "Switch", "components": [{"type": "Lamp", "fields": {"onLit": [
            {"target": "Session:Hall/Bulb", "component": "Lamp", "op": "Add", "arg": 1},
            {"target": "Session:/Hall", "component": "Lamp", "op": "Add", "arg": 10},
            {"target": "/Switch", "component": "Lamp", "op": "Add", "arg": 100}]}}]}]})",
                     "Level");
    auto light = [&] { tw->Find("Switch")->GetComponent<Lamp>()->Light(); };
    Lamp& self = *tw->Find("Switch")->GetComponent<Lamp>();

    tw.ExpectError("the scene of 'Session:Hall/Bulb' is not loaded; Lamp.Add skipped");
    // The text says "Session:/Hall", but the message drops the slash: both spellings name the same
    // root.
    tw.ExpectError("the scene of 'Session:Hall' is not loaded");
    light();
    EXPECT_EQ(self.count, 100) << "the call of its own file still ran";

    const char* session = R"({"objects": [{"name": "Hall", "components": [{"type": "Lamp"}],
                                           "children": [{"name": "Bulb", "components": [{"type": "Lamp"}]}]}]})";
    Scene& first = tw.LoadSceneText(session, "Session");
    light();
    // The counts are 1 and 10, not 2 and 20: calls skipped while the scene was absent are not
    // saved up and made later.
    EXPECT_EQ(first.Find("Hall/Bulb")->GetComponent<Lamp>()->count, 1);
    EXPECT_EQ(first.Find("Hall")->GetComponent<Lamp>()->count, 10);

    tw->UnloadScene(first);
    // Lets the unload finish before a scene of the same name is loaded again.
    tw.Step(2);
    Scene& second = tw.LoadSceneText(session, "Session");
    light();
    // The new Bulb starts at 0, so 1 means that this firing found the new object and not the one
    // that was unloaded.
    EXPECT_EQ(second.Find("Hall/Bulb")->GetComponent<Lamp>()->count, 1) << "a reloaded scene is reached anew";

    tw->Destroy(second.Find("Hall/Bulb"));
    tw.Step();
    tw.ExpectError("no object 'Session:Hall/Bulb' for Lamp.Add");
    light();
    // Hall has been reached twice since the reload, 10 each time, although the call before it
    // failed this time. The switch's own lamp was called in all four firings, which gives 400.
    EXPECT_EQ(second.Find("Hall")->GetComponent<Lamp>()->count, 20);
    EXPECT_EQ(self.count, 400);
}

TEST_F(SceneDataTest, AFieldNamingAnotherSceneIsBoundWhenThatSceneIsLiveAndStaysEmptyWhenItLacksTheObject) {
    tw.data().MutableProject().buildScenes = {"Session", "Level"};
    const char* session = R"({"objects": [{"name": "Hall", "components": [{"type": "Lamp"}],
                                           "children": [{"name": "Bulb"}]}]})";
    // Session goes live first, so its objects already exist when Level's fields are bound.
    Scene& first = tw.LoadSceneText(session, "Session");
    tw.LoadSceneText(R"({"objects": [
        {"name": "Guest", "components": [{"type": "Greeter", "fields": {"host": "Session:Hall/Bulb"}},
                                         {"type": "Lamp", "fields": {"partner": "Session:/Hall"}}]}]})",
                     "Level");
    Object& guest = *tw->Find("Guest");
    EXPECT_EQ(guest.GetComponent<Greeter>()->host.TryGet(), first.Find("Hall/Bulb"));
    EXPECT_TRUE(guest.GetComponent<Greeter>()->hostAtEnable) << "bound before the holder wakes";
    // The text names an object, but the field refers to a component, so it receives the Lamp found
    // on that object.
    EXPECT_EQ(guest.GetComponent<Lamp>()->partner.TryGet(), first.Find("Hall")->GetComponent<Lamp>());

    // The session is loaded again: the emptied field is bound to the new object; one the game has pointed
    // elsewhere meanwhile is left alone.
    Lamp& own = *guest.GetComponent<Lamp>();
    // Stands in for game code that points the field at something else. The lamp belongs to Level,
    // so unloading Session does not empty this reference, and the next load has no reason to bind
    // it.
    own.partner = &own;
    tw->UnloadScene(first);
    tw.Step(2);
    EXPECT_EQ(guest.GetComponent<Greeter>()->host.TryGet(), nullptr);
    Scene& second = tw.LoadSceneText(session, "Session");
    EXPECT_EQ(guest.GetComponent<Greeter>()->host.TryGet(), second.Find("Hall/Bulb"));
    EXPECT_EQ(own.partner.TryGet(), &own);
}

TEST_F(SceneDataTest, AFieldNamingASceneNotYetLoadedWaitsForItAndOneItLacksIsLoggedOnce) {
    tw.data().MutableProject().buildScenes = {"Session", "Level"};
    // Level is loaded while Session is not, so all three fields have to wait. One will find its
    // object, one names an object without the needed component, and one names an object that does
    // not exist.
    tw.LoadSceneText(R"({"objects": [
        {"name": "Guest", "components": [{"type": "Greeter", "fields": {"host": "Session:Hall/Bulb"}},
                                         {"type": "Lamp", "fields": {"partner": "Session:Hall/Bulb",
                                                                     "target": "Session:Cellar"}}]}]})",
                     "Level");
    Object& guest = *tw->Find("Guest");
    Greeter& greeter = *guest.GetComponent<Greeter>();
    Lamp& lamp = *guest.GetComponent<Lamp>();
    EXPECT_FALSE(greeter.host) << "empty while its scene is not loaded";
    tw.Step();

    // The bulb has no lamp and there is no cellar: those two stay empty, each logged once, reloads included.
    tw.ExpectError("fields/partner: 'Session:Hall/Bulb' has no Lamp; the field stays empty");
    tw.ExpectError("fields/target: 'Session:Cellar' is not in that scene");
    const char* session = R"({"objects": [{"name": "Hall", "children": [{"name": "Bulb"}]}]})";
    Scene& first = tw.LoadSceneText(session, "Session");
    EXPECT_EQ(greeter.host.TryGet(), first.Find("Hall/Bulb"));
    EXPECT_FALSE(lamp.partner);
    EXPECT_FALSE(lamp.target);
    tw->UnloadScene(first);
    tw.Step(2);
    Scene& second = tw.LoadSceneText(session, "Session");
    // The link is kept after its first success, so the same field is filled again when Session
    // comes back with new objects.
    EXPECT_EQ(greeter.host.TryGet(), second.Find("Hall/Bulb"));
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 2);

    // Ends with its holder: a scene loading after the holder is gone touches nothing.
    tw->Destroy(&guest);
    tw.Step();
    tw->UnloadScene(second);
    tw.Step(2);
    tw.LoadSceneText(session, "Session");
    // All three links belonged to fields on the guest, so none may remain once it is destroyed and
    // Session has loaded again.
    EXPECT_TRUE(tw.data().sceneLinks().links().empty());
}

TEST_F(SceneDataTest, OnlyAScenesComponentsMayNameAnotherScenesObjects) {
    tw.data().MutableProject().buildScenes = {"Session"};
    // The template is refused as soon as its text is added, before anything makes a copy of it.
    try {
        tw.data().AddTemplateText("props/Stray", R"({"name": "Stray", "components": [
            {"type": "Lamp", "fields": {"target": "Session:Hall"}}]})");
        ADD_FAILURE() << "a template named another scene's object";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("only a scene's components may name an object of another scene"),
                  std::string::npos)
            << e.what();
    }
    // A scene setting the field on its copy of a template is fine.
    tw.data().AddTemplateText("props/Plain", R"({"name": "Plain", "components": [{"type": "Lamp"}]})");
    tw.LoadSceneText(R"({"objects": [{"name": "Hall"}]})", "Session");
    // The "set" block is part of the scene's own text and names its fields by component type, so
    // the reference belongs to this one copy and the template stays free of it.
    tw.LoadSceneText(R"({"objects": [{"template": "props/Plain", "name": "Copy",
                                      "set": {"Lamp": {"target": "Session:Hall"}}}]})",
                     "Level");
    EXPECT_EQ(tw->Find("Copy")->GetComponent<Lamp>()->target.TryGet(), tw->Find("Hall"));
}

// A value cast from bad data must print as its number, never read past the names.
TEST(EnumNameTest, NamesAValueAndNumbersOneOutOfRange) {
    // The list of names has two entries, at 0 and 1. The casts give the first value past its end
    // and the first one before its start, so both bounds are checked.
    const struct {
        Pace value;
        const char* printed;
    } cases[] = {{Pace::Slow, "Slow"},
                 {Pace::Fast, "Fast"},
                 {static_cast<Pace>(2), "2"},
                 {static_cast<Pace>(-1), "-1"}};
    for (const auto& c : cases)
        EXPECT_EQ(EnumName(c.value), c.printed);
}

}  // namespace
}  // namespace engine
