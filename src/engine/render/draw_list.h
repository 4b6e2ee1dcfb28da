#pragma once

#include <span>

#include "engine/core/rotation.h"
#include "engine/render/material.h"

namespace engine {

class PictureCache;

struct Vertex {
    Vec2 position{0};
    /// From 0 to 1, from the picture's bottom left. Pictures do not repeat.
    Vec2 uv{0};
    Color color;
};

/// What triangles are drawn with, and where.
struct Brush {
    Picture picture;
    /// From the vertices' space to screen pixels, counted from the bottom left.
    Affine toScreen;
    Color tint;
    Shader shader = Shader::Sprite;
};

/// All triangles of one frame, from back to front. Reached as `The<DrawList>()`. The engine clears it and adds the
/// world in the frame's draw phase; whatever is added after that, such as the UI, lies on top.
/// Once it has grown to the size of a frame, it allocates nothing.
class DrawList {
public:
    static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

    /// One draw call. Triangles join an earlier one when nothing drawn since lies in their way.
    struct Batch {
        int page = 0;
        Shader shader{};
        Rect clip;
        Rect covered;
    };
    /// Consecutive vertices, and indexes that count from the first of them.
    struct Run {
        int batch;
        int firstVertex, vertexCount;
        int firstIndex, indexCount;
    };

    DrawList();

    void Clear(Color backgroundColor);

    /// Every index must be one of a vertex.
    void AddTriangles(const Brush& brush, std::span<const Vertex> corners, std::span<const int> triangles);
    void AddQuad(const Brush& brush, const Rect& rect, const Rect& uv = kWholePicture);
    /// Nine-slices `texture`, whose picture the brush holds. One pixel of its border is `unitsPerPixel` long; borders
    /// shrink where the rectangle is too small for them.
    void AddSliced(const Brush& brush, const Rect& rect, const Texture& texture, float unitsPerPixel);

    /// Until the matching PopClip, only what lies within this screen rectangle, and all pushed before, is drawn.
    void PushClip(const Rect& screenRect);
    void PopClip() { clips.pop_back(); }

    int DrawCalls() const { return static_cast<int>(batches.size()); }

    // For a backend. Positions are on the screen, and texture coordinates on the batch's page.
    Color Background() const { return background; }
    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Run>& Runs() const { return runs; }
    std::span<const Vertex> Vertices(const Run& run) const {
        return std::span(vertices).subspan(run.firstVertex, run.vertexCount);
    }
    std::span<const int> Indexes(const Run& run) const {
        return std::span(indexes).subspan(run.firstIndex, run.indexCount);
    }

private:
    int BatchFor(const Brush& brush, const Rect& covered);

    PictureCache& pictures;
    Color background{0, 0, 0, 1};
    std::vector<Vertex> vertices;  // only ever grows; the runs say how much is in use
    std::vector<int> indexes;
    std::vector<Run> runs;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
};

}  // namespace engine
