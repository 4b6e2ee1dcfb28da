/*
 * Runs frames and inspects the draw list and the picture cache instead of pixels. Objects carry
 * distinct colours, so the colours of the runs tell what was drawn and in which order. Other tests
 * compare the number of cached pictures before and after something comes into view, which shows
 * whether it had been rasterised in advance. The base fixture's camera shows x from -10 to 10 and
 * y from -5 to 5 unless a test moves or changes it.
 */
#include "engine/render/world_renderer.h"

#include "engine/assets/fields.h"
#include "engine/assets/object_template.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture_cache.h"
#include "engine/render/scene_camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "render_test.h"

using namespace engine;
using namespace testing;

namespace {

/// Holds a template that it may instantiate at any moment.
struct Spawner : SceneComponent {
    static void Describe(Fields<Spawner>& fields) { fields.Add("spawn", &Spawner::spawn); }
    std::shared_ptr<ObjectTemplate> spawn;
};

class WorldDrawing : public RenderTest {
protected:
    /// Runs a frame, and gives the colours of what it drew, from back to front.
    std::vector<std::string> DrawnColors() {
        RunFrames();
        std::vector<std::string> colors;
        // The colour of a run's first vertex stands for the whole run, which suffices as each
        // object here has a single colour.
        for (const DrawList::Run& run : List().Runs()) colors.push_back(List().Vertices(run)[0].color.Hex());
        return colors;
    }

    // Counts the pictures on all pages of the cache. If the number stays the same while new art
    // appears, nothing had to be rasterised for it.
    static std::size_t PictureCount() {
        std::size_t count = 0;
        for (const PictureCache::Page& page : The<PictureCache>().Pages()) count += page.items.size();
        return count;
    }
};

TEST_F(WorldDrawing, CameraConvertsBetweenWorldViewportAndScreen) {
    SceneCamera& camera = *SceneCamera::Main();
    // The view now spans x from -6 to 14 and y from -4 to 6. The point at x = 9 is 15 of 20 units
    // across, hence 0.75 or pixel 150. The camera stays at z = -10, which makes the depth of z = 0
    // come out as 10.
    camera.Object().SetPosition(Vec2(4, 1));
    EXPECT_EQ(camera.WorldToViewportPoint({9, -4, 0}), Vec3(0.75f, 0, 10));
    EXPECT_EQ(camera.WorldToScreenPoint({9, 6, 0}), Vec3(150, 100, 10));
    EXPECT_EQ(camera.ScreenToWorldPoint({0, 50, 1}), Vec3(-6, 1, -9));

    camera.orthographic = false;
    camera.fieldOfView = 90;
    // With an angle of 90 degrees, half the height of the view equals the depth. At depth 3 the
    // upper edge lies 3 above the camera's y of 1, hence 4.
    EXPECT_NEAR(camera.ViewportToWorldPoint({0.5f, 1, 3}).y, 4, 1e-4);

    camera.Object().DestroyNow();
    EXPECT_EQ(SceneCamera::Main(), nullptr);
    EXPECT_THAT(DrawnColors(), IsEmpty());
}

TEST_F(WorldDrawing, SortsByLayerOrderQueueDepthAndEntry) {
    // The colours are numbered in the order expected. Layer outweighs sorting order, as 000001 and
    // 000007 show, and sorting order outweighs the queue, as 000006 shows. At equal rank the
    // sprite at z = 1 is farther from the camera and comes first.
    Spawn(R"(children:
      - SpriteRenderer: {sprite: White, color: 000007, sortingLayer: Foreground, sortingOrder: -9}
      - SpriteRenderer: {sprite: White, color: 000006, sortingOrder: 1, material: {renderQueue: 1}}
      - {name: Blinker, SpriteRenderer: {sprite: White, color: 000004}}
      - SpriteRenderer: {sprite: White, color: 000005}
      - {at: [0, 0, 1], SpriteRenderer: {sprite: White, color: 000003}}
      - SpriteRenderer: {sprite: White, color: 000002, material: {renderQueue: 2000}}
      - SpriteRenderer: {sprite: White, color: 000001, sortingLayer: Backdrop, sortingOrder: 9})");
    // Switching Blinker off and on must not move it behind 000005, which has the same rank and was
    // spawned after it.
    ObjectNamed("Blinker").SetActive(false);
    ObjectNamed("Blinker").SetActive(true);
    EXPECT_THAT(DrawnColors(), ElementsAre("000001", "000002", "000003", "000004", "000005", "000006", "000007"));
    // All seven share one picture, so they can go out in one call although they are separate runs.
    EXPECT_EQ(List().DrawCalls(), 1);
}

TEST_F(WorldDrawing, CullingFollowsMovesMeshChangesAndDestruction) {
    SceneObject& parent = Spawn("{at: [50, 0], children: [{SpriteRenderer: {sprite: White, color: ff0000}}]}");
    SceneObject& blob = Spawn(R"(
      MeshFilter: {mesh: {vertices: [[50, 0], [51, 0], [50, 1]], triangles: [0, 1, 2]}}
      MeshRenderer: {material: {color: 00ff00}})");
    Mesh& mesh = *blob.GetComponent<MeshFilter>()->mesh;
    EXPECT_THAT(DrawnColors(), IsEmpty());

    parent.SetPosition(Vec2(40, 0));
    EXPECT_THAT(DrawnColors(), IsEmpty());
    // The sprite is one unit wide, so at 10.4 it begins at 9.9 and just reaches into the view,
    // which ends at 10.
    parent.SetPosition(Vec2(10.4f, 0));
    // The mesh is edited directly, with no call that announces it. The renderer has to notice by
    // itself that the triangle now reaches into the view.
    mesh.vertices[0].x = 0;
    EXPECT_THAT(DrawnColors(), ElementsAre("FF0000", "00FF00"));

    parent.SetPosition(Vec2(0, 0));
    parent.DestroyNow();
    EXPECT_THAT(DrawnColors(), ElementsAre("00FF00"));
    // The triangle still refers to vertex 2, which is gone, so the mesh must not be drawn at all.
    mesh.vertices.pop_back();
    EXPECT_THAT(DrawnColors(), IsEmpty());
}

TEST_F(WorldDrawing, ArtIsWarmedBeforeItShowsAndAgainForAnotherScreen) {
    for (const char* name : {"Far", "Hidden", "Later"}) WritePicture(name, "");
    SceneObject& far = Spawn("{at: [90, 0], SpriteRenderer: {sprite: Far}}");
    SceneObject& hidden = Spawn("{active: false, SpriteRenderer: {sprite: Hidden}}");
    // No object uses this sprite yet, so it is warmed by an explicit request. Far is out of view
    // and Hidden is inactive, and both must be warmed without one.
    The<WorldRenderer>().Warm(The<ResourceStore>().Require<Sprite>("Later"));
    RunFrames();
    const std::size_t warmed = PictureCount();

    far.SetPosition(Vec2(0));
    hidden.SetActive(true);
    Spawn("{scale: 0.1, SpriteRenderer: {sprite: Later}}");
    // The zoom and the small scale ask for other sizes than before, and the pictures already
    // cached must serve for them.
    SceneCamera::Main()->orthographicSize = 6;
    EXPECT_THAT(DrawnColors(), SizeIs(3));
    EXPECT_EQ(PictureCount(), warmed);

    // Far is moved out of view before the screen changes, so an equal count afterwards means that
    // unseen art was warmed for the new size too.
    far.SetPosition(Vec2(90, 0));
    const int generation = The<PictureCache>().Generation();
    The<Screen>().height *= 2;
    RunFrames();
    EXPECT_NE(The<PictureCache>().Generation(), generation);
    EXPECT_EQ(PictureCount(), warmed);
}

TEST_F(WorldDrawing, WhatACopyMaySpawnOrGrowIntoIsRasterisedBeforeItShows) {
    The<TypeRegistry>().Add<Spawner>();
    for (const char* name : {"Spark", "Swell"}) WritePicture(name, "");
    WriteAsset("Effects/Spark", "SpriteRenderer: {sprite: Spark}");
    // Neither picture shows at its full need at first: Spark is only reachable through the
    // template in a field, and Swell grows to five times its size while the clip plays.
    WriteAsset("Nest", R"(
Spawner: {spawn: Effects/Spark}
ClipPlayer: {play: Grow, clips: {Grow: {tracks: {Art: {scale: {0: 1, 1: 5}}}}}}
children: [{name: Art, SpriteRenderer: {sprite: Swell}}]
)");
    const SceneObject& nest = The<ResourceStore>().Require<ObjectTemplate>("Nest")->Instantiate();
    RunFrames();
    const std::size_t warmed = PictureCount();

    nest.GetComponent<Spawner>()->spawn->Instantiate();
    // At 60 frames a second, 70 frames carry the clip past its last key at 1 second, so Art has
    // reached scale 5.
    for (int frame = 0; frame < 70; ++frame) RunFrames();
    EXPECT_NEAR(nest.FindChild("Art")->LocalScale().x, 5, 1e-4);
    EXPECT_THAT(DrawnColors(), SizeIs(2));
    EXPECT_EQ(PictureCount(), warmed);
}

TEST_F(WorldDrawing, TrianglesJoinAnEarlierCallOnlyWhenNothingIsInTheWay) {
    const Brush plain, glow{.shader = Shader::Additive};
    RunFrames();
    // The plain squares are 15 wide and 20 apart, so they do not touch each other or a neighbour's
    // glow. Each may join the first plain call although glows were added in between, which leaves
    // one call per brush.
    for (const float x : {10.0f, 30.0f, 50.0f}) {
        List().AddQuad(plain, Rect::Around({x, 10}, Vec2(15)));
        List().AddQuad(glow, Rect::Around({x, 10}, Vec2(5)));
    }
    EXPECT_EQ(List().DrawCalls(), 2);
    // This square lies on top of a glow. Joining the earlier plain call would paint it underneath,
    // so it needs a third call.
    List().AddQuad(plain, Rect::Around({30, 10}, Vec2(2)));
    EXPECT_EQ(List().DrawCalls(), 3);
}

TEST_F(WorldDrawing, BackdropRowsNeverRunOut) {
    SceneObject& row = Spawn("BackdropRenderer: {sprite: White, viewHeight: 1.3}");
    for (const float x : {-4000.0f, -0.3f, 0.0f, 777.7f}) {
        row.SetPosition(Vec2(x, 50));
        RunFrames();
        float covered = 0;
        for (const DrawList::Run& run : List().Runs()) {
            // Each run must begin no farther right than the last one ended, starting from the left
            // edge at 0. Together with the final check for 200, this proves the row to be without
            // gaps across the screen.
            EXPECT_LE(List().Vertices(run)[0].position.x, covered);
            covered = List().Vertices(run)[2].position.x;
        }
        EXPECT_GE(covered, 200) << x;
    }
}

}  // namespace
