// The security room on a bare floor with the real level flow, game manager and sound manager, links that
// record what the room asks of the player, and a picture server on 127.0.0.1: door sets and the refusal of
// a set not reached yet, what each typed entry does, the card, the wall number across restarts of the room,
// the special words' pictures, and the special-word screen.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "apps/setup/FrameSetup.h"
#include "core/GestorVagon.h"
#include "interaction/CheckDoor.h"
#include "platform/core/Json.h"
#include "platform/core/Localization.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/render/Renderer.h"
#include "platform/services/RuntimeSprites.h"
#include "platform/services/Services.h"
#include "platform/services/ServicesModule.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchScreenKeyboard.h"
#include "props/EasterEgg.h"
#include "props/MeshBlinkManager.h"
#include "puzzles/EasterURL.h"
#include "tests/platform/services/support/LoopbackHttpServer.h"
#include "tests/platform/services/support/TestImages.h"
#include "tests/player/PlayerTestWorld.h"
#include "tests/support/TestWorld.h"

namespace umbravox::testing {
namespace {

using engine::Json;
using engine::test::HttpReply;

// Panels P0 to P14. The door sets tested below reach up to 13, and 14 is the one a found key
// opens.
constexpr int kPanels = 15;

// Every engine module but the services, which come with loopback-safe download options.
FrameSetup ModulesWithoutServices() {
    // Both loops walk an enum from 0 up to its Count entry, so a new module or game type is picked
    // up without a change here as long as the values stay contiguous. Services is left out because
    // SetUp installs it with its own options.
    FrameSetup setup;
    for (int m = 0; m < static_cast<int>(EngineModule::Count); ++m)
        if (static_cast<EngineModule>(m) != EngineModule::Services) setup.With(static_cast<EngineModule>(m));
    for (int t = 0; t < static_cast<int>(GameTypes::Count); ++t)
        setup.With(static_cast<GameTypes>(t));
    return setup;
}

class SecurityConsoleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Preferences and the texts go in before the modules, so that they are there for whatever
        // the modules and the scenes look up. The tests compare screen texts with these English
        // strings literally, so changing one here means changing the checks.
        tw.world().AddSystem<engine::Preferences>();
        auto& table = tw.world().AddSystem<engine::Localization>();
        table.AddLanguage("English", "en",
                          {{"Hint/usbSecutiqm7", "Card needed"},
                           {"Hint/nowaitqm7code", "Wrong code"},
                           {"Cutscene/eggOk", "Entry received:"},
                           {"Hint/vk9secret", "Wall number"}});
        table.SetLanguage("English");
        ModulesWithoutServices().Install(tw.world());
        engine::ServicesOptions options;
        options.downloads.useEnvironmentProxy = false;  // loopback traffic must not go through a proxy
        options.downloads.timeout = 2.0;
        engine::InstallServices(tw.world(), options);
        auto owned = std::make_unique<RecordingLinks>(tw.world());
        links = owned.get();
        InstallPlayerLinks(tw.world(), std::move(owned));
        server.Route("/egg.png", HttpReply().Type("image/png").Body(engine::test::MakePng(60, 30)));
    }

    // The room with `panels` door panels (fewer than the sets name shows the index check).
    Json RoomData(int panels = kPanels, const std::string& phrase = "nightwatch") {
        // Paths go into the list in index order, so entry i of meshBlinkObjects is the panel named
        // P followed by i, and the panel numbers in the tests are list positions.
        Json list = Json::array();
        Json children = Json::array({Label("Screen")});
        for (int i = 0; i < panels; ++i) {
            const std::string name = "P" + std::to_string(i);
            list.push_back("/Room/" + name);
            children.push_back({{"name", name},
                                {"components",
                                 {{{"type", "Renderer"}},
                                  {{"type", "CheckDoor"}, {"fields", {{"_mesh", "/Room/" + name}}}}}}});
        }
        children.push_back(Label("Wall"));
        // Camera, Console and Notice start inactive; finding them active later therefore proves
        // that the room opened them.
        children.push_back({{"name", "Camera"}, {"active", false}});
        children.push_back(
            {{"name", "Console"},
             {"active", false},
             {"children", {{{"name", "Notice"}, {"active", false}, {"children", {Label("Label")}}}}}});
        for (const char* frame : {"Frame1", "Frame2"})
            children.push_back(
                {{"name", frame},
                 {"components",
                  {{{"type", "Renderer"},
                    {"fields", {{"textures", {{{"name", "_MainTex"}, {"value", "poster"}}}}}}}}}});
        // The manager finds its parts by the absolute paths below, so renaming a child above or
        // the Room itself breaks the matching field.
        return {{"name", "Room"},
                {"components",
                 {{{"type", "MeshBlinkManager"},
                   {"fields",
                    {{"Ordenador", "/Room/Screen"},
                     {"fraseBuena", phrase},
                     {"numberPAred", "/Room/Wall"},
                     {"CamDoors", "/Room/Camera"},
                     {"cvDoor", "/Room/Console"},
                     {"errorMsg", "/Room/Console/Notice"},
                     {"gt", "/Room/Console/Notice/Label"},
                     {"huevos", {"puzzles/EggStoker"}},
                     {"ZonaPared", {"/Room/Frame1", "/Room/Frame2"}},
                     {"meshBlinkObjects", list}}}}}},
                {"children", children}};
    }

    static Json Label(const char* name) { return {{"name", name}, {"components", {{{"type", "Text"}}}}}; }

    // The managers and the flow, then (after the flow exists) the room; `beforeRoom` runs in between.
    void Load(Json room, const std::function<void()>& beforeRoom = {}) {
        // No game manager: its hint line needs the HUD, which this floor does not have.
        Json managers = Json::array({{{"name", "Sound"}, {"components", {{{"type", "SoundManager"}}}}},
                                     {{"name", "Flow"}, {"components", {{{"type", "GestorVagon"}}}}}});
        tw.LoadSceneText(Json({{"objects", managers}}).dump(), "Managers");
        // Gives the managers time to start before beforeRoom or the room uses the flow.
        tw.StepSeconds(0.3f);
        if (beforeRoom) beforeRoom();
        LoadRoom(std::move(room));
    }
    // Also called alone to restart the room, with the managers of the first Load still alive. The
    // picture address has to be replaced between loading and stepping: a room whose flow remembers
    // a special word asks for the picture while starting, and would otherwise use the address in
    // the shipped record.
    void LoadRoom(Json room) {
        tw.LoadSceneText(Json({{"objects", {room}}}).dump(), "RoomScene");
        // The shipped record's address, pointed at this test's server.
        Console().huevos[0]->urlYoutube = server.Url("/egg.png");
        tw.StepSeconds(MeshBlinkManager::kStartDelay + 0.1f);
    }

    MeshBlinkManager& Console() { return *tw->Find("Room")->GetComponent<MeshBlinkManager>(); }
    GestorVagon& Flow() { return *GestorVagon::instance; }
    engine::TouchScreenKeyboard& Keyboard() { return *tw->GetSystem<engine::TouchScreenKeyboard>(); }
    std::string TextOf(const char* path) { return tw->Find(path)->GetComponent<engine::Text>()->text; }
    // Judges a panel by the material its door keeps as originalMaterial, not by what its renderer
    // shows. The index must be below the number of panels the room was built with.
    bool Open(int panel) {
        const CheckDoor& door = *tw->Find("Room/P" + std::to_string(panel))->GetComponent<CheckDoor>();
        return door.originalMaterial == door.doorOpen;
    }
    std::set<int> OpenPanels(int panels = kPanels) {
        std::set<int> open;
        for (int i = 0; i < panels; ++i)
            if (Open(i)) open.insert(i);
        return open;
    }
    // The qualified call runs KeyboardTerminal's own SacaTeclado directly, whatever the console
    // overrides, so entries can be typed without the card. A failed ASSERT here leaves just this
    // helper; the calling test goes on.
    void Type(const std::string& text) {
        Console().KeyboardTerminal::SacaTeclado();
        tw.StepSeconds(KeyboardTerminal::kOpenDelay + 0.05f);
        ASSERT_TRUE(Keyboard().visible());
        Keyboard().Type(text);
        Keyboard().Done();
        tw.Step(2);
    }
    // Steps until the last download has answered (a bound, not a timing assertion).
    void AwaitPicture() {
        // Downloads run in real time against the loopback server, not on the frame clock, so the
        // limit is wall time. Short sleeps alternate with steps, so that the world can take in the
        // answer as it comes.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (tw->GetSystem<engine::Services>()->downloads.Pending() > 0 &&
               std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            tw.Step();
        }
        tw.Step();
    }
    std::string FrameTexture(const char* frame) {
        return tw->Find(std::string("Room/") + frame)
            ->GetComponent<engine::Renderer>()
            ->GetTexture("_MainTex");
    }

    // Declared first and so destroyed last, after the server.
    engine::testing::TestWorld tw{engine::testing::TestWorld::GameDataDir()};
    engine::test::LoopbackHttpServer server;
    // Borrowed: SetUp hands ownership over to InstallPlayerLinks.
    RecordingLinks* links = nullptr;
};

struct DoorCase {
    const char* name;
    int levelDoor;
    int button;
    std::set<int> open;  // panels open afterwards (set 0 was chosen before)
    bool refused;
};

class DoorConsole : public SecurityConsoleTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorConsole, OpensOnlyItsSetAndRefusesASetNotReachedYet) {
    const DoorCase& c = GetParam();
    Load(RoomData());
    // Set 0 gives a known starting picture. Without it, a refusal or an unknown number could not
    // be told from a button that closes the whole room.
    Console().ChangeDoors(0);
    Flow().levelDoor = c.levelDoor;
    Console().ChangeDoors(c.button);

    EXPECT_EQ(OpenPanels(), c.open);
    // doorSystem follows an accepted button even when no set has that number: with levelDoor 9 and
    // button 7 it becomes 7 while panels 0, 4, 6 and 12 stay open. With levelDoor 1 and button 2
    // the request is refused and it stays 0.
    EXPECT_EQ(Flow().doorSystem, c.refused ? 0 : c.button);
    engine::Object& notice = *tw->Find("Room/Console/Notice");
    EXPECT_EQ(notice.activeSelf(), c.refused);
    if (!c.refused) return;
    EXPECT_EQ(TextOf("Room/Console/Notice/Label"), "Wrong code");
    tw.StepSeconds(MeshBlinkManager::kErrorNoticeTime + 0.05f);
    EXPECT_FALSE(notice.activeSelf()) << "the refusal goes away by itself";
}

INSTANTIATE_TEST_SUITE_P(Sets, DoorConsole,
                         ::testing::Values(DoorCase{"FirstSetAgain", 0, 0, {0, 4, 6, 12}, false},
                                           DoorCase{"SecondSet", 1, 1, {1, 3, 11, 13}, false},
                                           DoorCase{"ThirdSet", 2, 2, {5, 7, 9}, false},
                                           DoorCase{"FourthSet", 3, 3, {8, 10}, false},
                                           DoorCase{
                                               "ANumberWithNoSetLeavesTheDoors", 9, 7, {0, 4, 6, 12}, false},
                                           DoorCase{"AboveTheHighestAllowed", 1, 2, {0, 4, 6, 12}, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SecurityConsoleTest, AFoundKeyStaysOpenThroughDoorChangesAndRaisesTheHighestSetOnce) {
    Load(RoomData());
    // Opens panel 14, which is in none of the four sets, and raises levelDoor from 0 to 1; without
    // that, the change to set 1 below would be refused.
    Console().LlaveEncontrada();
    EXPECT_EQ(Flow().levelDoor, 1);
    Console().ChangeDoors(1);
    Console().ChangeDoors(0);
    // Panels 1, 3, 11 and 13 of set 1 have closed again on the way back to set 0, while 14
    // survived both changes.
    EXPECT_EQ(OpenPanels(), (std::set<int>{0, 4, 6, 12, 14}));
    EXPECT_EQ(Flow().levelDoor, 1) << "door changes are not keys";
}

TEST_F(SecurityConsoleTest, ASetNamingPanelsTheRoomLacksSwitchesTheOthersAndSaysWhich) {
    // Panels 0 to 11. Set 1 names 1, 3, 11 and 13, so 13 falls outside the list and has to be
    // skipped without losing the others.
    Load(RoomData(12));
    Flow().levelDoor = 1;
    Console().ChangeDoors(1);
    EXPECT_EQ(OpenPanels(12), (std::set<int>{1, 3, 11}));
    EXPECT_TRUE(tw.log().Contains("has no door panel 13; skipped"));
}

TEST_F(SecurityConsoleTest, TheTerminalTakesEntriesOnlyWithTheCard) {
    Load(RoomData());
    Console().ActivaOrdenador();
    // The same wait as after the card is found, so an unseen keyboard here means a refusal and not
    // merely a delay.
    tw.StepSeconds(0.3f);
    EXPECT_FALSE(Keyboard().visible());
    Console().USbFOund();
    Console().ActivaOrdenador();
    tw.StepSeconds(0.3f);
    EXPECT_TRUE(Keyboard().visible());
}

TEST_F(SecurityConsoleTest, TheWallNumberOpensTheConsoleAndIsStillAnsweredAsAWrongCode) {
    Load(RoomData());
    const std::string number = TextOf("Room/Wall");
    ASSERT_EQ(number, std::to_string(Flow().ranCifra));
    // The number goes through the same entry as the pass phrase. It opens the door console as a
    // side effect, and since it is not the phrase it also draws the wrong-code answer, which is
    // what clears usandoTeclado.
    Type(number);

    EXPECT_TRUE(tw->Find("Room/Camera")->activeSelf());
    EXPECT_TRUE(tw->Find("Room/Console")->activeSelf());
    EXPECT_EQ(links->Count("HidePlayer(true)"), 1);
    EXPECT_EQ(links->Count("CVControlMenu(false)"), 1);
    EXPECT_EQ(TextOf("Room/Screen"), "Wrong code");
    EXPECT_FALSE(Console().usandoTeclado);

    Console().SalirGestionDoor();
    EXPECT_FALSE(tw->Find("Room/Console")->activeSelf());
    EXPECT_EQ(links->Count("CVControlMenu(true)"), 1);
}

TEST_F(SecurityConsoleTest, ThePassPhraseInAnyCaseCompletesAndCapitalsInTheDataAreWarnedAbout) {
    Load(RoomData(kPanels, "NightWatch"));
    EXPECT_TRUE(tw.log().Contains("pass phrase 'NightWatch' has capitals"));
    // Case is ignored on both sides: the entry is shown in lower case as nightwatch and still
    // matches the phrase NightWatch from the data.
    Type("NIGHTwatch");
    EXPECT_EQ(TextOf("Room/Screen"), "Entry received:\nnightwatch");
    EXPECT_TRUE(Console().usandoTeclado) << "cleared only by a refusal";
}

TEST_F(SecurityConsoleTest, TheNumberIsDrawnOncePerGameWhicheverStartsFirstAndARestartRestoresTheRoom) {
    Load(RoomData(), [this] { Flow().gameStarted = true; });  // the room loads after the game has started
    const int number = Flow().ranCifra;
    EXPECT_GE(number, MeshBlinkManager::kNumberMin);
    EXPECT_LE(number, MeshBlinkManager::kNumberMax);
    EXPECT_EQ(TextOf("Room/Wall"), std::to_string(number));
    EXPECT_TRUE(OpenPanels().empty()) << "a room met for the first time starts with every panel off";

    Flow().levelDoor = 3;
    Console().ChangeDoors(3);
    // Once the room is gone the flow is what remains, and the number and the chosen set come back
    // from it. The step lets the old room go before another of the same name is loaded.
    tw->Destroy(tw->Find("Room"));
    tw.Step();
    LoadRoom(RoomData());
    EXPECT_EQ(Flow().ranCifra, number);
    EXPECT_EQ(TextOf("Room/Wall"), std::to_string(number));
    EXPECT_EQ(OpenPanels(), (std::set<int>{8, 10}));
}

TEST_F(SecurityConsoleTest, ASpecialWordHangsItsPictureOnTheFramesAndARestartHangsItAgain) {
    Load(RoomData());
    Type("Stoker");
    AwaitPicture();
    ASSERT_FALSE(Console().shownPicture().empty());
    EXPECT_EQ(FrameTexture("Frame1"), Console().shownPicture());
    EXPECT_EQ(FrameTexture("Frame2"), Console().shownPicture());
    EXPECT_EQ(Flow().eggUsed, "stoker");
    EXPECT_EQ(TextOf("Room/Screen"), "Wrong code") << "a special word is not the pass phrase";

    // Nothing is typed into the second room: its picture comes back because the flow kept the
    // word, in lower case, in eggUsed.
    tw->Destroy(tw->Find("Room"));
    tw.Step();
    LoadRoom(RoomData());
    AwaitPicture();
    EXPECT_FALSE(Console().shownPicture().empty());
    EXPECT_EQ(FrameTexture("Frame1"), Console().shownPicture());
}

TEST_F(SecurityConsoleTest, AFailedPictureLeavesTheFramesAsTheyAre) {
    server.Route("/egg.png", HttpReply().Status(404).Body("gone"));
    Load(RoomData());
    Type("stoker");
    AwaitPicture();
    // The word counts as found even though its picture failed; the frames simply keep their
    // poster.
    EXPECT_TRUE(Flow().easterAbiero);
    EXPECT_TRUE(Console().shownPicture().empty());
    EXPECT_EQ(FrameTexture("Frame1"), "poster");
    EXPECT_EQ(FrameTexture("Frame2"), "poster");
    EXPECT_TRUE(tw.log().Contains("the renderers keep what they show"));
}

// One word per screen, in any case; a word off the list or a second one leaves the screen as it is.
TEST_F(SecurityConsoleTest, TheSpecialWordScreenLightsUpForTheFirstListedWordOnly) {
    Load(RoomData());
    // The screen starts on layer 3, and the checks below expect that layer until a listed word
    // moves the object to kLitLayer.
    Json screen = {
        {"name", "EggScreen"},
        {"layer", 3},
        {"components",
         {{{"type", "Renderer"}},
          {{"type", "EasterEgg"},
           {"fields",
            {{"pantallas", "/EggScreen"}, {"m_MainTexture", "static"}, {"canal", {"Conductor"}}}}}}}};
    tw.LoadSceneText(Json({{"objects", {screen}}}).dump(), "EggScene");
    tw.Step();
    EasterEgg& egg = *tw->Find("EggScreen")->GetComponent<EasterEgg>();
    EXPECT_EQ(tw->Find("EggScreen")->GetComponent<engine::Renderer>()->GetTexture("_MainTex"), "static");
    EXPECT_TRUE(tw.log().Contains("word 'Conductor' has capitals"));

    // One screen takes the entries in turn, so their order matters: the two misses come while it
    // is unlit, and the last entry shows that repeating the word leaves it lit.
    const struct {
        const char* typed;
        bool lit;
    } entries[] = {{"nobody", false}, {"", false}, {"CONDUCTOR", true}, {"conductor", true}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.typed);
        egg.SacaTeclado();
        // One frame is enough here, unlike the terminal, which opens its keyboard after
        // kOpenDelay.
        tw.Step();
        ASSERT_TRUE(Keyboard().visible()) << "the keyboard opens at once";
        Keyboard().Type(entry.typed);
        Keyboard().Done();
        tw.Step();
        EXPECT_EQ(egg.easterAbiero, entry.lit);
        EXPECT_EQ(egg.object().layer(), entry.lit ? EasterEgg::kLitLayer : 3);
    }
}

}  // namespace
}  // namespace umbravox::testing
