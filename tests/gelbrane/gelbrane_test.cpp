/*
 * Checks how a mesh or sprite becomes a soft body: one part per vertex, with outline vertices as
 * box segments, inner ones as circles, and springs between them. GenerateParts does the building,
 * so tests call it through Built, or change the body first through Unbuilt. The fixture's engine
 * runs in editing mode; tests of stored bodies and of the demo components clear that flag and
 * restart, which keeps the written assets. Messages in the log are part of what is checked, and
 * taking them empties the log for the next step.
 */
#include "gelbrane/gelbrane.h"

#include "engine/assets/object_reader.h"
#include "engine/assets/object_writer.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "gelbrane/already_joined.h"
#include "gelbrane/ray_join.h"
#include "gelbrane/soft_body_types.h"
#include "support/engine_test.h"

using namespace engine;
using namespace testing;

namespace {

/// A square ring around two inner vertices.
constexpr const char* kSquare =
    "{vertices: [[-1, -1], [1, -1], [1, 1], [-1, 1], [-0.3, 0], [0.3, 0]],"
    " triangles: [0, 1, 5, 1, 2, 5, 2, 3, 4, 3, 0, 4, 0, 5, 4, 2, 4, 5]}";

class GelbraneTest : public EngineTest {
protected:
    GelbraneTest() : EngineTest({.editing = true, .registerTypes = RegisterSoftBodyTypes}) {}

    Gelbrane& Unbuilt(const std::string& fields) {
        return *Spawn("Gelbrane: {" + fields + "}").GetComponent<Gelbrane>();
    }
    Gelbrane& Built(const std::string& fields = "sprite: Slime/Shape, skinThickness: 0.32") {
        Gelbrane& body = Unbuilt(fields);
        body.GenerateParts();
        RunFrames(2);
        return body;
    }

    template <class T>
    static std::vector<T*> On(const Gelbrane& body, int vertex) {
        // body.children is indexed by vertex number, unlike the scaler's children, which follow
        // the order around the ring and then the inner vertices.
        return body.children[vertex]->GetComponents<T>();
    }
    static std::vector<std::string> SprungTo(const Gelbrane& body, int vertex) {
        std::vector<std::string> names;
        for (auto* spring : On<SpringJoint2D>(body, vertex)) names.push_back(spring->connectedBody->Object().name);
        return names;
    }
};

TEST_F(GelbraneTest, BuildsARingOfSegmentsAroundASpine) {
    const Gelbrane& body = Built();

    // Vertices 0 to 11 form the outline and 12 to 15 lie inside. The first part belongs to vertex
    // 1 and the thirteenth to vertex 13, because the parts follow the order of these two lists.
    EXPECT_THAT(body.sortedSkinInds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0));
    EXPECT_THAT(body.innerVerts, ElementsAre(13, 12, 14, 15));
    EXPECT_TRUE(body.goodSkin);
    // The shape is 2 wide and the skin adds 0.32, so a scale of 2 / 2.32 brings the whole back to
    // the drawn size.
    EXPECT_NEAR(body.scaler->LocalScale().x, 2 / 2.32, 1e-5);
    EXPECT_EQ(body.scaler->Child(0).name, "oPart 1");
    EXPECT_EQ(body.scaler->Child(12).name, "iPart 13");

    // Ring, back, two to the spine, two rays.
    EXPECT_THAT(SprungTo(body, 0), ElementsAre("oPart 1", "oPart 10", _, "iPart 12", "oPart 8", "oPart 4"));
    EXPECT_THAT(SprungTo(body, 13), ElementsAre("Spawned", "iPart 12"));
    EXPECT_THAT(body.Object().GetComponentsInChildren<Joint2D>(), SizeIs(96));
    EXPECT_THAT(body.Object().GetComponentsInChildren<RayJoin>(), IsEmpty());
    EXPECT_THAT(body.Object().GetComponentsInChildren<AlreadyJoined>(), IsEmpty());

    // A segment lies along its edge, and its ring spring starts at its far end.
    const auto& box = *On<BoxCollider2D>(body, 3)[0];
    // 0.5176 is the side of a regular twelve-sided ring of radius 1: 2 * sin(15 degrees). The box
    // is shorter than that by 0.16, half the thickness, and centred on the edge.
    EXPECT_NEAR(box.Object().LocalRotation().Euler().z, 105, 0.01);
    EXPECT_NEAR(box.Size().x, 0.5176 - 0.16, 1e-3);
    EXPECT_NEAR(box.Offset().x, 0.5176 / 2, 1e-3);
    EXPECT_NEAR(On<SpringJoint2D>(body, 3)[0]->anchor.x, 0.5176 - 0.04, 1e-3);
}

TEST_F(GelbraneTest, AMirroredMeshGetsItsRaySpringsToo) {
    Gelbrane& body = Unbuilt("sprite: Slime/Shape, skinThickness: 0.32");
    body.genMeshnMat();
    // Without the sprite the build uses the edited mesh. Negating x reverses the winding of every
    // triangle, and the same 96 joints show that no ray spring was lost to it.
    body.sprite = nullptr;
    for (Vec3& vertex : body.mesh->vertices) vertex.x = -vertex.x;
    body.GenerateParts();
    RunFrames();
    EXPECT_THAT(body.Object().GetComponentsInChildren<Joint2D>(), SizeIs(96));
}

TEST_F(GelbraneTest, BuildsOnlyOnceUntilCleared) {
    Gelbrane& body = Built(std::string("mesh: ") + kSquare);
    EXPECT_THAT(log.TakeInfos(), ElementsAre("generating parts..."));
    EXPECT_THAT(SprungTo(body, 4), ElementsAre("Spawned")) << "two vertebrae make no spine";
    // Qualified because the testing namespace has a Ref as well.
    const engine::Ref<SceneObject> first = body.scaler;

    // BuildParts leaves existing parts alone, while GenerateParts destroys them at once and makes
    // new ones, one for each of the six vertices.
    body.BuildParts();
    EXPECT_THAT(log.TakeInfos(), IsEmpty());
    EXPECT_TRUE(first);

    body.GenerateParts();
    EXPECT_FALSE(first);
    EXPECT_EQ(body.Object().ChildCount(), 1);
    EXPECT_EQ(body.scaler->ChildCount(), 6);
}

TEST_F(GelbraneTest, APictureTakenAwayLeavesThePartsAsTheyAre) {
    Gelbrane& body = Built(std::string("mesh: ") + kSquare);
    body.mesh = nullptr;
    RunFrames(2);
    EXPECT_EQ(body.scaler->ChildCount(), 6);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(GelbraneTest, SaysWhenThereIsNothingToBuildFrom) {
    Built("").updateValues();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("no mesh has been assigned"));
    Built("sprite: Art/Skins/Pupil").updateValues();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("generating parts...", "there are no inner vertices!"));
}

TEST_F(GelbraneTest, RefusesMeshesThatItCannotHandle) {
    // Each of these meshes has a single inner vertex, so the last four show that the outline is
    // checked before inner vertices are counted. They have a separate second triangle, a triangle
    // attached only at vertex 2, a vertex in no triangle, and ears on all sides.
    const std::pair<std::string, std::string> cases[] = {
        {"vertices: [[0, 0], [-1, -1], [1, -1], [0, 1]], triangles: [0, 1, 2, 0, 2, 3, 0, 3, 1]", "two inner"},
        {"vertices: [[-1, -1], [1, -1], [0, 1], [0, 0], [5, 0], [6, 0], [5, 1]],"
         "triangles: [3, 0, 1, 3, 1, 2, 3, 2, 0, 4, 5, 6]",
         "more than one outline"},
        {"vertices: [[-1, -1], [1, -1], [0, 1], [0, 0], [1, 2], [-1, 2]],"
         "triangles: [3, 0, 1, 3, 1, 2, 3, 2, 0, 2, 4, 5]",
         "vertex 2 is neither"},
        {"vertices: [[-1, -1], [1, -1], [0, 1], [0, 0], [9, 9]], triangles: [3, 0, 1, 3, 1, 2, 3, 2, 0]",
         "vertex 4 is neither"},
        // A triangle with an ear on each side; the walk takes the edges between the ears.
        {"vertices: [[-1, -1], [1, -1], [0, 1], [0, -2], [2, 1], [-2, 1], [0, 0]],"
         "triangles: [6, 0, 1, 6, 1, 2, 6, 2, 0, 0, 3, 1, 1, 4, 2, 2, 5, 0]",
         "loses its way"},
    };
    for (const auto& [mesh, complaint] : cases) {
        Gelbrane& body = Built("mesh: {" + mesh + "}");
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(complaint)));
        EXPECT_FALSE(body.goodSkin);
        EXPECT_EQ(body.scaler->ChildCount(), 0);
        // An error logged here would stay in the log and fail the next case or the end of the
        // test.
        body.updateValues();
    }
}

TEST_F(GelbraneTest, FlattensShortSegmentsAtSharpCorners) {
    // The square's sides are 2 long. A thickness of 1.5 gives a height of 0.075 and one of 5 a
    // height of 2.45, instead of the usual half, 0.75 and 2.5.
    const std::pair<std::string, float> heightByThickness[] = {{"1.5", 1.5f * 0.05f}, {"5", 5 * 0.49f}};
    for (const auto& [thickness, height] : heightByThickness) {
        Gelbrane& body = Built(std::string("mesh: ") + kSquare + ", skinThickness: " + thickness);
        body.updateValues();
        EXPECT_FLOAT_EQ(On<BoxCollider2D>(body, 0)[0]->Size().y, height);
        EXPECT_FALSE(body.goodSkin);
    }
}

TEST_F(GelbraneTest, AutoSkinStopsJustShortOfOverlap) {
    Gelbrane& body = Unbuilt("sprite: Slime/Shape");
    body.AutoSkin();
    EXPECT_TRUE(body.goodSkin);
    EXPECT_GT(body.skinThickness, 0.1f);

    body.skinThickness += 0.05f;
    body.GenerateParts();
    EXPECT_FALSE(body.goodSkin);
}

TEST_F(GelbraneTest, RetuningReachesAllButTheRingAndTheSpine) {
    // The build starts with no friction and with a material, so the friction joints that appear
    // and the material that goes are the work of the update.
    Gelbrane& body = Built("sprite: Slime/Shape, skinThickness: 0.3, internalFriction: 0, physicsMaterial: {}");
    const float width = On<BoxCollider2D>(body, 0)[0]->Size().x;
    EXPECT_THAT(body.Object().GetComponentsInChildren<FrictionJoint2D>(), IsEmpty());

    body.massScalar = 2;
    body.springStrength = 3;
    body.spineStrength = 20;
    body.skinThickness = 0.2f;
    body.internalFriction = 4;
    body.physicsMaterial = nullptr;
    body.updateLive = true;
    RunFrames(2);

    const auto hertz = [](float frequency) { return Property(&SpringJoint2D::Frequency, FloatEq(frequency)); };
    // The first spring runs along the ring and keeps 13.01; the others take springStrength. For
    // vertex 12, spineStrength reaches only the first spring.
    EXPECT_THAT(On<SpringJoint2D>(body, 0),
                ElementsAre(hertz(13.01f), hertz(3), hertz(3), hertz(3), hertz(3), hertz(3)));
    EXPECT_THAT(On<SpringJoint2D>(body, 12), ElementsAre(hertz(20), hertz(5)));
    EXPECT_EQ(On<RigidBody2D>(body, 0)[0]->Mass(), 1);
    EXPECT_EQ(On<RigidBody2D>(body, 12)[0]->Mass(), 3);
    // The width stays as it was built with a thickness of 0.3, while the height follows the new
    // one: half of 0.2.
    EXPECT_EQ(On<BoxCollider2D>(body, 0)[0]->Size(), Vec2(width, 0.1f));
    EXPECT_EQ(On<BoxCollider2D>(body, 0)[0]->SharedMaterial(), nullptr);
    EXPECT_EQ(On<CircleCollider2D>(body, 12)[0]->Radius(), 0.1f);
    EXPECT_THAT(body.Object().GetComponentsInChildren<FrictionJoint2D>(),
                AllOf(SizeIs(16), Each(Property(&FrictionJoint2D::MaxTorque, 8))));
}

TEST_F(GelbraneTest, StoredBodiesEachBendTheirOwnMesh) {
    WriteAsset("Stored", WriteObjectTree(Built().Object()).ToYaml());
    config.editing = false;
    Restart();
    SceneObject& bent = Spawn("{use: Stored}");
    SceneObject& still = Spawn("{use: Stored, at: [9, 0]}");
    SceneObject& meshless = Spawn("{use: Stored, at: [18, 0], Gelbrane: {mesh: ~}}");
    RunFrames();
    bent.FindChild("parts/oPart 3")->GetComponent<RigidBody2D>()->AddImpulse({20, 0});
    RunFrames(2);

    for (const SceneObject* object : {&bent, &still, &meshless}) {
        // Only bent was pushed. If the copies shared a mesh, its vertex 3 would lie beyond 1.02 in
        // the others too. The third copy gets its mesh from the sprite.
        const Vec3 drawn = object->GetComponent<MeshFilter>()->mesh->vertices.at(3);
        EXPECT_EQ(drawn, object->FindChild("parts/oPart 3")->LocalPosition());
        EXPECT_EQ(drawn.x > 1.02f, object == &bent);
        EXPECT_NE(object->GetComponent<MeshRenderer>()->material->mainTexture, nullptr);
    }
    // The body has 16 vertices, so 16 is the first index out of range.
    EXPECT_THROW(Spawn("{use: Stored, Gelbrane: {innerVerts: [16]}}"), DataError);
}

TEST_F(GelbraneTest, PartsStoredForAnotherPictureAreReportedOnceAndLeaveItAlone) {
    WriteAsset("Round", WriteObjectTree(Built().Object()).ToYaml());
    WriteAsset("Square", WriteObjectTree(Built(std::string("mesh: ") + kSquare).Object()).ToYaml());
    config.editing = false;
    Restart();
    // Both directions are tried: 16 parts on a mesh of 6 vertices, then 6 parts on one of 16.
    // Three frames show that the error is not repeated.
    for (const std::string& yaml : {fmt::format("{{use: Round, Gelbrane: {{sprite: ~, mesh: {}}}}}", kSquare),
                                    std::string("{use: Square, Gelbrane: {sprite: Slime/Shape, mesh: ~}}")}) {
        const SceneObject& body = Spawn(yaml);
        RunFrames(3);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("do not fit the mesh"))) << yaml;
        EXPECT_TRUE(body.GetComponent<MeshFilter>()->mesh->IsSound());
    }
}

TEST_F(GelbraneTest, DemoComponentsRainAndPull) {
    config.editing = false;
    Restart();
    WriteAsset("Ball", "{}");
    WriteAsset("Rock", "{}");
    const SceneObject& cloud = Spawn("{at: [100, 5], RainBalls: {ball: Ball, squishrock: Rock}}");
    const SceneObject& pulled = Spawn("{RigidBody2D: {gravityScale: 0}, PullIn: {force: [1, 0]}}");

    RunSeconds(10.1);
    EXPECT_EQ(cloud.ChildCount(), 21) << "three a second, for seven seconds each";
    for (const auto& drop : cloud.Children()) EXPECT_NEAR(drop->Position().x, 100, 11);
    EXPECT_TRUE(cloud.FindChild("Ball") && cloud.FindChild("Rock"));
    EXPECT_EQ(pulled.Position().x, 0);

    // The pull acts only once the pointer is down; an acceleration of 1 over 1 s covers 0.5 * 1 *
    // 1 = 0.5.
    The<InputState>().QueuePointer({.kind = PointerEvent::Kind::Down});
    RunSeconds(1);
    EXPECT_NEAR(pulled.Position().x, 0.5, 0.05);
}

}  // namespace
