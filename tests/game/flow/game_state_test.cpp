/*
 * Plays the whole game through scripts of taps, keys and waits, and compares what it reports:
 * screens, levels, popups, texts and stored prefs. The levels are short lanes, which a test may
 * overwrite before it starts the game. A second Start within a test begins the game anew on the
 * same data folder, which shows what was remembered. Where the reported state says too little, a
 * test looks at the scene's objects themselves.
 */
#include "engine/assets/scene_loader.h"
#include "engine/host/application.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"
#include "game/flow/flow_test.h"
#include "game/flow/popups/levels_popup.h"
#include "game/flow/reported_events.h"
#include "game/services/ad_manager.h"

namespace {

using engine::The;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using GameFlow = FlowTest;

TEST_F(GameFlow, AFreshStartLeadsThroughThePrologueToTheLevelsAndIsRemembered) {
    Start();
    Run("until screen == MenuScreen\nwait 0.2\ntap PlayButton");
    EXPECT_TRUE(Shows("LEVEL - PROLOGUE"));
    Run("until screen == GameScreen\nwait 0.1");
    EXPECT_THAT(Listed("levels"), ElementsAre("prologue"));
    // ErrorOf gives the message of a command that fails, so a text here means that the prologue
    // cannot be skipped.
    EXPECT_NE(ErrorOf("tap SkipButton"), "");

    Run("key down right\nuntil screen == PreLevelScreen");
    EXPECT_TRUE(Shows("LEVEL 1-1"));
    EXPECT_EQ(Pref("CharIntCoins"), 1);
    Run("until screen == FinishScreen\nkey up right\nwait 1");
    for (const char* text : {"1-1", "SECRETS 1/1", "+100XP", "+50", "+1", "SECRET FOUND (1/1)"}) {
        EXPECT_TRUE(Shows(text)) << text;
    }
    // The prologue left 1 coin, so the lane 1-1 and its finish brought 51.
    EXPECT_EQ(Pref("CharIntCoins"), 52);
    EXPECT_EQ(Pref("CharIntLastPlayedLevel"), 0);

    Run("tap ClaimButton");
    // Levels are counted from 0, with 1-1 as the first. Claiming alone leaves the highest level at
    // 0; it becomes 1 when 1-2 is entered.
    EXPECT_EQ(Pref("CharIntMaxPlayedLevel"), 0);
    Run("until screen == GameScreen");
    EXPECT_THAT(Listed("levels"), ElementsAre("1-2"));

    Start();
    Run("until screen == MenuScreen\nwait 0.2");
    EXPECT_TRUE(Shows("52"));
    Run("tap LevelsButton\nwait 0.5");
    EXPECT_TRUE(Shows("SECRETS\n1/1"));
    const Json buttons = State()["buttons"];
    std::vector<bool> open;
    for (const Json& button : buttons) {
        if (button["name"] == "LevelButton") open.push_back(button["enabled"]);
    }
    // Keeps the first four level buttons: 1-1 and 1-2 are open, the next two still locked.
    open.resize(4);
    EXPECT_THAT(open, ElementsAre(true, true, false, false));
    Run("tap LevelButton\nuntil screen == GameScreen");
    EXPECT_THAT(Listed("levels"), ElementsAre("1-1"));
    // Going back to 1-1 must not lower the highest level reached, which is 1-2 with index 1.
    EXPECT_EQ(Pref("CharIntMaxPlayedLevel"), 1);
}

TEST_F(GameFlow, DeathRestartsTheLevelAfterFiveSecondsWithAnInterstitial) {
    dataFolder.Write("remote-settings.json", R"({"inter_timer": 0})");
    StartIn("1-2");
    Run("hurt 70");
    // The bar's fill is the share of health left: 100 - 70 = 30 of 100, or 0.3.
    EXPECT_FLOAT_EQ(
        The<engine::Scene>().FindObject("Health")->FindChild("Fill")->GetComponent<engine::UiImage>()->FillAmount(),
        0.3f);
    // 4.8 seconds fall just short of the five and 4.8 + 0.4 = 5.2 just past them, so the two
    // checks enclose the moment of the restart.
    Run("hurt 30\nwait 4.8");
    EXPECT_THAT(Listed("screens"), IsEmpty());
    Run("wait 0.4");
    EXPECT_EQ(State()["ad"], "interstitial");
    Run("tap CloseAdButton\nuntil health == 100");
    EXPECT_THAT(Listed("levels"), ElementsAre("1-2"));
}

TEST_F(GameFlow, OnlyTheLastRequestedStepOfTheFlowHappens) {
    StartIn("1-1");
    // Two requests in a row must end in one loaded level, not in two copies of it.
    Run("tap PauseButton\nwait 0.4\ntap RestartButton\ntap RestartButton\nwait 3");
    EXPECT_THAT(Listed("levels"), ElementsAre("1-1"));

    // Each round leaves a restart pending, by death or by button, and then asks for the menu. The
    // 8 seconds outlast the five that a death takes, so a restart that was not dropped would show
    // in the screens or levels.
    for (const char* pending : {"hurt 100", "tap RestartButton"}) {
        Run(fmt::format("tap PauseButton\nwait 0.4\n{}\ntap ExitButton\nwait 8", pending));
        EXPECT_THAT(Listed("screens"), ElementsAre("MenuScreen")) << pending;
        EXPECT_THAT(Listed("levels"), ElementsAre("menu")) << pending;
        Run("tap PlayButton\nuntil screen == GameScreen\nwait 0.1");
    }

    // Dying once the level is finished must not restart it: after 8 seconds the finish screen is
    // still there.
    Run("key down right\nuntil screen == FinishScreen\nhurt 100\nwait 8");
    EXPECT_THAT(Listed("screens"), ElementsAre("FinishScreen"));
}

TEST_F(GameFlow, ALevelThatIsLeftHasNoEffectOnTheMenu) {
    // The dialog stands where the menu's slime will, and the player's slime falls far below.
    WriteAsset("Levels/1-1", R"(
LevelDef: {_finishListener: Finish}
children:
  - {use: Pieces/SpawnPoint, at: [40, -40]}
  - {use: Pieces/Dialog, _messages: [Boo]}
  - {use: Pieces/Finish, at: [10, 0]})");
    StartIn("1-1");
    Run("tap PauseButton\nwait 0.4\ntap ExitButton\nwait 0.5");
    EXPECT_THAT(Listed("popups"), IsEmpty());
    const engine::Vec3 afterTheLevel = engine::SceneCamera::Main()->Object().Position();

    // Without a level the second start leads to the menu instead of straight into 1-1.
    options.level = {};
    Start();
    Run("until screen == MenuScreen");
    // The menu reached from the level must be framed like one that no level came before. Anything
    // left of the level that still moved the camera would make the positions differ.
    EXPECT_EQ(afterTheLevel, engine::SceneCamera::Main()->Object().Position());
}

TEST_F(GameFlow, TheLevelMapPutsEachLevelInTheRowOfItsChapter) {
    // The level named 1-2 says that it is number 9 of chapter 2, so the map comes out right only
    // if it goes by the level's definition and not by its name.
    WriteLevel("1-2", 2, 9);
    Start();
    Run("until screen == MenuScreen\nwait 0.2\ntap LevelsButton\nwait 0.5");
    const auto numbersInRow = [](int row) {
        // The rows are the odd children: row 0 is child 1 and row 1 is child 3. The labels that
        // count secrets are left out, and the rest are joined into one string.
        const auto& rows = The<engine::Scene>().Find<LevelsPopupView>()->ContentParent->Children();
        std::string numbers;
        for (const auto* label : rows.at(2 * row + 1)->GetComponentsInChildren<engine::TextLabel>()) {
            if (!label->Text().starts_with("SECRETS")) numbers += label->Text();
        }
        return numbers;
    };
    EXPECT_TRUE(Shows("CHAPTER 1"));
    EXPECT_EQ(numbersInRow(0), "13");
    // The 9 stands before 1, 2 and 3, so the levels of a row are not sorted by their numbers.
    EXPECT_EQ(numbersInRow(1), "9123");
}

TEST_F(GameFlow, EachMilestoneIsReported) {
    WriteLevel("1-1", 1, 1, "[{use: Pieces/Hint, TutorialTrigger: {TutorialName: StickyVoruz}}]");
    Start();
    Run("until screen == MenuScreen\nwait 0.2\ntap PlayButton\nkey down right\nuntil screen == FinishScreen 20");
    Run("key up right\nwait 1\ntap ClaimButton\nuntil screen == GameScreen\nwait 0.1");
    // The ad must run for its 5 seconds before it is closed. Closed after 1 second, it gives no
    // skip, as a test further down checks.
    Run("tap SkipButton\nwait 5.1\ntap CloseAdButton\nwait 0.1");
    EXPECT_THAT(ReportedEvents(dataFolder),
                ElementsAre("app_open", "StartPrologue", "PrologueFinished", "StartTutorial_StickyVoruz",
                            "LevelFinished_1_1", "SkipRewarded"));
}

TEST_F(GameFlow, AStoredLevelOutsideTheListPlaysTheFirst) {
    // A negative index, one past the end and the largest 32-bit int, to which nothing can be added
    // without overflow. Each falls back to index 0, which is stored in place of the bad value.
    for (const char* stored : {"-3", "18", "2147483647"}) {
        // The prologue is marked as completed, because the play button would otherwise lead there
        // first.
        options.prefs = {"00CharBoolPrologueCompleted=1", std::string("00CharIntLastPlayedLevel=") + stored};
        Start();
        Run("until screen == MenuScreen\nwait 0.2\ntap PlayButton\nuntil screen == GameScreen");
        EXPECT_THAT(Listed("levels"), ElementsAre("1-1")) << stored;
        EXPECT_EQ(Pref("CharIntLastPlayedLevel"), 0) << stored;
    }
}

TEST_F(GameFlow, ASkipIsPaidByAWholeAdAndWrapsAfterTheLastLevel) {
    StartIn("6-3");
    Run("tap SkipButton\nwait 1\ntap CloseAdButton\nwait 3");
    EXPECT_THAT(Listed("levels"), ElementsAre("6-3"));

    // This time the ad runs to its end, and the skip from the last level leads round to the first.
    Run("tap SkipButton\nwait 5.1\ntap CloseAdButton\nuntil screen == PreLevelScreen\nuntil screen == GameScreen");
    EXPECT_THAT(Listed("levels"), ElementsAre("1-1"));
    EXPECT_TRUE(State()["ad"].is_null());

    // The display has gone by the time this reward comes.
    Run("wait 1\ntap SkipButton\nhurt 100\nwait 5.1\ntap CloseAdButton\nuntil screen == GameScreen");
    EXPECT_THAT(Listed("levels"), ElementsAre("1-2"));

    Run("wait 1");
    // With the ad manager gone nothing can show an ad; the tap must leave the player where he is.
    AdManager::Instance()->DestroyComponentNow();
    Run("tap SkipButton\nwait 1");
    EXPECT_THAT(Listed("screens"), ElementsAre("GameScreen"));
}

TEST_F(GameFlow, HintsComeWithTheirTriggersAndGoWhenFollowed) {
    WriteLevel("1-1", 1, 1, R"([{use: Pieces/Hint, TutorialTrigger: {TutorialName: Prologue}},
                                {use: Pieces/Hint, TutorialTrigger: {TutorialName: SlipperyVoruz}},
                                {use: Pieces/Hint, at: [4, 0], TutorialTrigger: {TutorialName: StickyVoruz}}])");
    // Names the hints on show in the order of this list, not in that of their triggers: the first
    // and the last together read "JoystickSlippery".
    const auto hints = [] {
        std::string shown;
        for (const std::string name : {"Joystick", "Sticky", "Slippery"}) {
            if (The<engine::Scene>().FindObject(name + "Tutorial")->IsActiveSelf()) shown += name;
        }
        return shown;
    };
    StartIn("1-1");
    Run("wait 0.2");
    EXPECT_EQ(hints(), "JoystickSlippery");
    // Using the stick follows the joystick hint, and the trigger at 4 puts the sticky hint in
    // place of the slippery one.
    Run("stick 1 0\nuntil x > 4\nstick off");
    EXPECT_EQ(hints(), "Sticky");
    // Three taps lead once round the modes and back to Normal. The first already dismisses the
    // hint, and the others must not bring one back.
    for (const auto& [mode, label] : {std::pair("Sticky", "STICKY"), {"Slippery", "SLIPPERY"}, {"Normal", "NORMAL"}}) {
        Run("tap ModeButton");
        EXPECT_EQ(State()["slime"]["mode"], mode);
        EXPECT_TRUE(Shows(label));
        EXPECT_EQ(hints(), "");
    }
    Run("wait 0.5\ntap JumpButton\nuntil y > 3");
}

TEST_F(GameFlow, TheRateButtonOpensTheStorePageAndASceneReloadStartsAfresh) {
    Start();
    Run("until screen == MenuScreen\nwait 0.2\ntap SettingsButton\nwait 0.4\ntap RateUsButton");
    EXPECT_THAT(The<engine::Application>().OpenedLinks(), ElementsAre(HasSubstr("android")));
    EXPECT_THAT(Listed("popups"), ElementsAre("SettingsPopup"));

    Run("tap CloseButton\nwait 0.4\ntap PlayButton");
    // The scene is loaded again while the step that the play button asked for is still under way.
    // Three seconds later the menu must be there and not a level.
    The<engine::SceneLoader>().LoadScene(1);
    Run("wait 3");
    EXPECT_THAT(Listed("levels"), ElementsAre("menu"));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("SceneStartEvent"), HasSubstr("TopNotificationEvent")));
}

}  // namespace
