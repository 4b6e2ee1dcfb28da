/*
 * Adds tinted quads to the shared draw list, one for each rectangle or line and one for each
 * character of a text. Text measures its string first and then has Letters lay it twice from the
 * same pen, the dark outline below the coloured glyphs.
 */
#include "authoring/view_canvas.h"

#include "engine/core/runtime.h"
#include "engine/render/font.h"

using namespace engine;

namespace view_canvas {
namespace {

constexpr float kFontSize = 17;
constexpr float kEdgeEms = 0.12f;

void Letters(std::string_view text, Vec2 pen, float outline, Color color) {
    const Font& font = The<Font>();
    for (const unsigned char character : text) {
        const GlyphImage glyph = font.Glyph(character, kFontSize, outline);
        The<DrawList>().AddQuad({.picture = glyph.picture, .tint = color},
                                {pen + glyph.box.min * kFontSize, pen + glyph.box.max * kFontSize});
        pen.x += font.Advance(character) * kFontSize;
    }
}

}  // namespace

void Fill(const Rect& rect, Color color) {
    The<DrawList>().AddQuad({.tint = color}, rect);
}

void Line(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = Normalized(to - from);
    const Affine alongLine{Vec3(along, 0), Vec3(-along.y, along.x, 0), {0, 0, 1}, Vec3(from, 0)};
    const Rect stroke{Vec2(-width / 2), Vec2(glm::distance(from, to), 0) + width / 2};
    The<DrawList>().AddQuad({.toScreen = alongLine, .tint = color}, stroke);
}

void Text(std::string_view text, Vec2 center, Color color) {
    Vec2 size(0, The<Font>().CapHeight());
    for (const unsigned char character : text) size.x += The<Font>().Advance(character);
    // The size is in ems up to here. Rounding starts the string on a whole pixel.
    const Vec2 pen = glm::round(center - size * kFontSize / 2.0f);
    Letters(text, pen, kEdgeEms, {0, 0, 0, 1});
    Letters(text, pen, 0, color);
}

}  // namespace view_canvas
