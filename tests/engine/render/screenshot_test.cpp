/*
 * Renders small scenes, takes a screenshot and compares single pixels or all bytes with what the
 * geometry predicts. Each test runs once per render driver, which the fixture selects through an
 * environment variable. A frame is run first, then Shoot() keeps the picture that PixelAt() reads.
 * At the usual size 10 pixels make one unit, and the world origin lies at pixel (100, 50).
 */
#include "engine/render/screenshot.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/font.h"
#include "engine/render/screen.h"
#include "render_test.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kDriverVariable = "SDL_RENDER_DRIVER";

/// Runs with each of SDL's render drivers that needs no display, unless the environment has chosen one.
class Rasterising : public RenderTest, public WithParamInterface<const char*> {
protected:
    // The last argument keeps a driver that the environment has already chosen, in which case both
    // parameters run with that one.
    Rasterising() { setenv(kDriverVariable, GetParam(), 0); }
    ~Rasterising() override {
        // Without this, the first parameter would stay set, and as setenv does not overwrite, the
        // second driver would never be used.
        if (!driverWasChosen) unsetenv(kDriverVariable);
    }

    void Shoot() { shot = The<Screenshot>().Take(); }

    /// From the bottom left.
    std::string PixelAt(int x, int y) const {
        // The bitmap counts its rows from the top, so y is turned around: 0 becomes the last row.
        const std::uint8_t* pixel = shot.At(x, shot.height - 1 - y);
        return fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
    }

    // Member initialisers run before the constructor's body, so this sees the environment as it
    // was before setenv.
    const bool driverWasChosen = std::getenv(kDriverVariable) != nullptr;
    Bitmap shot{0, 0};
};

TEST_P(Rasterising, PicturesPaintedTogetherEachLandInTheirOwnPlace) {
    constexpr int kPictures = 12;
    std::string children;
    std::vector<std::string> colors;
    for (int i = 0; i < kPictures; ++i) {
        // The three channels change differently with i, so every tile has its own colour and a
        // swapped one shows up.
        colors.push_back(fmt::format("{:02x}{:02x}{:02x}", 20 * i, 255 - 20 * i, (97 * i) % 256));
        WritePicture(fmt::format("Tile{}", i),
                     fmt::format(R"(<rect width="100" height="100" fill="#{}"/>)", colors[i]));
        // Steps of 1.5 units are 15 pixels, and -9 lies at pixel 10, which gives the places 10 +
        // 15 * i that are checked below.
        children += fmt::format("  - {{at: [{}, 0], SpriteRenderer: {{sprite: Tile{}}}}}\n", -9 + 1.5 * i, i);
    }
    Spawn("children:\n" + children);
    RunFrames();
    Shoot();
    for (int i = 0; i < kPictures; ++i) EXPECT_EQ(PixelAt(10 + 15 * i, 50), colors[i]) << i;
}

TEST_P(Rasterising, SpritesAreUprightFlippedSlicedAndTiled) {
    // A blue square whose top left quarter is red, so that turning, flipping or stretching it
    // shows in the colours.
    WritePicture("Corner", R"(<rect width="100" height="100" fill="#00f"/><rect width="50" height="50" fill="#f00"/>)",
                 R"(data-border="60 10 10 60")");
    Spawn(R"(children:
      - {at: [-8, 3], scale: 2, SpriteRenderer: {sprite: Corner}}
      - {at: [-4, 3], scale: 2, SpriteRenderer: {sprite: Corner, flipX: true}}
      - {at: [0, 3], scale: 2, SpriteRenderer: {sprite: Corner, drawMode: Sliced, size: [2, 1]}}
      - {at: [0, -3], scale: 2, SpriteRenderer: {sprite: Corner, drawMode: Tiled, size: [2.5, 1]}}
      - LineRenderer: {positions: [[6, -4], [6, 0], [9, 4]], width: 1, color: 00ff00})");
    RunFrames();
    Shoot();
    // The sliced sprite spans x from 80 to 120. Its red corner keeps its size and ends at 90,
    // where plain stretching would carry it to 100, so 95 must be blue. The tiled one spans 75 to
    // 125 with a tile every 20 pixels: red starts at 75, 95 and 115, and the last tile is cut off
    // halfway.
    const struct {
        int x, y;
        const char* color;
    } cases[] = {
        {15, 85, "ff0000"},  {25, 85, "0000ff"},  {15, 75, "0000ff"},                        // plain
        {55, 85, "0000ff"},  {65, 85, "ff0000"},                                             // flipped
        {85, 85, "ff0000"},  {95, 85, "0000ff"},  {117, 85, "0000ff"},                       // sliced
        {80, 25, "ff0000"},  {110, 25, "0000ff"}, {120, 25, "ff0000"}, {128, 25, "000000"},  // tiled
        {163, 30, "00ff00"}, {167, 30, "000000"}, {175, 70, "00ff00"},                       // line
    };
    for (const auto& [x, y, color] : cases) EXPECT_EQ(PixelAt(x, y), color) << x << ", " << y;
}

TEST_P(Rasterising, LeavesNoSeamsBetweenTilesAndNoDarkFringes) {
    WritePicture("Dot", R"(<circle cx="50" cy="50" r="40" fill="#fff"/>)");
    // The odd offset and scale put the tile edges between pixels, where a seam would let the black
    // background through. The white dot lies on white, so its soft edge would show only if it
    // darkened what is beneath.
    Spawn(R"(children:
      - {at: [0.03, 0.04], scale: 1.37, SpriteRenderer: {sprite: White, drawMode: Tiled, size: [30, 30]}}
      - {scale: [9, 3], rotation: 20, SpriteRenderer: {sprite: Dot}})");
    RunFrames();
    Shoot();
    EXPECT_THAT(shot.bytes, Each(Ge(250)));
}

TEST_P(Rasterising, GlyphsStandOnTheBaselineInsideTheirStrokeAndObeyClips) {
    const Font& font = The<Font>();
    RunFrames();
    List().PushClip({{0, 0}, {200, 50}});
    // Scales the glyph to 64 pixels and puts the start of its baseline at (20, 20).
    const Affine pen{{64, 0, 0}, {0, 64, 0}, {0, 0, 1}, {20, 20, 0}};
    const GlyphImage stroke = font.Glyph(U'I', 64, 0.1f), letter = font.Glyph(U'I', 64);
    // The stroke is added first, so that the letter covers its inner part.
    List().AddQuad({stroke.picture, pen, {1, 0, 0}}, stroke.box);
    List().AddQuad({letter.picture, pen}, letter.box);
    List().PopClip();
    Shoot();

    // Half the advance at 64 pixels, hence the factor of 32. The stroke of 0.1 reaches about 6
    // pixels below the baseline at 20: y 17 lies in it and y 11 beyond it. At y 52 the clip, which
    // ends at 50, has cut the letter off.
    const int middle = 20 + static_cast<int>(font.Advance(U'I') * 32);
    EXPECT_EQ(PixelAt(middle, 11), "000000");
    EXPECT_EQ(PixelAt(middle, 17), "ff0000");
    EXPECT_EQ(PixelAt(middle, 22), "ffffff");
    EXPECT_EQ(PixelAt(middle - 8, 40), "ff0000");
    EXPECT_EQ(PixelAt(middle + 8, 40), "ff0000");
    EXPECT_EQ(PixelAt(middle, 52), "000000");
    EXPECT_EQ(font.Glyph(U' ', 64).box.Size(), Vec2(0));
    EXPECT_THROW(The<Screenshot>().SavePng(dataFolder.Path() + "/no/such/folder.png"), std::runtime_error);
}

TEST_P(Rasterising, LargeTurnedPicturesAreDrawnWhole) {
    The<Screen>().width = The<Screen>().height = 1200;
    // The view is 10 by 10 units. Turned by 30 degrees, it needs a half width of 5 * (0.87 + 0.5),
    // about 6.8, and the square offers 7.5, so every pixel must be white.
    Spawn("{scale: 15, rotation: 30, SpriteRenderer: {sprite: White}}");
    RunFrames();
    Shoot();
    EXPECT_EQ(std::ranges::min(shot.bytes), 255);
}

INSTANTIATE_TEST_SUITE_P(Drivers, Rasterising, Values("opengl", "software"));

}  // namespace
