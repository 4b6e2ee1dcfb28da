/*
 * Gives the physics tests their shared ground: a fixture on top of the engine's own, short ways to
 * reach the world and named bodies, and a matcher for points.
 */
#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "support/engine_test.h"

MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    // The tolerance holds for x and y separately. With 0.1, a point off by (0.1, 0.1) passes,
    // though it is 0.14 away.
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

class PhysicsTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    static engine::PhysicsWorld2D& World() { return engine::The<engine::PhysicsWorld2D>(); }
    static engine::RigidBody2D& BodyOf(std::string_view name) { return ComponentOf<engine::RigidBody2D>(name); }
    static engine::Vec2 PositionOf(std::string_view name) { return ObjectNamed(name).Position(); }

    /// Its top is at y = 0.
    engine::SceneObject& SpawnFloor() { return Spawn("{name: Floor, at: [0, -1], BoxCollider2D: {size: [100, 2]}}"); }
};
