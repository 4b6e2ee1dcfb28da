#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// `Sliced` and `Tiled` fill the renderer's `size` around the sprite's pivot. Tiles begin at the top left.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Shows a sprite. Authored: `sprite`, `color`, `flipX`, `flipY`, `drawMode`, `size`, `sortingLayer`, `sortingOrder`.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> newSprite);
    /// In its object's units; the sprite's own unless it is sliced or tiled.
    Vec2 Size() const;
    void SetSize(Vec2 newSize);

    Color color;

private:
    Rect WorldBounds() override;
    void Draw(DrawList& list, const WorldView& view) override;
    void Warm(const WorldView& view) override;

    Rect LocalRect() const;
    Affine Flip() const;
    void DrawTiles(DrawList& list, const Brush& brush, const WorldView& view) const;
    void DrawOwnMesh(DrawList& list, const Brush& brush);

    std::shared_ptr<Sprite> sprite;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;

    std::vector<Vertex> meshVertices;
    std::vector<int> meshTriangles;
};

}  // namespace engine
