/*
 * Draws a sprite whole, sliced or tiled. The modes share LocalRect, the area around the pivot in
 * the object's units, and a brush that carries the picture and the transform; a mesh of the
 * sprite's own is drawn from its vertices instead. WorldBounds applies the same flip as Draw, so
 * the bounds cover what is shown, and the setters that alter the extent report it through
 * BoundsChanged.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/fields.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Include<Renderer>();
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("flipX", &SpriteRenderer::flipX);
    fields.Add("flipY", &SpriteRenderer::flipY);
    fields.Add("drawMode", &SpriteRenderer::drawMode);
    fields.Add("size", &SpriteRenderer::size);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> newSprite) {
    sprite = std::move(newSprite);
    // An empty list makes DrawOwnMesh copy the new sprite's mesh at the next draw, triangles
    // included.
    meshVertices.clear();
    BoundsChanged();
}

Vec2 SpriteRenderer::Size() const {
    if (size && drawMode != SpriteDrawMode::Simple) return *size;
    return sprite ? sprite->Size() : Vec2(0);
}

void SpriteRenderer::SetSize(Vec2 newSize) {
    size = newSize;
    BoundsChanged();
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    // A pivot of 0.25 and a width of 4 give x from -1 to 3.
    return {-sprite->Pivot() * Size(), (1.0f - sprite->Pivot()) * Size()};
}

Affine SpriteRenderer::Flip() const {
    return {{flipX ? -1 : 1, 0, 0}, {0, flipY ? -1 : 1, 0}};
}

Rect SpriteRenderer::WorldBounds() {
    return ToWorld(flipX || flipY ? Transformed(LocalRect(), Flip()) : LocalRect());
}

void SpriteRenderer::Warm(const WorldView& view) {
    if (sprite) WarmPicture(*sprite->GetTexture(), sprite->PixelsPerUnit(), view);
}

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) {
    if (!sprite) return;
    const Texture& texture = *sprite->GetTexture();
    Brush brush = LocalBrush(view, PictureOf(texture, sprite->PixelsPerUnit(), view), color);
    // On the right, so it mirrors around the pivot before the object's transform applies.
    if (flipX || flipY) brush.toScreen = brush.toScreen * Flip();

    switch (drawMode) {
        case SpriteDrawMode::Simple:
            return sprite->HasOwnMesh() ? DrawOwnMesh(list, brush) : list.AddQuad(brush, LocalRect());
        case SpriteDrawMode::Sliced:
            return list.AddSliced(brush, LocalRect(), texture, 1 / sprite->PixelsPerUnit());
        case SpriteDrawMode::Tiled:
            return DrawTiles(list, brush, view);
    }
}

void SpriteRenderer::DrawTiles(DrawList& list, const Brush& brush, const WorldView& view) const {
    const Rect area = LocalRect();
    const Vec2 tile = sprite->Size();
    // The visible world area in local units; as the brush's transform includes the flip, its
    // inverse undoes that too.
    const Rect seen = Transformed(view.visible, brush.toScreen.Inverse() * view.worldToScreen);
    const Vec2 seenMin = glm::max(seen.min, area.min), seenMax = glm::min(seen.max, area.max);
    const Vec2 topLeft(area.min.x, area.max.y);
    // Rows count upwards from the top edge, so those inside are negative. An area 2.5 tiles high
    // has rows -3 to -1.
    const glm::ivec2 first(glm::floor((seenMin - topLeft) / tile)), end(glm::ceil((seenMax - topLeft) / tile));

    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Vec2 corner = topLeft + Vec2(column, row) * tile;
            const Vec2 opposite = topLeft + Vec2(column + 1, row + 1) * tile;
            const Rect part{glm::max(corner, area.min), glm::min(opposite, area.max)};
            // A tile cut by the area shows just that part of the picture. Of row -3 above the
            // upper half remains, with v from 0.5 to 1.
            list.AddQuad(brush, part, {(part.min - corner) / tile, (part.max - corner) / tile});
        }
    }
}

void SpriteRenderer::DrawOwnMesh(DrawList& list, const Brush& brush) {
    if (meshVertices.empty()) {
        const std::vector<Vec2> positions = sprite->Vertices(), uv = sprite->Uv();
        for (std::size_t i = 0; i < positions.size(); ++i) meshVertices.push_back({positions[i], uv[i]});
        meshTriangles = sprite->Triangles();
    }
    list.AddTriangles(brush, meshVertices, meshTriangles);
}

}  // namespace engine
