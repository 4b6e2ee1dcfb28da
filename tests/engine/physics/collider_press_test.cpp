/*
 * Presses and releases a pointer over a collider and records what its listener hears. The camera
 * looks at (5, 0), so the middle of the screen lies on the circle, and a larger box without a
 * listener shares that place.
 */
#include "engine/input/input_state.h"
#include "engine/physics/collider_listeners.h"
#include "physics_test.h"

using namespace engine;

namespace {

struct PressListener final : SceneComponent, IColliderPressListener {
    void OnColliderPressed() override { heard += "down "; }
    void OnColliderReleased() override { heard += "up "; }

    std::string heard;
};

TEST_F(PhysicsTest, APressReachesTheColliderUnderItUnlessTheUiCoversIt) {
    Spawn("{at: [5, 0, -10], SceneCamera: {}}");
    Spawn("{at: [5, 0], BoxCollider2D: {size: [9, 9]}}");
    const auto& listener = Spawn("{at: [5, 0], CircleCollider2D: {}}").AddComponent<PressListener>();
    const auto drag = [this](Vec2 from, Vec2 to) {
        // Press and release get a frame each, so each is handled before the next arrives.
        The<InputState>().QueuePointer({0, PointerEvent::Kind::Down, from});
        RunFrames();
        The<InputState>().QueuePointer({0, PointerEvent::Kind::Up, to});
        RunFrames();
    };
    const Vec2 on(640, 360), off(700, 360);

    drag(off, on);
    EXPECT_EQ(listener.heard, "");
    drag(on, off);
    // The release goes to the collider that took the press, although the pointer has left it.
    EXPECT_EQ(listener.heard, "down up ");

    // The image now covers the middle of the screen and keeps the press from the circle.
    Spawn("{UiRect: {}, UiDrawRoot: {}, PointerHitTester: {}, children: [{UiRect: {}, UiImage: {}}]}");
    RunFrames();
    drag(on, on);
    EXPECT_EQ(listener.heard, "down up ");
}

}  // namespace
