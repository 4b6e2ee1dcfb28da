/*
 * Lets a smoothed camera follow a target and compares the places it reaches after a number of
 * steps. Covering half the remaining way in a step makes the expected values easy to work out by
 * hand. Further tests cover borders, perspective, resets, zoom and parallax layers.
 */
#include "engine/render/scene_camera.h"
#include "game/startup/game_config.h"
#include "game/world/camera/smooth_camera_2d.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() : EngineTest(GameConfig()) {}

    /// Its view is 32 by 18, and it covers half the way in a step.
    SceneObject& camera =
        Spawn("{at: [0, 0, -10], SceneCamera: {}, SmoothCamera2D: {_offset: [0, 2, -10], _sensivity: 30}}");
    SmoothCamera2D& follower = *camera.GetComponent<SmoothCamera2D>();
    SceneObject& target = Spawn("at: [8, 0]");
};

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f;
}

TEST_F(CameraTest, EasesTowardsItsTargetWhileThatLives) {
    follower.SetTarget(&target);
    // The goal is the target plus the offset, (8, 2): one step gives (4, 1) and the next (6, 1.5).
    RunFrames(2);
    EXPECT_THAT(camera.Position(), IsAt(6, 1.5));

    target.DestroyNow();
    RunFrames(2);
    EXPECT_THAT(camera.Position(), IsAt(6, 1.5));
}

// Half the view is 16 by 9. A right border of 20 stops the centre at 20 - 16 = 4, and a bottom of
// -2 stops it at -2 + 9 = 7; swapped borders give the same. Where borders are closer together than
// the view, as -10 and 14 are, their middle, 2, is taken.
TEST_F(CameraTest, KeepsTheViewInsideTheBordersOrCentredOnThem) {
    const struct {
        SmoothCamera2D::RestrictionBorder border;
        Vec2 centre;
    } cases[] = {
        {{-100, 20, -2, 50}, {4, 7}},
        {{20, -100, 50, -2}, {4, 7}},
        {{-10, 14, -100, 5}, {2, -4}},
        {{0, 100, 20, 30}, {16, 25}},
    };
    const auto shared = std::make_shared<SmoothCamera2D::RestrictionBorder>();
    follower.SetRestrictBorders(shared);
    follower.SetTarget(&target);
    for (const auto& [border, centre] : cases) {
        *shared = border;
        // The extra frame checks that the camera rests there once it has arrived.
        for (int frames : {30, 1}) {
            RunFrames(frames);
            EXPECT_THAT(camera.Position(), IsAt(centre.x, centre.y));
        }
    }
}

TEST_F(CameraTest, APerspectiveViewIsMeasuredAtTheTargetsDepth) {
    follower.GetCamera()->orthographic = false;
    follower.GetCamera()->fieldOfView = 90;
    follower.SetTarget(&target, -100, 100, 0, 100);
    EXPECT_EQ(camera.Position(), Vec3(8, 0, -10));
    RunFrames();
    // At 90 degrees and a depth of 10 half the view is 10 high, so a bottom border of 0 keeps the
    // centre at 10.
    EXPECT_THAT(camera.Position(), IsAt(8, 10));
}

TEST_F(CameraTest, ResetsAndZooms) {
    follower.SetTarget(&target);
    follower.ResetWithRestriction({50, -3, 7});
    EXPECT_EQ(camera.Position(), Vec3(10, -3, -10));
    EXPECT_EQ(follower.GetTarget(), &target);

    follower.ResetFollowing();
    follower.SetOrtographicSize(5, 1);
    RunSeconds(0.5);
    // On its way from 9 to 5 the zoom has covered three quarters in half its time, so it slows
    // towards the end.
    EXPECT_NEAR(follower.GetCamera()->orthographicSize, 6, 0.1);
    EXPECT_EQ(camera.Position(), Vec3(0, 0, -10));
}

TEST_F(CameraTest, ParallaxShiftsEachLayerAgainstTheCamera) {
    Spawn(R"(
children:
  - {name: Far}
  - {name: Near, at: [0, 3]}
  - {name: Given}
ParallaxEffect:
  - {backgrounds: [Far, Near], smoothing: 30}
  - {backgrounds: [Given], parallaxScales: [-0.75], smoothing: 600}
)");
    RunFrames();
    camera.SetPosition(Vec2(8, 5));
    RunFrames(3);
    EXPECT_THAT(ObjectNamed("Far").Position(), IsAt(-2, 0));
    EXPECT_THAT(ObjectNamed("Near").Position(), IsAt(-4, 3));
    // -8 times the scale of -0.75 gives 6; the camera's move in y shifts no layer.
    EXPECT_THAT(ObjectNamed("Given").Position(), IsAt(6, 0));
}

}  // namespace
