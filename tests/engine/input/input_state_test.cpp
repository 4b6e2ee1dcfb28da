/*
 * Queues key and pointer reports and checks what the input state shows once a frame begins.
 * Reports wait in a queue until BeginFrame, which then settles the axes, buttons, touches and
 * pointer events for that frame. The tests call it directly or through NextTouches, and no window
 * or device is involved.
 */
#include "engine/input/input_state.h"

#include <gmock/gmock.h>

using namespace engine;
using enum PointerEvent::Kind;
using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class InputStateTest : public testing::Test {
protected:
    /// Begins a frame and gives its touches.
    std::vector<std::pair<PointerId, TouchPhase>> NextTouches() {
        input.BeginFrame();
        std::vector<std::pair<PointerId, TouchPhase>> touches;
        for (const Touch& touch : input.Touches()) touches.emplace_back(touch.pointer, touch.phase);
        return touches;
    }
    // Reads the current frame without beginning one, so it belongs after NextTouches.
    std::vector<PointerEvent::Kind> EventKinds() const {
        std::vector<PointerEvent::Kind> kinds;
        for (const PointerEvent& event : input.PointerEvents()) kinds.push_back(event.kind);
        return kinds;
    }

    InputState input;
};

TEST_F(InputStateTest, AxesCombineArrowsAndLettersFromTheNextFrameOn) {
    for (const Key key : {Key::Right, Key::D, Key::S}) input.QueueKey(key, true);
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    input.BeginFrame();
    // Right and D are both held, yet the axis stays at 1 and does not add up to 2.
    EXPECT_EQ(input.Axis("Horizontal"), 1);
    EXPECT_EQ(input.Axis("Vertical"), -1);

    input.QueueKey(Key::Right, false);
    input.QueueKey(Key::Up, true);
    input.BeginFrame();
    // D is still held, so releasing Right changes nothing. On the other axis S and Up cancel out.
    EXPECT_EQ(input.Axis("Horizontal"), 1);
    EXPECT_EQ(input.Axis("Vertical"), 0);
    // Axis names are case-sensitive, and an unknown one throws.
    EXPECT_THROW(input.Axis("horizontal"), std::invalid_argument);
}

TEST_F(InputStateTest, APressBetweenTwoFramesIsSeenForOneFrame) {
    // The press and the release both arrive before a frame has begun. If the state just followed
    // the last report, the tap would be lost.
    for (const bool down : {true, false}) {
        input.QueueKey(Key::Space, down);
        input.QueueKey(Key::Left, down);
        input.QueuePointer({3, down ? Down : Up, {5, 6}});
    }
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(3, Began)));
    // The event list has both reports at once, while the touch and the keys hold back their
    // release until the next frame.
    EXPECT_THAT(EventKinds(), ElementsAre(Down, Up));
    EXPECT_TRUE(input.ButtonPressed("Jump") && input.PointerHeld());
    EXPECT_EQ(input.Axis("Horizontal"), -1);

    EXPECT_THAT(NextTouches(), ElementsAre(Pair(3, Ended)));
    EXPECT_FALSE(input.ButtonPressed("Jump") || input.PointerHeld());
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_THAT(NextTouches(), IsEmpty());
}

TEST_F(InputStateTest, FingersAndTheHeldMouseGoThroughTheirPhases) {
    // A mouse that moves with no button down is a pointer event but not a touch.
    input.QueuePointer({kMousePointer, Move, {1, 1}});
    input.QueuePointer({7, Down, {2, 2}});
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(7, Began)));
    EXPECT_THAT(EventKinds(), ElementsAre(Move, Down));

    input.QueuePointer({kMousePointer, Down, {1, 1}});
    input.QueuePointer({7, Move, {3, 4}});
    // Touches are listed in the order they began, so the finger stays ahead of the mouse.
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(7, Moved), Pair(kMousePointer, Began)));
    EXPECT_EQ(input.PointerPosition(), Vec2(3, 4));

    input.QueuePointer({7, Up, {3, 4}});
    input.QueuePointer({7, Down, {9, 9}});
    // One pointer can appear twice in a frame: the old touch ends in its place, and the new one
    // with the same id joins at the end.
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(7, Ended), Pair(kMousePointer, Stationary), Pair(7, Began)));
}

TEST_F(InputStateTest, ReleasingAllCancelsOnceAndIgnoresTheDevicesLateReports) {
    input.QueueKey(Key::Right, true);
    input.QueuePointer({1, Down, {2, 2}});
    input.BeginFrame();

    input.QueueReleaseAll();
    // The device still reports the finger after the release. These two must not add a second
    // ending to the canceled touch.
    input.QueuePointer({1, Move, {4, 4}});
    input.QueuePointer({1, Up, {4, 4}});
    EXPECT_THAT(NextTouches(), ElementsAre(Pair(1, Canceled)));
    EXPECT_THAT(EventKinds(), ElementsAre(Cancel));
    EXPECT_EQ(input.Axis("Horizontal"), 0);
}

}  // namespace
