#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Where one rasterisation of a texture or glyph lies in the PictureCache. Ask for it anew in every frame.
/// The default is plain white, for untextured triangles.
struct Picture {
    static constexpr int kPlain = -1;

    /// From the picture's own coordinates, 0 to 1 from its bottom left, to those of the page.
    Vec2 ToPage(Vec2 uv) const { return origin + uv * extent; }

    int page = kPlain;
    Vec2 origin{0};
    Vec2 extent{0};
};

/// Straight RGBA bytes, from the top row down.
struct Bitmap {
    Bitmap(int columns, int rows) : width(columns), height(rows), bytes(std::size_t{4} * columns * rows) {}

    std::uint8_t* At(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
