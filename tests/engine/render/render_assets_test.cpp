/*
 * Writes small pictures and YAML files, loads them through the resource store, and checks the
 * sprites that result or the errors that are logged. Faulty files must load as null and name their
 * file and line. Colour gradients are tested directly, without the engine.
 */
#include "engine/assets/resource_store.h"
#include "engine/render/color_gradient.h"
#include "engine/render/sprite_atlas.h"
#include "render_test.h"

using namespace engine;
using namespace testing;

using RenderAssets = RenderTest;

TEST_F(RenderAssets, SpritesTakeTheirPlaceFromThePictureAndTheirMeshFromYaml) {
    // At 50 pixels per unit the 100 pixels make 2 units. The pivot at the middle of the lower edge
    // puts the bounds from (-1, 0) to (1, 2).
    WritePicture("Tree", "", R"(data-pivot="0.5 0" data-pixels-per-unit='50')");
    WriteAsset("Cut", "{type: Sprite, texture: Tree, vertices: [[-1, 0], [1, 0], [0, 1]], triangles: [0, 1, 2]}");
    WriteAsset("Set", "{type: SpriteAtlas, sprites: [{sprite: Tree}, {name: part, sprite: Cut}]}");
    const auto atlas = The<ResourceStore>().Require<SpriteAtlas>("Set");

    EXPECT_EQ(atlas->GetSprite("Tree")->Bounds(), (Rect{{-1, 0}, {1, 2}}));
    // The tip of the mesh at (0, 1) is halfway across and halfway up the 2 by 2 units of the
    // picture, hence (0.5, 0.5).
    EXPECT_THAT(atlas->GetSprite("part")->Uv(), ElementsAre(Vec2(0, 0), Vec2(1, 0), Vec2(0.5, 0.5)));
    EXPECT_EQ(atlas->GetSprite("part")->GetTexture(), atlas->GetSprite("Tree")->GetTexture());
    // An entry with a name of its own is found under that name only, whereas Tree, which has none,
    // keeps the name of its sprite.
    EXPECT_EQ(atlas->GetSprite("Cut"), nullptr);
}

TEST_F(RenderAssets, FaultsNameTheirFileAndLine) {
    const struct {
        const char *extension, *text, *error;
    } cases[] = {
        {".svg", "not a picture", ":1: expected an <svg>"},
        {".svg", "\n<svg width=\"9\" height=\"9\"><rect", ":2: the <svg> element is never closed"},
        {".svg", "\n<svg width=\"50%\" height=\"9\"></svg>", ":2: 'width' must hold"},
        {".svg", R"(<svg height="9"></svg>)", ":1: the picture needs a width"},
        {".svg", R"(<svg width="9" height="9" data-pivot="1"></svg>)", ":1: 'data-pivot' must hold 2"},
        {".svg", R"(<svg width="9" height="9" data-border="5 0 5 0"></svg>)", ":1: 'data-border' does not fit"},
        {".yaml", "SpriteRenderer:\n  sprite: Nowhere", ":2: there is no Sprite"},
        {".yaml", "SpriteRenderer:\n  sortingLayer: Attic", ":2: the project settings list no sorting layer"},
        {".yaml", "{type: Sprite, texture: White, vertices: [[0, 0]], triangles: [0, 0, 1]}",
         ":1: Sprite: 'triangles'"},
        {".yaml", "TerrainRenderer: {body: White, points: [[0, 0], [1, 1], [2, 2]]}", ":1: TerrainRenderer: 'points'"},
        {".yaml", "type: ProjectSettings\nfont: /no/such.otf", ":2: there is no file /no/such.otf"},
    };
    int number = 0;
    for (const auto& [extension, text, error] : cases) {
        // Each case gets a path of its own, so the result of an earlier load cannot stand in for
        // it.
        const std::string path = fmt::format("Bad{}", ++number);
        assetFolder.Write(path + extension, text);
        EXPECT_EQ(The<ResourceStore>().Load(path), nullptr) << text;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(path + extension + error)));
    }
}

TEST(ColorGradient, BlendsColourAndAlphaByTheirOwnKeysAndHoldsBeyondThem) {
    // The colour keys lie at 0.25 and 0.75, those for alpha at 0 and 1. At 0.5 both are halfway,
    // while at 0 the colour is still the first key's and at 2 both hold their last value.
    const ColorGradient gradient{{{{1, 0, 0}, 0.25f}, {{0, 0, 1}, 0.75f}}, {{1, 0}, {0, 1}}};
    EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(2), (Color{0, 0, 1, 0}));
}
