/*
 * Tests the probe's names for levels against a world of a menu, a prologue and two numbered
 * levels. The constructor writes the assets and makes World the project's scene. One test loads
 * levels and reads their names back, the other turns names into stored progress.
 */
#include "driver/game_probe.h"
#include "engine/assets/project_settings.h"
#include "engine/prefs/prefs_store.h"
#include "game/startup/game_config.h"
#include "game/world/levels/levels_manager.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class LevelProbeTest : public EngineTest {
protected:
    LevelProbeTest() : EngineTest(GameConfig()) {
        WriteAsset("Start", "{LevelDef: {_chapter: 0, _finishListener: self}, OnTrigger2DListener: {}}");
        WriteAsset("Menu", "use: Start");
        WriteAsset("A", "{use: Start, _chapter: 1}");
        WriteAsset("B", "{use: Start, _chapter: 2, _levelNumber: 3}");
        WriteAsset("World", "LevelsManager: {MenuLevel: Menu, PrologueLevel: Start, Levels: [A, B]}");
        The<ProjectSettings>().scenes = {"World"};
    }
};

TEST_F(LevelProbeTest, NamesEveryLevelInTheScene) {
    auto& levels = *Spawn("use: World").GetComponent<LevelsManager>();
    levels.LoadMenuLevel();
    levels.LoadPrologueLevel();
    // Index 1 of Levels is B, chapter 2 level 3, hence 2-3.
    levels.LoadSingleLevel(1);
    EXPECT_THAT(LevelsInScene(), testing::ElementsAre("menu", "prologue", "2-3"));
}

TEST_F(LevelProbeTest, StoresTheProgressThatLeadsToALevel) {
    // A reference, so the later reads see what StoreProgressFor writes.
    const PrefsStore& prefs = The<PrefsStore>();
    StoreProgressFor("2-3");
    // The stored number is the index in Levels, where 2-3 comes second.
    EXPECT_EQ(prefs.GetInt("00CharIntLastPlayedLevel"), 1);
    EXPECT_EQ(prefs.GetInt("00CharBoolPrologueCompleted"), 1);
    StoreProgressFor("prologue");
    EXPECT_EQ(prefs.GetInt("00CharBoolPrologueCompleted"), 0);
    EXPECT_THROW(StoreProgressFor("9-9"), std::runtime_error);
}

}  // namespace
