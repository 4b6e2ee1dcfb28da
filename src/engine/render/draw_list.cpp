/*
 * Collects a frame's triangles in shared vertex and index buffers, and sorts them into as few draw
 * calls as the order of overlapping triangles allows. AddQuad and AddSliced build corners and hand
 * them to AddTriangles, which places them on the screen, drops what misses the current clip and
 * records a run under the batch that BatchFor picks. The last run tells where free space starts in
 * the buffers, so Clear needs to empty just the runs, not the buffers.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/render/picture_cache.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Room for `count` more after the first `used`.
template <class T>
T* Room(std::vector<T>& buffer, int used, std::size_t count) {
    // Growing to double the need keeps later calls from resizing again soon. It may move the
    // buffer, so a pointer from an earlier call is then no longer valid.
    if (buffer.size() < used + count) buffer.resize(2 * (used + count));
    return buffer.data() + used;
}

/// The four lines that slice one axis.
std::array<float, 4> SliceLines(float from, float to, float lowBorder, float highBorder) {
    const float borders = lowBorder + highBorder;
    // Borders of 8 and 12 on a length of 10 give 0.5, so the lines are 0, 4, 4 and 10. The factor
    // turns negative for a flipped rectangle, whose borders then still run inwards.
    const float fit = borders > 0 ? std::clamp((to - from) / borders, -1.0f, 1.0f) : 0;
    return {from, from + lowBorder * fit, to - highBorder * fit, to};
}

}  // namespace

DrawList::DrawList() : pictures(The<PictureCache>()) {
    Clear(background);
}

void DrawList::Clear(Color backgroundColor) {
    background = backgroundColor;
    runs.clear();
    batches.clear();
    clips.assign(1, Rect{Vec2(0), The<Screen>().Size()});
}

void DrawList::AddTriangles(const Brush& brush, std::span<const Vertex> corners, std::span<const int> triangles) {
    if (triangles.empty() || brush.tint.a <= 0) return;
    const int firstVertex = runs.empty() ? 0 : runs.back().firstVertex + runs.back().vertexCount;
    const int firstIndex = runs.empty() ? 0 : runs.back().firstIndex + runs.back().indexCount;

    // Copies, which the compiler can keep in registers while vertices are written.
    const Affine toScreen = brush.toScreen;
    const Color tint = brush.tint;
    // A plain brush samples the white spot, which leaves its tint unchanged. BatchFor gets the
    // brush itself and so still sees that it is plain.
    const Picture picture = brush.picture.page == Picture::kPlain ? Picture{0, pictures.WhiteSpot()} : brush.picture;
    Rect covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    Vertex* placed = Room(vertices, firstVertex, corners.size());
    for (const Vertex& corner : corners) {
        const Vec2 position = toScreen.Point(corner.position);
        covered = covered.Including(position);
        *placed++ = {position, picture.ToPage(corner.uv), corner.color * tint};
    }
    // The vertices written above belong to no run yet, so the next call simply overwrites them.
    if (!covered.Overlaps(clips.back())) return;

    std::ranges::copy(triangles, Room(indexes, firstIndex, triangles.size()));
    runs.push_back({BatchFor(brush, covered), firstVertex, static_cast<int>(corners.size()), firstIndex,
                    static_cast<int>(triangles.size())});
}

int DrawList::BatchFor(const Brush& brush, const Rect& covered) {
    const int page = brush.picture.page;
    // Searches from the newest batch back. Joining an older batch draws the triangles beneath
    // every batch after it, so the search ends at the first one whose covered box they touch. A
    // batch that matches may itself be touched, as its runs are drawn in the order they were
    // added.
    for (int number = DrawCalls() - 1; number >= 0; --number) {
        Batch& batch = batches[number];
        const bool hasPicture = page == Picture::kPlain ? pictures.Pages()[batch.page].shared : batch.page == page;
        if (hasPicture && batch.shader == brush.shader && batch.clip == clips.back()) {
            batch.covered = batch.covered.Including(covered.min).Including(covered.max);
            return number;
        }
        if (batch.covered.Overlaps(covered)) break;
    }
    batches.push_back({std::max(page, 0), brush.shader, clips.back(), covered});
    return DrawCalls() - 1;
}

void DrawList::AddQuad(const Brush& brush, const Rect& rect, const Rect& uv) {
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    const Vertex corners[] = {{rect.min, uv.min},
                              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                              {rect.max, uv.max},
                              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}};
    AddTriangles(brush, corners, kTriangles);
}

void DrawList::AddSliced(const Brush& brush, const Rect& rect, const Texture& texture, float unitsPerPixel) {
    const Border& border = texture.Borders();
    const auto xs = SliceLines(rect.min.x, rect.max.x, border.left * unitsPerPixel, border.right * unitsPerPixel);
    const auto ys = SliceLines(rect.min.y, rect.max.y, border.bottom * unitsPerPixel, border.top * unitsPerPixel);
    const auto us = SliceLines(0, 1, border.left / texture.Size().x, border.right / texture.Size().x);
    const auto vs = SliceLines(0, 1, border.bottom / texture.Size().y, border.top / texture.Size().y);

    std::array<Vertex, 16> corners;
    // Room for nine cells of two triangles.
    std::array<int, 54> triangles{};
    std::size_t used = 0;
    for (int i = 0; i < 16; ++i) {
        const int column = i % 4, row = i / 4;
        corners[i] = {{xs[column], ys[row]}, {us[column], vs[row]}};
        // Corner i is the lower left of a cell, except in the last column and row. Cells without
        // area are left out. The middle cell has i = 5 and uses corners 5, 6, 10 and 9.
        if (column == 3 || row == 3 || xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
        for (const int offset : {0, 1, 5, 0, 5, 4}) triangles[used++] = i + offset;
    }
    AddTriangles(brush, corners, std::span(triangles).first(used));
}

void DrawList::PushClip(const Rect& screenRect) {
    const Rect& outer = clips.back();
    const Vec2 min = glm::max(outer.min, screenRect.min);
    // Where the rectangles do not meet, the outer max keeps the size at zero instead of letting it
    // turn negative.
    clips.push_back({min, glm::max(min, glm::min(outer.max, screenRect.max))});
}

}  // namespace engine
