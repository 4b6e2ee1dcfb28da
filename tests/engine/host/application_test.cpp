/*
 * Suspends the application or takes its focus away, and checks what a component in the scene is
 * told and how often it runs. The fixture enters each test with the right arrow held and the tick
 * count at zero, so a released key and skipped updates both show.
 */
#include "engine/host/application.h"

#include "engine/core/clock.h"
#include "engine/input/input_state.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Counts steps and frames together, so an ordinary frame with one step adds 2.
struct Witness final : SceneComponent {
    void OnApplicationFocus(bool focused) override { notices.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnStep() override { ++ticks; }
    void OnFrame() override { ++ticks; }

    std::vector<std::string> notices;
    int ticks = 0;
};

class ApplicationTest : public EngineTest {
protected:
    ApplicationTest() {
        The<InputState>().QueueKey(Key::Right, true);
        RunFrames();
        witness.ticks = 0;
    }

    // Member initializers run before the constructor's body, so the witness is already in the
    // scene for that first frame.
    Witness& witness = The<Scene>().CreateObject("Witness").AddComponent<Witness>();
};

TEST_F(ApplicationTest, AnOverlayGetsTheFramesWhileOnlyRealTimeGoesOn) {
    const double gameTime = The<Clock>().Time();
    const double realTime = The<Clock>().RealTime();
    float overlaySeconds = 0;
    // The suspension is bound to this object's lifetime, so ending it stands in for a call to
    // Resume.
    std::optional<Tracked> overlay(std::in_place);
    The<Application>().Suspend({&*overlay, [&](float elapsed) { overlaySeconds += elapsed; }});
    RunSeconds(2);
    EXPECT_THAT(witness.notices, ElementsAre("blur", "pause"));
    EXPECT_EQ(witness.ticks, 0);
    EXPECT_EQ(The<Clock>().Time(), gameTime);
    EXPECT_NEAR(The<Clock>().RealTime(), realTime + 2, 1e-6);
    EXPECT_NEAR(overlaySeconds, 2, 1e-3);

    overlay.reset();  // even one that never calls Resume cannot leave the game stuck
    RunFrames();
    EXPECT_THAT(witness.notices, ElementsAre("blur", "pause", "focus", "resume"));
    // Two seconds would have been 120 steps, but the suspended time is not made up.
    EXPECT_EQ(witness.ticks, 2) << "one step and one frame: no catching up";
    EXPECT_EQ(The<InputState>().Axis("Horizontal"), 0);
}

TEST_F(ApplicationTest, LosingTheFocusReleasesTheKeysButPlayGoesOn) {
    The<Application>().SetWindowFocused(false);
    RunFrames(2);
    EXPECT_THAT(witness.notices, ElementsAre("blur"));
    // Two frames with a step each give 4 ticks: without the focus, play is not paused.
    EXPECT_EQ(witness.ticks, 4);
    EXPECT_EQ(The<InputState>().Axis("Horizontal"), 0);
}

}  // namespace
