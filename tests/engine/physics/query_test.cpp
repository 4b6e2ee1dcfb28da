/*
 * Asks the physics world and single colliders what lies at a place or along a path, and compares
 * the answers with geometry worked out by hand. An L-shaped solid, given in three forms, serves
 * the overlap and cast tests. The others cover layers, moved and disabled colliders, scaled shapes
 * in the editor, UI rectangles and shapes that must be refused. Many queries follow a change
 * directly, without a step in between.
 */
#include "engine/assets/data_node.h"
#include "physics_test.h"

using namespace engine;

namespace {

// The parameter is the YAML of one solid. The third form lands on the same L as the others: half a
// turn about y and a scale of 0.5 take (-18, -8) to (9, -4).
class QueryTest : public PhysicsTest, public testing::WithParamInterface<const char*> {};

// An L: a floor with its top at y = 0, and a wall with its face at x = 6.
INSTANTIATE_TEST_SUITE_P(
    BothWindingsAndMirrored, QueryTest,
    testing::Values("PolygonCollider2D: {points: [[0, -4], [9, -4], [9, 5], [6, 5], [6, 0], [0, 0]]}",
                    "PolygonCollider2D: {points: [[0, 0], [6, 0], [6, 5], [9, 5], [9, -4], [0, -4]]}",
                    "{rotation: [0, 180, 0], scale: 0.5,\n"
                    " PolygonCollider2D: {points: [[0, -8], [-18, -8], [-18, 10], [-12, 10], [-12, 0], [0, 0]]}}"));

TEST_P(QueryTest, AZeroLengthCastGivesTheOutwardNormalOfAConcaveSolid) {
    Spawn(GetParam());
    // The nearest face decides. At (2, -1.5) the top is 1.5 away and the bottom 2.5, so the normal
    // points up; at (2, -3) the bottom is nearer. At (5.7, 5.4) the corner (6, 5) is nearest, and
    // the offset (-0.3, 0.4) divided by its length 0.5 gives (-0.6, 0.8).
    const struct {
        Vec2 origin, normal;
    } cases[] = {{{2, 0.3f}, {0, 1}},     {{2, 0}, {0, 1}},     {{2, -1.5f}, {0, 1}},         {{2, -3}, {0, -1}},
                 {{5.9f, 0.3f}, {-1, 0}}, {{6.2f, 3}, {-1, 0}}, {{5.7f, 5.4f}, {-0.6f, 0.8f}}};
    for (const auto& [origin, normal] : cases) {
        const CastHit2D hit = World().CircleCast(origin, 0.6f, {0, 0}, 0);
        EXPECT_THAT(hit.normal, IsNear(normal.x, normal.y, 1e-4)) << origin.x << ", " << origin.y;
        EXPECT_EQ(hit.distance, 0);
    }
    // Floor and wall are both 2 away from (4, 2). A radius of 1.9 and a half width of 1.5 fall
    // short, but turned by 45 degrees the box reaches 1.5 * √2 = 2.12.
    EXPECT_FALSE(World().OverlapCircle({4, 2}, 1.9f));
    EXPECT_FALSE(World().OverlapBox({4, 2}, {3, 3}, 0));
    EXPECT_TRUE(World().OverlapBox({4, 2}, {3, 3}, 45));
    EXPECT_TRUE(World().OverlapBox({4, -2}, {1, 1}, 0)) << "wholly inside";
    EXPECT_TRUE(World().OverlapBox({7, 3}, {20, 1}, 0)) << "right through, no corner inside";
}

TEST_P(QueryTest, CastsStopWhereTheyFirstTouch) {
    Spawn(GetParam());
    // The direction's length does not count: the wall is 4 away, half of the 8 allowed, whatever
    // the 3 says.
    const CastHit2D ray = World().Raycast({2, 2}, {3, 0}, 8);
    EXPECT_THAT(ray.point, IsNear(6, 2, 1e-4));
    EXPECT_THAT(ray.normal, IsNear(-1, 0, 1e-4));
    EXPECT_FLOAT_EQ(ray.fraction, 0.5f);
    EXPECT_FALSE(World().Raycast({2, 2}, {1, 0}, 3.9f));
    EXPECT_FALSE(World().Raycast({2, 2}, {0, 0}, 100)) << "no direction: a point test";

    // The corner (6, 5) lies 0.6 below the path of the center. A circle of radius 1 meets it √(1 -
    // 0.36) = 0.8 before x = 6, at 5.2.
    const CastHit2D circle = World().CircleCast({2, 5.6f}, 1, {1, 0}, 8);
    EXPECT_THAT(circle.point, IsNear(6, 5, 1e-4));
    EXPECT_THAT(circle.centroid, IsNear(5.2, 5.6, 1e-4));

    CastHit2D hits[2];
    // The box's lower edge starts at y = 8 and the wall ends at 5, hence 3. Both corners of the
    // wall are met, but the collider is reported once though there is room for two.
    ASSERT_EQ(World().BoxCastAll({7, 9}, {10, 2}, 0, {0, -1}, 8, LayerMask::All(), hits).size(), 1u);
    EXPECT_NEAR(hits[0].distance, 3, 1e-4) << "the wall's corners meet the box's edge";
    EXPECT_THAT(hits[0].normal, IsNear(0, 1, 1e-4));
}

TEST_F(PhysicsTest, QueriesAnswerWithTheNearestActiveColliderOnTheLayers) {
    SpawnFloor();
    SceneObject& hazard = Spawn("{layer: Ground, at: [1, 0.5], BoxCollider2D: {isTrigger: true}}");
    const auto nameAt = [](Vec2 at, LayerMask layers = LayerMask::All()) {
        const Collider2D* found = World().OverlapCircle(at, 0.45f, layers);
        return found ? found->Object().name : "none";
    };
    // The hazard covers x from 0.5 to 1.5 and y from 0 to 1. From (0.2, 0.1) the floor is 0.1 away
    // and the hazard 0.3; from (0.4, 0.3) it is the other way round. The circle reaches both each
    // time, so distance decides.
    EXPECT_EQ(nameAt({0.2f, 0.1f}), "Floor");
    EXPECT_EQ(nameAt({0.4f, 0.3f}), hazard.name);
    EXPECT_EQ(nameAt({0.2f, 0.1f}, LayerMask::Of(hazard.layer)), hazard.name);

    // Moving the object by its transform has to reach the physics world before the next query, not
    // at the next step.
    hazard.SetPosition(Vec2(30, 5));
    EXPECT_EQ(nameAt({0.4f, 0.3f}), "Floor");
    EXPECT_EQ(nameAt({30, 5}), hazard.name) << "without a step in between";
    hazard.GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(nameAt({30, 5}), "none");
}

TEST_F(PhysicsTest, WhileEditingCollidersHaveTheirRoundedScaledGeometryAndNothingFalls) {
    config.editing = true;
    // Starts the engine again so that the changed setting applies before anything is spawned.
    Restart();
    Spawn(R"(
        scale: 2
        children:
          - {name: Eye, RigidBody2D: {}, CircleCollider2D: {radius: 0.1}}
          - {name: Far, at: [6, 0], BoxCollider2D: {}}
          - {name: Farthest, at: [9, 0], BoxCollider2D: {}}
          - {name: Round, at: [2, 0.6], BoxCollider2D: {offset: [1, 0], edgeRadius: 0.25}})");
    RunFrames(5);

    const auto& round = ComponentOf<Collider2D>("Round");
    // The scale of 2 also applies to offset and edge radius: the center is at (4 + 2, 1.2), and
    // each side reaches 1 + 0.5 from it, giving 6 - 1.5 = 4.5 and 1.2 - 1.5 = -0.3.
    EXPECT_THAT(round.Bounds().min, IsNear(4.5, -0.3, 1e-4));
    EXPECT_THAT(round.ClosestPoint({0, 1}), IsNear(4.5, 1, 1e-4));
    // A point inside the shape is its own closest point.
    EXPECT_EQ(round.ClosestPoint({5, 1}), Vec2(5, 1));

    CastHit2D hits[2];
    // The ray runs along y = 0 from Eye, which does not report itself. Three colliders lie ahead,
    // but the buffer takes two, and they are the nearest in order.
    ASSERT_EQ(ComponentOf<Collider2D>("Eye").Raycast({1, 0}, hits, 100), 2);
    EXPECT_EQ(hits[0].collider, &round) << "met only by its rounded edge";
    EXPECT_EQ(hits[1].collider->Object().name, "Far");
}

TEST_F(PhysicsTest, AColliderOnAUiRectangleAnswersQueriesWhereTheRectangleIs) {
    Spawn(R"(
        UiDrawRoot: {}
        children:
          - name: Wheel
            UiRect: {}
            children: [{name: Peg, at: [300, 0], UiRect: {}, CircleCollider2D: {radius: 10, isTrigger: true}}])");
    RunFrames();
    const Vec2 top = PositionOf("Wheel") + Vec2(0, 300);
    EXPECT_FALSE(World().OverlapCircle(top, 5));
    // The turn carries Peg to about (10.5, 299.8) from the hub, 10.5 from the queried point and
    // within the two radii of 10 + 5. No frame runs before the query.
    ObjectNamed("Wheel").SetLocalRotation(Rotation::AboutZ(88));
    EXPECT_TRUE(World().OverlapCircle(top, 5));
}

TEST_F(PhysicsTest, FaultyShapesAndJointsAreDataErrors) {
    // Each shape or joint must be refused while it is spawned. The corners are listed once, so
    // repeating the first one to close the outline is an error too.
    const std::pair<const char*, const char*> cases[] = {
        {"BoxCollider2D: {size: [0, 1]}", "'size' must"},
        {"CircleCollider2D: {radius: 0}", "'radius' must"},
        {"CircleCollider2D: {offset: [nan, 0]}", "a number"},
        {"PolygonCollider2D: {points: [[0, 0], [1, 0]]}", "three corners"},
        {"PolygonCollider2D: {points: [[0, 0], [1, 0], [2, 0]]}", "encloses nothing"},
        {"PolygonCollider2D: {points: [[0, 0], [1, 0], [1, 1], [0, 0]]}", "[0, 0] is given twice"},
        {"PolygonCollider2D: {points: [[0, 0], [3, 0], [0, 1], [1, 1]]}", "crosses itself"},
        {"HingeJoint2D: {}", "needs a RigidBody2D"},
        {"{RigidBody2D: {}, SpringJoint2D: {connectedBody: self}}", "to itself"},
    };
    for (const auto& [yaml, problem] : cases) {
        EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(problem))) << yaml;
    }
}

}  // namespace
