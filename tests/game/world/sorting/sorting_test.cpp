/*
 * Checks that the sorting components write layer and order into the renderers, for sprites from
 * the height of a pivot and for meshes from set values.
 */
#include "engine/render/sprite_renderer.h"
#include "game/startup/game_config.h"
#include "game/world/sorting/mesh_renderer_sorting_order.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class SortingTest : public EngineTest {
protected:
    SortingTest() : EngineTest(GameConfig()) {}
};

TEST_F(SortingTest, SpritesAreOrderedByTheHeightOfTheirPivot) {
    SceneObject& group = Spawn(R"(
at: [0, 1]
children:
  - {name: Moving, SpriteRenderer: {}, IsometricSpriteSorting: {_sortingPivot: self}}
  - {name: Still, SpriteRenderer: {}, IsometricStartSpriteSorting: {_sortingPivot: self}}
  - {name: Lost, SpriteRenderer: {sortingOrder: 7}, IsometricSpriteSorting: {_sortingLayerName: Slime}})");
    RunFrames();
    // The expected orders fit the height rounded to hundredths, times -10, with the fraction
    // dropped: 0.375 gives -3, 0.045 gives 0, and 0.097 becomes 0.10 and gives -1.
    const std::pair<float, int> cases[] = {{0.125f, -1}, {0.375f, -3}, {-0.125f, 1},
                                           {1.5f, -15},  {0.045f, 0},  {0.097f, -1}};
    for (const auto& [y, order] : cases) {
        group.SetPosition(Vec2(0, y));
        RunFrames();
        EXPECT_EQ(ComponentOf<SpriteRenderer>("Moving").sortingOrder, order) << y;
    }
    // Still took its order from the first height, 1, and does not follow the group. Lost has no
    // pivot, so it keeps its own order but still gets the layer.
    EXPECT_EQ(ComponentOf<SpriteRenderer>("Still").sortingOrder, -10);
    EXPECT_EQ(ComponentOf<SpriteRenderer>("Lost").sortingOrder, 7);
    EXPECT_EQ(ComponentOf<SpriteRenderer>("Lost").sortingLayer.Name(), "Slime");
}

TEST_F(SortingTest, MeshesWithAMaterialTakeTheLayerAndOrderEvenWhileInactive) {
    SceneObject& group = Spawn(R"(
MeshRendererSortingOrder: {_sortingLayerName: Terrain, _sortingOrder: 3}
children:
  - {name: Hidden, active: false, MeshRenderer: {material: {}}}
  - {name: Bare, MeshRenderer: {}})");
    RunFrames();
    const auto& hidden = ComponentOf<MeshRenderer>("Hidden");
    EXPECT_EQ(hidden.material->renderQueue, 2003);
    EXPECT_EQ(hidden.sortingLayer.Name(), "Terrain");
    group.GetComponent<MeshRendererSortingOrder>()->SetSortingOrder(5);
    // The setter reaches the renderers at once, without a frame in between. Bare has no material
    // and is passed over.
    EXPECT_EQ(hidden.sortingOrder, 5);
    EXPECT_EQ(ComponentOf<MeshRenderer>("Bare").sortingOrder, 0);
}

}  // namespace
