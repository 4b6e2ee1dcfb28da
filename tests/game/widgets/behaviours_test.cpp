/*
 * Shows small scenes written as YAML and checks how a fade, a looping move and the on-screen
 * joystick behave over time. The joystick tests watch both the place of the stick and the tilt
 * reported by the move event, because input has to change the two together.
 */
#include "engine/ui/ui_alpha_group.h"
#include "engine/ui/ui_push_button.h"
#include "game/world/controls/control_events.h"
#include "widgets_test.h"

using namespace engine;

namespace {

TEST_F(WidgetsTest, AGroupFadesInAfreshEachTimeItAppears) {
    Show("- {name: Hint, active: false, UiAlphaGroup: {}, AppearingCanvasGroupAnimation: {_canvasGroup: self}}");
    const UiAlphaGroup& group = ComponentOf<UiAlphaGroup>("Hint");
    // The second round hides the group at 0.75, so a fade that merely went on would not read 0
    // again.
    for (int round = 0; round < 2; ++round) {
        group.Object().SetActive(false);
        group.Object().SetActive(true);
        EXPECT_EQ(group.Alpha(), 0);
        RunFrames(9);
        EXPECT_NEAR(group.Alpha(), 0.75f, 1e-3f);
    }
    RunFrames(9);
    EXPECT_EQ(group.Alpha(), 1);
}

TEST_F(WidgetsTest, ARectSwingsFromWhereItIsUntilItsAnimationIsDestroyed) {
    Show(R"(
- {name: Arrow, at: [10, 0], UiRect: {}}
- {name: Swing, LoopRectAnimation: {targetRectTransform: Arrow, startPosition: [-99, 0], endPosition: [110, 0]}})");
    // A leg takes two seconds, so one second from 10 towards 110 gives 60. The start of -99 in the
    // data has no part in it: halfway from there would be 5.5.
    for (const float x : {60.0f, 110.0f, 60.0f, 10.0f, 60.0f}) {
        RunSeconds(1);
        EXPECT_NEAR(RectOf("Arrow").AnchoredPosition().x, x, 2);
    }
    ObjectNamed("Swing").DestroyNow();
    RunSeconds(1);
    EXPECT_NEAR(RectOf("Arrow").AnchoredPosition().x, 60, 2);
}

/// The shipped in-level display. The stick's radius is 80 pixels.
class FloatingJoystickTest : public WidgetsTest {
protected:
    FloatingJoystickTest() {
        ControlEvents::JoystickMoveEvent().AddListener([this](Vec2 tilt) { percent = glm::round(tilt * 100.0f); });
        Show("- {use: Prefabs/UI/GameScreen/GameScreen}");
    }
    static Vec2 Stick() { return glm::round(CenterOf("Joystick")); }

    const Vec2 home{120, 110};
    Vec2 percent{0};
};

TEST_F(FloatingJoystickTest, ComesUnderAPressAndGoesHomeWhileAnotherFingerJumps) {
    int jumps = 0;
    ComponentOf<UiPushButton>("JumpButton").onClick.AddListener([&jumps] { ++jumps; });
    Finger(Kind::Down, {300, 250});
    EXPECT_EQ(Stick(), Vec2(300, 250));
    EXPECT_EQ(percent, Vec2(0));
    Finger(Kind::Move, {340, 250});
    for (const Kind kind : {Kind::Down, Kind::Up}) Finger(kind, CenterOf("JumpButton"), 1);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(percent, Vec2(50, 0));
    Finger(Kind::Up, {900, 250});
    EXPECT_EQ(percent, Vec2(0));
    EXPECT_EQ(Stick(), home);
}

TEST_F(FloatingJoystickTest, TheLastFingerToLandSteersUntilTheAreaGoes) {
    Finger(Kind::Down, {350, 300});
    Finger(Kind::Down, {100, 300}, 1);
    // Finger 1 goes 40 pixels left, half the radius, and lifting finger 0 does not end its
    // steering.
    Finger(Kind::Move, {60, 300}, 1);
    Finger(Kind::Up, {360, 300});
    EXPECT_EQ(percent, Vec2(-50, 0));
    // Finger 1 is still down here, so hiding the area has to end the drag by itself.
    ObjectNamed("JoystickArea").SetActive(false);
    EXPECT_EQ(percent, Vec2(0));
    EXPECT_EQ(Stick(), home);
}

}  // namespace
