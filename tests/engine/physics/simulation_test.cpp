/*
 * Lets bodies fall, slide, swing and rest for some seconds, then compares where they end with
 * values worked out by hand. The scenes come from YAML, and most tests then change something in
 * the running world, such as a transform, a material, a mass or a scale, which the simulation has
 * to take up. The tolerances leave room for the solver's small errors.
 */
#include <fmt/core.h>

#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "physics_test.h"

using namespace engine;

namespace {

using SimulationTest = PhysicsTest;

TEST_F(SimulationTest, ABoxSlidesOverTheSeamsOfTerrainWithoutCatching) {
    // The points at x = 1, 2 and 3 split the flat top into several edges, whose seams must not
    // stop the box.
    Spawn(
        "PolygonCollider2D: {points: [[-2, 0], [1, 0], [2, 0], [3, 0], [9, 0], [9, 4], [10, 4], [10, -3], [-2, -3]]}");
    Spawn("{name: Box, at: [0, 0.5], RigidBody2D: {physicsMaterial: {friction: 0}}, BoxCollider2D: {}}");
    BodyOf("Box").AddImpulse({5, 0});
    RunSeconds(1);
    EXPECT_THAT(BodyOf("Box").Velocity(), IsNear(5, 0, 1e-3));
    RunSeconds(1);
    // At speed 5 the box would reach 10 after two seconds, but the wall at x = 9 stops its center
    // half a width earlier.
    EXPECT_THAT(PositionOf("Box"), IsNear(8.5, 0.5, 0.03));
}

TEST_F(SimulationTest, NestedBodiesMoveOnTheirOwnUntilTheirParentIsMovedByHand) {
    SpawnFloor();
    SceneObject& parent = Spawn(R"(
        at: [0, 4]
        scale: 2
        RigidBody2D: {gravityScale: 0, mass: 2}
        ConstantForce2D: {force: [1, 0]}
        children: [{name: Ball, at: [1, 0], RigidBody2D: {}, CircleCollider2D: {}}])");
    RunSeconds(4);
    // A force of 1 on a mass of 2 accelerates by 0.5, which gives 0.5 * 4² / 2 = 4 in four
    // seconds.
    EXPECT_THAT(parent.Position(), IsNear(4, 4, 0.03));
    // Ball starts at x = 2 and keeps it while the simulation moves its parent. Doubled in scale,
    // its radius is 1, and so is its resting height.
    EXPECT_THAT(PositionOf("Ball"), IsNear(2, 1, 0.02)) << "asleep by now";

    // A move by hand takes the child along, to (-8, 4), and has to wake it so that it falls back
    // to the floor.
    parent.SetPosition(Vec2(parent.Position()) + Vec2(-10, 3));
    RunSeconds(2);
    EXPECT_THAT(PositionOf("Ball"), IsNear(-8, 1, 0.02));
}

TEST_F(SimulationTest, AHalfTurnMirrorsABodysCollidersAndStays) {
    // The platform covers x from -4 to -2. Foot lands on it only if the half turn has moved it
    // from 3 to -3 and holds during the fall.
    Spawn("{at: [-3, -1], BoxCollider2D: {size: [2, 2]}}");
    SceneObject& walker = Spawn(R"(
        at: [0, 2]
        RigidBody2D: {fixedRotation: true}
        children: [{name: Foot, at: [3, 0], BoxCollider2D: {}}])");
    RunFrames(2);
    walker.SetLocalRotation(Rotation::FromEuler({0, 180, 0}));
    RunSeconds(2);
    EXPECT_THAT(PositionOf("Foot"), IsNear(-3, 0.5, 0.03));
}

TEST_F(SimulationTest, AColliderMovedByItsTransformCarriesWhatSleepsOnItAndDropsItWhenDisabled) {
    SceneObject& lift = Spawn("{at: [0, -1], BoxCollider2D: {size: [6, 2]}}");
    Spawn("{name: Box, at: [0, 0.5], RigidBody2D: {}, BoxCollider2D: {}}");
    RunSeconds(2);
    // In 240 frames the lift goes 4 to the right and 1 up, so its top ends at y = 1. The box
    // stands 0.5 above that and may lag slightly behind in x.
    for (int i = 1; i <= 240; ++i) {
        lift.SetPosition(Vec2(i / 60.0f, -1 + i / 240.0f));
        RunFrames();
    }
    EXPECT_THAT(PositionOf("Box"), IsNear(3.9, 1.5, 0.1));
    RunSeconds(2);
    EXPECT_THAT(BodyOf("Box").Velocity(), IsNear(0, 0, 1e-3));

    // The box rests on the lift, so the loss of the collider has to set it falling: about 4.9 in a
    // second, from 1.5 to below -3.
    lift.GetComponent<Collider2D>()->SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(PositionOf("Box").y, -3);
}

TEST_F(SimulationTest, ANewMaterialReachesContactsThatAlreadyExist) {
    SpawnFloor();
    Spawn("{name: Box, at: [0, 0.5], RigidBody2D: {}, BoxCollider2D: {}}");
    // These frames let the box touch the floor with the old friction, so the contact exists before
    // the material changes.
    RunFrames(10);
    const auto ice = std::make_shared<PhysicsMaterial2D>();
    ice->friction = 0;
    ComponentOf<Collider2D>("Box").SetSharedMaterial(ice);
    BodyOf("Box").SetVelocity({2, 0});
    RunSeconds(1);
    EXPECT_NEAR(BodyOf("Box").Velocity().x, 2, 1e-3);
}

TEST_F(SimulationTest, ASpringRestsAtItsScaledLengthAndKeepsItsFrequencyWhenTheMassChanges) {
    Spawn(R"(
        scale: 0.5
        children:
          - {name: Hook, RigidBody2D: {kinematic: true}}
          - name: Weight
            at: [0, -6]
            RigidBody2D: {}
            SpringJoint2D: {connectedBody: Hook, connectedAnchor: [0, -2], frequency: 1, dampingRatio: 1})");
    // A spring tuned by frequency stretches by g / (2πf)² under the weight, with no mass in it:
    // about 0.25 at 1 Hz and 0.06 at 2 Hz. That is why the mass of 10 changes nothing.
    const auto sag = [](float hertz) { return 9.81f / std::pow(2 * kPi * hertz, 2.0f); };
    RunSeconds(3);
    // The scale of 0.5 puts Weight at y = -3 at the start, and the spring takes its length from
    // there.
    EXPECT_NEAR(PositionOf("Weight").y, -3 - sag(1), 0.01);
    BodyOf("Weight").SetMass(10);
    RunSeconds(3);
    EXPECT_NEAR(PositionOf("Weight").y, -3 - sag(1), 0.01);
    ComponentOf<SpringJoint2D>("Weight").SetFrequency(2);
    RunSeconds(3);
    EXPECT_NEAR(PositionOf("Weight").y, -3 - sag(2), 0.01);

    ObjectNamed("Hook").Destroy();
    RunSeconds(1);
    EXPECT_LT(PositionOf("Weight").y, -7) << "neither held by what has gone, nor tied to the world";
}

TEST_F(SimulationTest, EachJointHoldsInItsOwnWay) {
    // The hinge lets the box swing until it hangs 2 below its pivot. The first distance joint
    // carries it upright from straight below. The second acts like a rope of length 5, from -3
    // down to -8. Friction of up to 10 outweighs the pull of 9.81.
    const struct {
        const char* joint;
        Vec2 rest;
    } cases[] = {
        {"HingeJoint2D: {anchor: [2, 0], autoConnectedAnchor: true}", {2, -2}},
        {"DistanceJoint2D: {connectedAnchor: [0, -3]}", {0, 0}},
        {"DistanceJoint2D: {connectedAnchor: [1, -3], distance: 5, maxDistanceOnly: true}", {1, -8}},
        {"FrictionJoint2D: {maxForce: 10}", {0, 0}},
    };
    for (const auto& [joint, rest] : cases) {
        // Doubled braces come out of fmt::format as single ones, and the last pair takes the
        // joint.
        SceneObject& weight =
            Spawn(fmt::format("{{RigidBody2D: {{linearDamping: 2}}, BoxCollider2D: {{}}, {}}}", joint));
        RunSeconds(8);
        EXPECT_THAT(weight.Position(), IsNear(rest.x, rest.y, 0.05)) << joint;
        // Removed at once, since the next box spawns at the same place and would collide with it.
        weight.DestroyNow();
    }
}

TEST_F(SimulationTest, WhileSteppingIsOffNothingMovesAndNothingIsSavedUp) {
    SceneObject& floor = SpawnFloor();
    Spawn("{name: Box, at: [0, 0.5], RigidBody2D: {}, BoxCollider2D: {}}");
    Spawn("{name: Flier, at: [0, 9], RigidBody2D: {gravityScale: 0}}");
    BodyOf("Flier").SetVelocity({1, 0});
    RunSeconds(1);

    World().SetAutoStepping(false);
    // Neither push may act later: after stepping resumes, Flier is still at y = 9 and goes on at
    // its old speed of 1.
    BodyOf("Flier").AddForce({0, 100});
    BodyOf("Flier").AddImpulse({0, 100});
    // Raises the floor's top to 0.2 under the resting box, which must end at 0.7 without turning
    // the jump into speed.
    floor.SetPosition(Vec2(0, -0.8f));
    RunSeconds(1);
    EXPECT_THAT(PositionOf("Flier"), IsNear(1, 9, 1e-3));

    World().SetAutoStepping(true);
    RunSeconds(0.5);
    EXPECT_THAT(PositionOf("Flier"), IsNear(1.5, 9, 1e-3));
    EXPECT_THAT(PositionOf("Box"), IsNear(0, 0.7, 0.03)) << "lifted, not thrown";
}

TEST_F(SimulationTest, ShapesScaledToNothingBlockNothingUntilTheyGrow) {
    SceneObject& tiny = Spawn(R"(
        scale: 0
        children:
          - {PolygonCollider2D: {points: [[-5, 0], [5, 0], [0, -5]]}}
          - {at: [0, 1], name: Box, RigidBody2D: {gravityScale: 0}, BoxCollider2D: {}, CircleCollider2D: {}})");
    // Frames run at scale 0 and again at 0.001, so the bodies pass through the simulation with
    // shapes of no or hardly any size before they grow.
    RunFrames(3);
    tiny.SetLocalScale(Vec3(1e-3f));
    RunFrames(3);
    tiny.SetLocalScale(Vec3(1));
    Spawn("{name: Ball, at: [3, 2], RigidBody2D: {}, CircleCollider2D: {}}");
    RunSeconds(2);
    // The ball comes to rest on the triangle's top edge at y = 0, so the polygon blocks again at
    // full size.
    EXPECT_THAT(PositionOf("Ball"), IsNear(3, 0.5, 0.03));
}

}  // namespace
