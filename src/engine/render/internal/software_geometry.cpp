/*
 * Sends a list of indexed triangles to SDL by one of two routes. Six indexes over four vertices
 * that form an upright rectangle of one colour become a single texture copy. Anything else goes
 * triangle by triangle, and a triangle too large for SDL's arithmetic is cut into four, again and
 * again, until the pieces fit. Both routes round positions to whole pixels by the same rule, so
 * that neighbours drawn by different routes still meet.
 */
#include "engine/render/internal/software_geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// For a triangle's doubled area times its texture's longer side. SDL holds four times as much in an int.
constexpr float kLargestProduct = static_cast<float>(1 << 28);
/// Splitting stops here, so that a triangle of absurd size is dropped instead of taking for ever.
constexpr int kMostSplits = 6;

/// Whether the corners run anticlockwise from the bottom left of an upright, unmirrored rectangle of one colour.
bool IsPlainRectangle(std::span<const SDL_Vertex> v) {
    // With y growing downwards, v[3] is the top left corner and v[1] the bottom right. Testing the
    // texture coordinates in the same way rules out a turned or flipped image, which a plain copy
    // could not show.
    const auto upright = [v](SDL_FPoint SDL_Vertex::*point) {
        const SDL_FPoint a = v[0].*point, b = v[1].*point, c = v[2].*point, d = v[3].*point;
        return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.x <= c.x && c.y <= a.y;
    };
    const auto color = [](const SDL_Vertex& vertex) { return std::bit_cast<Uint32>(vertex.color); };
    // The size comes first, as the tests after it read v[0] to v[3].
    return v.size() == 4 && upright(&SDL_Vertex::position) && upright(&SDL_Vertex::tex_coord) &&
           std::ranges::count(v, color(v[0]), color) == 4;
}

SDL_Rect PixelsBetween(SDL_FPoint topLeft, SDL_FPoint bottomRight, SDL_FPoint scale) {
    // Rounds the edges and not the size, so that neighbours share an edge: 0.4 to 10.6 gives x 0
    // and width 11, and the next rectangle starts at 11.
    const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    const int x = round(topLeft.x * scale.x), y = round(topLeft.y * scale.y);
    return {x, y, round(bottomRight.x * scale.x) - x, round(bottomRight.y * scale.y) - y};
}

SDL_Vertex Midway(const SDL_Vertex& a, const SDL_Vertex& b) {
    using std::midpoint;
    return {{midpoint(a.position.x, b.position.x), midpoint(a.position.y, b.position.y)},
            {midpoint(a.color.r, b.color.r), midpoint(a.color.g, b.color.g), midpoint(a.color.b, b.color.b),
             midpoint(a.color.a, b.color.a)},
            {midpoint(a.tex_coord.x, b.tex_coord.x), midpoint(a.tex_coord.y, b.tex_coord.y)}};
}

struct Painter {
    void Rectangle(const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight) const {
        SDL_Rect source = PixelsBetween(topLeft.tex_coord, bottomRight.tex_coord, textureSize);
        // Coordinates within one texel, such as 10.2 to 10.4, round to a width of 0, so at least
        // one texel is read.
        source.w = std::max(source.w, 1);
        source.h = std::max(source.h, 1);
        const SDL_Rect target = PixelsBetween(topLeft.position, bottomRight.position, {1, 1});
        // One corner's colour stands for all four, which IsPlainRectangle has checked. The texture
        // keeps these settings after the call, so each copy sets them anew.
        SDL_SetTextureColorMod(texture, topLeft.color.r, topLeft.color.g, topLeft.color.b);
        SDL_SetTextureAlphaMod(texture, topLeft.color.a);
        SDL_RenderCopy(renderer, texture, &source, &target);
    }

    void Triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int splits = 0) const {
        const float doubleArea = std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                          (b.position.y - a.position.y) * (c.position.x - a.position.x));
        // For a texture 2048 wide the doubled area must stay below 131072, which a right triangle
        // with sides of 362 pixels just does.
        if (doubleArea * std::max(textureSize.x, textureSize.y) < kLargestProduct) {
            SDL_Vertex corners[] = {a, b, c};
            // Rounded as rectangles are; SDL would truncate.
            for (SDL_Vertex& v : corners)
                v.position = {std::floor(v.position.x + 0.5f), std::floor(v.position.y + 0.5f)};
            SDL_RenderGeometry(renderer, texture, corners, 3, nullptr, 0);
        } else if (splits < kMostSplits) {
            // Each split quarters the area: a doubled area of 1000000 becomes 250000 and then
            // 62500. Midpoints stay unrounded until a piece is drawn.
            const SDL_Vertex ab = Midway(a, b), bc = Midway(b, c), ca = Midway(c, a);
            Triangle(a, ab, ca, splits + 1);
            Triangle(ab, b, bc, splits + 1);
            Triangle(ca, bc, c, splits + 1);
            Triangle(ab, bc, ca, splits + 1);
        }
    }

    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_FPoint textureSize;
};

}  // namespace

void RenderGeometryInSoftware(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                              std::span<const int> indexes) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const Painter painter{renderer, texture, {static_cast<float>(width), static_cast<float>(height)}};
    if (indexes.size() == 6 && IsPlainRectangle(vertices)) return painter.Rectangle(vertices[3], vertices[1]);
    // The count must be a multiple of three and each index within the vertices, as spans do not
    // check.
    for (std::size_t i = 0; i < indexes.size(); i += 3) {
        painter.Triangle(vertices[indexes[i]], vertices[indexes[i + 1]], vertices[indexes[i + 2]]);
    }
}

}  // namespace engine
