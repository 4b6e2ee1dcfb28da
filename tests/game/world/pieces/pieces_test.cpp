/*
 * Checks single pieces in a bare engine by spawning them from YAML, running a known stretch of
 * time and reading the scene. The button and the lever switch a lamp, so their reports show as its
 * state. Setting the lamp by hand in between reveals whether another report follows.
 */
#include <fmt/core.h>

#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "game/startup/game_config.h"
#include "game/world/pieces/moving_platform.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class PiecesTest : public EngineTest {
protected:
    PiecesTest() : EngineTest(GameConfig()) {}

    /// Spawns the piece beside a "Lamp" for its events to switch, and something that touches it.
    void SpawnWithLamp(const std::string& piece) {
        Spawn("children: [{name: Lamp, active: false}, {name: Touch, layer: Player, CircleCollider2D: {}}, " + piece +
              "]");
    }
    static bool Lit() { return ObjectNamed("Lamp").IsActiveSelf(); }
    static int RootCount() { return static_cast<int>(The<Scene>().Roots().size()); }
};

TEST_F(PiecesTest, AButtonReportsEachChangeOnceAndMayStayDown) {
    for (const bool stays : {false, true}) {
        // A fresh engine drops the objects of the last pass, which would otherwise leave two lamps
        // of one name.
        Restart();
        SpawnWithLamp(fmt::format(
            "{{use: Pieces/Button, _stayPressed: {}, _onPressed: [Lamp.Activate], _onReleased: [Lamp.Deactivate]}}",
            stays));
        RunFrames();
        EXPECT_TRUE(Lit());
        ObjectNamed("Touch").SetActive(false);
        RunFrames();
        EXPECT_EQ(Lit(), stays);

        // With the lamp dark again, a second touch relights it only if the button had come up in
        // between.
        ObjectNamed("Lamp").SetActive(false);
        ObjectNamed("Touch").SetActive(true);
        RunFrames();
        EXPECT_EQ(Lit(), !stays);
        ObjectNamed("Lamp").SetActive(false);
        RunFrames();
        EXPECT_FALSE(Lit());
    }
}

TEST_F(PiecesTest, ALeverThatIsHeldFlipsAfterEachCooldown) {
    SpawnWithLamp(
        "{use: Pieces/Lever, _activationCooldown: 1, _onActivated: [Lamp.Activate], _onDeactivated: "
        "[Lamp.Deactivate]}");
    // Samples fall at 0.45, 0.9, 1.35, 1.8 and 2.25 s; flips near 0, 1 and 2 s give on, on, off,
    // off, on.
    for (const bool lit : {true, true, false, false, true}) {
        RunSeconds(0.45);
        EXPECT_EQ(Lit(), lit);
    }
}

class MovingPlatformTest : public PiecesTest {
protected:
    float XAfter(double seconds) {
        RunSeconds(seconds);
        return platform.Object().Position().x;
    }

    MovingPlatform& platform = *Spawn(R"(
        at: [2, 0]
        MovingPlatform: {_targetPosition: [6, 0], _startDelay: 0.5, _moveDuration: 2, _delayBetweenMoves: 1})")
                                    .GetComponent<MovingPlatform>();
};

TEST_F(MovingPlatformTest, EachLegOfTheLoopHasItsDelays) {
    EXPECT_EQ(XAfter(1), 2);
    platform.StartLooping();
    EXPECT_NEAR(XAfter(1.5), 4, 0.1);
    // The loop started 3.9 s ago. It arrived at 0.5 + 2 = 2.5 s, and the way back starts at 2.5 +
    // 1 + 0.5 = 4 s, so it is halfway again at 5 s.
    EXPECT_EQ(XAfter(2.4), 6);
    EXPECT_NEAR(XAfter(1.1), 4, 0.1);
    platform.StopLooping();
    EXPECT_NEAR(XAfter(5), 4, 0.1);
}

TEST_F(MovingPlatformTest, AStopAndStartBetweenLegsLeavesOneLoop) {
    RunFrames();
    platform.StartLooping();
    RunSeconds(2.6);
    platform.StopLooping();
    // The new loop waits 0.5 s and spends 1.5 of its 2 s going back: 6 - 4 * 0.75 = 3. The second
    // stop would not hold the platform if the first loop were still running.
    platform.StartLooping();
    EXPECT_NEAR(XAfter(2), 3, 0.1);
    platform.StopLooping();
    EXPECT_NEAR(XAfter(5), 3, 0.1);
}

TEST_F(MovingPlatformTest, ACommandReplacesTheTripUnderWay) {
    RunFrames();
    platform.MoveToTarget();
    EXPECT_NEAR(XAfter(1), 4, 0.1);
    platform.MoveToStart();
    // The trip back takes the full 2 s from wherever it begins, so 1 s covers half of the way from
    // 4 to 2.
    EXPECT_NEAR(XAfter(1), 3, 0.1);
    EXPECT_EQ(XAfter(5), 2);
}

TEST_F(PiecesTest, ASpawnerThrowsAtOnceAndAtItsIntervalAndTakesItsCopiesAlong) {
    WriteAsset("Ball", "{RigidBody2D: {mass: 2, gravityScale: 0}, Destroyer: {_lifeTime: 3}}");
    SceneObject& spawner = Spawn("ObjectSpawner: {_objectPrefab: Ball, _spawnPoint: self, _forceAmount: [6, 0]}");
    RunFrames();
    // The force acts as an impulse: 6 / mass 2 = 3.
    EXPECT_EQ(ComponentOf<RigidBody2D>("Ball").Velocity(), Vec2(3, 0));
    // The first ball is gone after 3 s. The second comes between 1.8 and 2.7 s, the third between
    // 3.6 and 4.5 s. The extra root is the spawner, since the balls are not its children.
    for (const int balls : {1, 1, 2, 1, 2}) {
        RunSeconds(0.9);
        EXPECT_EQ(RootCount(), 1 + balls);
    }
    spawner.Destroy();
    RunFrames();
    EXPECT_EQ(RootCount(), 0);
}

TEST_F(PiecesTest, ABurstingObjectLeavesItsExplosionWhereItWas) {
    WriteAsset("Blast", "name: Blast");
    const Ref<SceneObject> bomb = &Spawn("{at: [3, 4], BrownCircle: {_lifeTime: 2, _explosionParticle: Blast}}");
    RunSeconds(1.9);
    EXPECT_TRUE(bomb);
    RunSeconds(0.2);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(ObjectNamed("Blast").Position(), Vec3(3, 4, 0));
}

TEST_F(PiecesTest, ALineFollowsAllItsObjects) {
    const auto& line = *Spawn(R"(
        LineRenderer: {}
        LineConnectorMultiple: {_lineRenderer: self, _connectTransforms: [self, Middle, End]}
        children: [{name: Middle}, {name: End, at: [4, 0]}])")
                            .GetComponent<LineRenderer>();
    RunFrames();
    ObjectNamed("Middle").SetPosition(Vec2(2, -1));
    // A destroyed object leaves its point where it last was, instead of dropping it from the line.
    ObjectNamed("End").DestroyNow();
    RunFrames();
    EXPECT_EQ(line.GetPosition(1), Vec3(2, -1, 0));
    EXPECT_EQ(line.GetPosition(2), Vec3(4, 0, 0));
}

}  // namespace
