/*
 * Checks what the joystick signals to the game and where its parts are drawn while a finger
 * presses, drags and lets go. The fixture records the three control events in one list, so the
 * tests compare order as well as content. Build must come before any touch, and a touch takes
 * effect through the input queue in the frame that follows it.
 */
#include "engine/ui/ui_rect.h"
#include "game/startup/game_config.h"
#include "game/world/controls/control_events.h"
#include "game/world/controls/joystick_area.h"
#include "support/engine_test.h"

using namespace engine;
using enum PointerEvent::Kind;
using testing::ElementsAre;

namespace {

/// On a screen of two units to a pixel, a joystick with its centre at pixel (200, 150) and a radius of 100 pixels.
class JoystickTest : public EngineTest {
protected:
    JoystickTest() : EngineTest(GameConfig()) {
        ControlEvents::JoystickPointerDownEvent().AddListener([this] { heard.push_back("down"); });
        ControlEvents::JoystickPointerUpEvent().AddListener([this] { heard.push_back("up"); });
        ControlEvents::JoystickMoveEvent().AddListener([this](Vec2 stick) {
            // Hundredths rounded to whole numbers make exact text: (0.6, 0.8) is recorded as "60
            // 80".
            heard.push_back(fmt::format("{} {}", std::lround(stick.x * 100), std::lround(stick.y * 100)));
        });
    }

    void Build(bool floating) {
        Spawn(std::string(R"(
UiDrawRoot: {referenceSize: [2560, 1440]}
PointerHitTester: {}
children:
  - name: Stick
    at: [-880, -420]
    UiRect: {size: [400, 400]}
    UiImage: {}
    JoyStick: {_joyStickBGImage: self, _joyStickImage: Knob}
    children: [{name: Knob, UiRect: {}, UiImage: {}}]
JoystickArea: {_joystick: Stick, _enableJoystickMoving: )") +
              (floating ? "true}" : "false}"));
        // A frame passes before the first touch so that the new elements are in place on the
        // screen.
        RunFrames();
    }

    void Finger(PointerEvent::Kind kind, float x, float y) {
        The<InputState>().QueuePointer({0, kind, {x, y}});
        RunFrames();
    }
    static Vec2 Centre(std::string_view name) { return glm::round(ComponentOf<UiRect>(name).ScreenBounds().Center()); }

    std::vector<std::string> heard;
};

TEST_F(JoystickTest, FollowsAFingerUpToItsRim) {
    Build(false);
    Finger(Down, 250, 150);
    // The finger is (300, 400) from the centre, a distance of 500. Cut to the radius of 100 this
    // is (60, 80), so the knob stops at (260, 230).
    Finger(Move, 500, 550);
    EXPECT_EQ(Centre("Knob"), Vec2(260, 230));
    Finger(Up, 500, 550);
    EXPECT_EQ(Centre("Knob"), Vec2(200, 150));
    EXPECT_THAT(heard, ElementsAre("down", "50 0", "60 80", "0 0", "up"));
}

TEST_F(JoystickTest, ALockedOneLetsGoAtOnce) {
    Build(false);
    ComponentOf<JoyStick>("Stick").LockJoystick(true);
    Finger(Down, 250, 150);
    EXPECT_THAT(heard, ElementsAre("down", "0 0", "up"));
}

TEST_F(JoystickTest, LetsGoWhenItIsHiddenOrDestroyedWhileHeld) {
    Build(false);
    SceneObject& stick = ObjectNamed("Stick");
    Finger(Down, 250, 150);
    stick.SetActive(false);
    // No frame has run since the stick was hidden, so the release has to be sent within SetActive
    // itself.
    EXPECT_THAT(heard, ElementsAre("down", "50 0", "0 0", "up"));
    // Lifts the finger while the stick is hidden, so that the second half starts with a new press.
    Finger(Up, 250, 150);
    stick.SetActive(true);
    RunFrames();

    heard.clear();
    Finger(Down, 250, 150);
    stick.Parent()->Destroy();
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("down", "50 0", "0 0", "up"));
}

TEST_F(JoystickTest, AFloatingOneComesToATouchOnItsHalfAndGoesHomeWhereverThatEnds) {
    Build(true);
    // x = 900 lies on the right half of a screen 1280 wide, so the whole gesture has to go
    // unheard.
    Finger(Down, 900, 400);
    Finger(Move, 910, 400);
    Finger(Up, 910, 400);
    EXPECT_TRUE(heard.empty());

    Finger(Down, 490, 400);
    Finger(Move, 500, 400);
    // The stick is centred on where the finger is after the move, not on the press at 490, which
    // is why the first direction is "0 0".
    EXPECT_EQ(Centre("Stick"), Vec2(500, 400));
    Finger(Move, 630, 400);
    // Crossing to the other half adds no direction of its own: the record goes from "100 0"
    // straight to the release.
    Finger(Move, 900, 600);
    Finger(Up, 900, 600);
    EXPECT_EQ(Centre("Stick"), Vec2(200, 150));
    EXPECT_THAT(heard, ElementsAre("down", "0 0", "100 0", "0 0", "up"));
}

}  // namespace
