/*
 * Builds the session scene for a test, runs its clock and reads back the state that results. A
 * test can take the scene's JSON from SessionSceneText, change its object list and hand the result
 * to Load, which otherwise loads the stored scene by name. Active and BlackAlpha look into the
 * loaded scene, so they need Load or Start first.
 */
#include "tests/core/SessionFixture.h"

#include <fstream>
#include <sstream>

#include "platform/core/DataStore.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "ui/UIEffects.h"

namespace umbravox::testing {

std::map<std::string, std::string, std::less<>> SessionTexts() {
    return {{"Hint/vk9day", "Day of the journey: {kilodestination} km to go"},
            {"intro1", "Find the engine"},
            {"Cutscene/misXEnd", "It is over"},
            {"SinVida", "No lives left"},
            {"Cutscene/descn1", "A note"},
            {"Cutscene/note1", "Note"}};
}

std::string SessionSceneText(const std::function<void(engine::Json& objects)>& edit) {
    std::ifstream file(engine::testing::TestWorld::FixturesDir() / "core" / "scenes" / "Session.json");
    std::stringstream text;
    text << file.rdbuf();
    engine::Json scene = engine::Json::parse(text.str());
    if (edit) edit(scene["objects"]);
    return scene.dump();
}

void SessionTest::Load(std::string_view sceneText) {
    if (sceneText.empty())
        tw.data().LoadScene("Session");
    else
        tw.LoadSceneText(sceneText, "Session");
}

void SessionTest::Start(float seconds) {
    Load();
    tw.StepSeconds(seconds);
}

bool SessionTest::Active(std::string_view path) {
    engine::Object* o = tw->Find(path);
    // A wrong path fails the test here, and the null check below then returns false so that the
    // rest can still run.
    EXPECT_NE(o, nullptr) << path;
    return o != nullptr && o->activeInHierarchy();
}

float SessionTest::BlackAlpha() {
    return MenuHUD::Instance->FadeBackBlack->Alpha();
}

int SessionTest::Pref(const char* key) {
    return tw->GetSystem<engine::Preferences>()->GetInt(key);
}

}  // namespace umbravox::testing
