/*
 * Checks the shipped start scene under the app's own configuration, then a small scene written by
 * the test that loads again after a second, and last the filter for strings.
 */
#include "app/app_config.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/scene_loader.h"
#include "game/startup/string_validator.h"
#include "support/engine_test.h"
#include "tarnvel/context/scene_context.h"

using namespace engine;
using namespace testing;

namespace {

class StartupTest : public EngineTest {
protected:
    StartupTest() : EngineTest(AppConfig()) {}
};

TEST_F(StartupTest, TheShippedStartSceneReachesTheGameInItsSecondFrame) {
    The<SceneLoader>().LoadScene(0);
    RunFrames(2);
    EXPECT_THAT(The<Scene>().FindAll<Tarnvel::SceneContext>(),
                ElementsAre(Property(&Tarnvel::SceneContext::IsInitiated, true)));
}

TEST_F(StartupTest, TemplatesAreSpawnedOnceARunAndOnlyKeptOnesSurviveTheTimedLoad) {
    WriteAsset("Kept", "KeepAcrossScenes: {}");
    WriteAsset("Passing", "at: [1, 2]");
    // The `~` is an empty entry between two templates, and `Kept` must still be spawned after it.
    WriteAsset("Loop", "children: [{Init: {objectToInstantiate: [Passing, ~, Kept]}, LoadSceneAfterTime: {_time: 1}}]");
    The<ProjectSettings>().scenes = {"Loop"};
    The<SceneLoader>().LoadScene(0);
    // The two runs stop at 0.95 and 1.05 seconds, on either side of the timed load.
    RunSeconds(0.95);
    const engine::Ref<SceneObject> kept = &ObjectNamed("Kept");
    EXPECT_EQ(ObjectNamed("Passing").Position(), Vec3(1, 2, 0));
    RunSeconds(0.1);
    EXPECT_TRUE(kept);
    // A second `Kept` or another `Passing` would raise the count above two.
    EXPECT_EQ(The<Scene>().ObjectCount(), 2);
}

TEST(StringValidatorTest, KeepsWholeAllowedCharactersInTheirOrder) {
    EXPECT_EQ(StringValidator::SanitizeString("b-a-B-b", "ab"), "bab");
    // In UTF-8 é and è share their first byte, so a filter working byte by byte would leave half
    // of the è.
    EXPECT_EQ(StringValidator::SanitizeString("éèa", "aé"), "éa");
    EXPECT_EQ(StringValidator::SanitizeString("abc", ""), "");
}

}  // namespace
