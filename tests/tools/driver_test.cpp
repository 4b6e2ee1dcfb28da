/*
 * Controls a small interface by the text commands of the driver and checks its answers: the state
 * as JSON, the error messages and the number of frames a command took. Most tests start the scene
 * Desk, which shows one screen with an enabled button, a locked one and a popup that is inactive
 * until the first button is pressed. Asking for stats also starts a new count, so each figure
 * covers only the commands since the last time.
 */
#include "support/driver_test.h"

#include "engine/input/input_state.h"
#include "engine/scene/scene.h"
#include "game/world/controls/control_events.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class DriverCommandTest : public DriverTest {
protected:
    DriverCommandTest() {
        WriteAsset("Prefabs/UI/Popups/NotePopup", "{UiRect: {size: [10, 10]}, TextLabel: {text: <b>NOTE</b>}}");
        // LockedButton gives no size and so gets 100 by 100, as the state reports. The popup
        // starts inactive and is switched on by the click of OpenButton.
        WriteAsset("Prefabs/UI/MenuScreen/TestScreen", R"(
            UiRect: {size: [1280, 720]}
            children:
              - name: OpenButton
                at: [-100, 200]
                UiRect: {size: [200, 80]}
                UiImage: {}
                UiPushButton: {onClick: [NotePopup.Activate]}
                children: [{name: Label, TextLabel: {text: OPEN}}]
              - {name: LockedButton, at: [300, 0], UiRect: {}, UiImage: {}, UiPushButton: {interactable: false}}
              - {use: Prefabs/UI/Popups/NotePopup, active: false})");
        WriteAsset("Desk", R"(
            UiDrawRoot: {referenceSize: [1280, 720]}
            PointerHitTester: {}
            children: [{use: Prefabs/UI/MenuScreen/TestScreen}])");
    }
};

TEST_F(DriverCommandTest, ReportsAndTapsWhatThePlayerCanReach) {
    Start("Desk");
    // The state counts from the top left corner and the templates from the centre: (-100, 200) on
    // a screen of 1280 by 720 becomes x = 640 - 100 = 540 and y = 360 - 200 = 160. The inactive
    // popup is among the six objects, but its text is not listed.
    EXPECT_EQ(State(), Json::parse(R"({"ok": true, "time": 0.0167, "screens": ["TestScreen"], "popups": [], "ad": null,
        "levels": [], "slime": null, "buttons": [
        {"name": "OpenButton", "text": "OPEN", "x": 540, "y": 160, "w": 200, "h": 80, "enabled": true},
        {"name": "LockedButton", "text": "", "x": 940, "y": 360, "w": 100, "h": 100, "enabled": false}],
        "texts": ["OPEN"], "prefs": {}, "objects": 6})"));
    EXPECT_THAT(ErrorOf("tap LockedButton"), HasSubstr("within reach: OpenButton LockedButton (disabled)"));

    Run("tap OpenButton");
    EXPECT_EQ(State()["popups"], Json({"NotePopup"}));
    EXPECT_EQ(State()["texts"], Json({"OPEN", "<b>NOTE</b>"}));
}

TEST_F(DriverCommandTest, UntilStopsAtTheFrameThatMakesItTrueAndThenLags) {
    options.lag = 5;
    Start("Desk");
    EXPECT_THAT(ErrorOf("until popup == NotePopup 0.5"), HasSubstr("popup == NotePopup: it is none"));
    EXPECT_THAT(ErrorOf("until mode != Sticky 0"), HasSubstr("there is no slime"));
    // The first command gives up after 0.5 seconds, which is 30 frames at 60 a second, and the
    // second at once. A failed wait adds no lag, or there would be more.
    EXPECT_EQ(Run("stats")["frames"], 30);

    Run("finger 4 down 540 160 \n finger 4 up 540 160 \n until popup == NotePopup");
    // One frame brings up the popup, and the five of the lag follow.
    EXPECT_EQ(Run("stats")["frames"], 1 + 5);
    // Even a wait of 0 runs one frame, and 0.25 seconds are 15. The last condition is true from
    // the outset, so only its lag is added.
    EXPECT_EQ(Run("wait 0 \n wait 0.25 \n until screen != Other \n stats")["frames"], 1 + 15 + 5);
}

TEST_F(DriverCommandTest, TheStickHasAFingerOfItsOwnThatFindsItsWayBack) {
    Start("Desk");
    EXPECT_THAT(ErrorOf("stick 1 0"), HasSubstr("no joystick"));
    WriteAsset("Pad", R"(
        use: Desk
        children:
          - at: [-400, -200]
            UiRect: {size: [200, 200]}
            UiImage: {}
            JoyStick: {_joyStickBGImage: self, _joyStickImage: Knob}
            children: [{name: Knob, UiRect: {}, UiImage: {}}])");
    // Twice the reference size, so the stick must find the pad and its reach in screen pixels and
    // not in those of the layout.
    options.screenWidth = 2560;
    options.screenHeight = 1440;
    Start("Pad");
    Vec2 tilt;
    ControlEvents::JoystickMoveEvent().AddListener([&](Vec2 moved) { tilt = moved; });

    // The tap has to use another finger, or it would let go of the stick; the tilt is still there
    // afterwards.
    Run("stick 0.5 -0.25 \n tap OpenButton");
    EXPECT_EQ(tilt, Vec2(0.5f, -0.25f));
    EXPECT_EQ(State()["popups"], Json({"NotePopup"}));
    // Lifts every finger behind the driver's back. The next stick command has to put its own down
    // again and not merely move it.
    The<InputState>().QueueReleaseAll();
    Run("wait 0 \n stick 0 1 \n wait 0");
    EXPECT_EQ(tilt, Vec2(0, 1));
    Run("stick off \n wait 0");
    EXPECT_EQ(tilt, Vec2(0));
}

TEST_F(DriverCommandTest, ABadCommandSaysWhatIsWrongAndDoesNothing) {
    Start("Desk");
    // Each command with a part of its complaint, which names the bad word or lists what is
    // allowed. nan is refused too, although it can be parsed as a number.
    const std::pair<const char*, const char*> cases[] = {{"jump", "unknown command 'jump'"},
                                                         {"wait", "SECONDS is missing (usage: wait SECONDS)"},
                                                         {"wait -1", "not '-1'"},
                                                         {"wait nan", "not 'nan'"},
                                                         {"wait 1s", "not '1s'"},
                                                         {"wait 1 2", "'2' is too much"},
                                                         {"until z > 1", "FIELD must be one of"},
                                                         {"until screen > Menu", "OP must be one of == !=,"},
                                                         {"until mode == sticky", "Normal Sticky Slippery"},
                                                         {"until grounded == 1", "true false"},
                                                         {"key down right now", "'now' is too much"},
                                                         {"finger -1 down 0 0", "ID must be"},
                                                         {"finger 1 up 0 0", "finger 1 is not down"},
                                                         {"hurt 5", "there is no slime"},
                                                         {"shot /no/such/folder/a.png", "/no/such/folder/a.png"}};
    for (const auto& [command, complaint] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(complaint)) << command;
    // The one frame belongs to this wait, so none of the commands above ran any. The key command
    // was refused as a whole, so no key is held either.
    EXPECT_EQ(Run("wait 0 \n stats")["frames"], 1);
    EXPECT_EQ(The<InputState>().Axis("Horizontal"), 0);
}

TEST_F(DriverCommandTest, AScriptEndsAtItsFirstFailureAndAConversationGoesOn) {
    Start("Desk");
    for (const auto& [onFailure, stoppedAt, answerCount] :
         {std::tuple(Driver::OnFailure::Stop, 4, 2), std::tuple(Driver::OnFailure::GoOn, 0, 3)}) {
        std::istringstream commands("# a comment\n\nwait 0 # another\r\nnot\xff-utf8\nwait 0");
        std::ostringstream answers;
        EXPECT_EQ(driver->ExecuteAll(commands, answers, onFailure), stoppedAt);
        EXPECT_THAT(answers.str(), testing::StartsWith("{\"ok\":true}\n{\"ok\":false,\"error\":"));
        EXPECT_EQ(std::ranges::count(answers.str(), '\n'), answerCount);
    }
}

TEST_F(DriverCommandTest, PrefsAreStoredByKindBeforeTheStart) {
    // Whole numbers are stored as numbers and anything else as text, 1.5 included. Only the first
    // = divides the name from the value, so skins keeps "a,b=c".
    options.prefs = {"coins=-12", "skins=a,b=c", "half=1.5", "empty="};
    Start("Desk");
    // The second start is given no prefs, so what the state shows was stored by the first.
    options.prefs = {};
    Start("Desk");
    EXPECT_EQ(State()["prefs"].dump(), R"({"coins":-12,"empty":"","half":"1.5","skins":"a,b=c"})");

    // No = at all, no name, and 2 to the power of 32, which is too large for a 32-bit number.
    for (const char* bad : {"coins", "=1", "coins=4294967296"}) {
        options.prefs = {bad};
        EXPECT_THROW(Start("Desk"), UsageError) << bad;
    }
}

TEST_F(DriverCommandTest, AFaultyFirstSceneFailsTheStart) {
    WriteAsset("Scenes/Start", "Nonsense: {}");
    EXPECT_THROW(Start(), std::runtime_error);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Start.yaml:1")));
}

TEST_F(DriverCommandTest, StatsCountTheAllocationsOfFrames) {
    struct Hoarder final : SceneComponent {
        // Two allocations in every frame; the assignment frees the two of the frame before.
        void OnFrame() override { hoard = {std::make_unique<int>(), std::make_unique<int>()}; }
        std::array<std::unique_ptr<int>, 2> hoard;
    };
    Start("Desk");
    // A frame of the idle scene allocates nothing in the median, so the 2 below is due to Hoarder
    // alone.
    EXPECT_EQ(Run("wait 1 \n stats")["allocations_median"], 0);
    The<Scene>().CreateObject("Hoarder").AddComponent<Hoarder>();
    EXPECT_EQ(Run("wait 1 \n stats")["allocations_median"], 2);
}

}  // namespace
