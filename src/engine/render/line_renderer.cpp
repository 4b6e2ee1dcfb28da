/*
 * Draws straight segments between successive points, each as a turned rectangle of its own or as a
 * row of sprite tiles. Bounds and drawing take their points from WorldPoint, so both follow
 * `useWorldSpace`. The setters report changes to the base class, which then asks for the bounds
 * again.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/fields.h"

namespace engine {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Include<Renderer>();
    fields.Add("positions", &LineRenderer::positions);
    fields.Add("useWorldSpace", &LineRenderer::useWorldSpace);
    // The width must stay above zero, as Warm and Draw divide by it.
    fields.Add("width", &LineRenderer::width).Range(0.01f);
    fields.Add("color", &LineRenderer::color);
    fields.Add("sprite", &LineRenderer::sprite);
}

void LineRenderer::SetPositionCount(int count) {
    positions.resize(std::max(count, 0));
    BoundsChanged();
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    // An unchanged position leaves the bounds alone.
    if (std::exchange(positions.at(index), position) != position) BoundsChanged();
}

Vec2 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? positions[index] : Object().LocalToWorld().Point(positions[index]);
}

Rect LineRenderer::WorldBounds() {
    if (positions.empty()) return {};
    Rect bounds{WorldPoint(0), WorldPoint(0)};
    for (std::size_t i = 1; i < positions.size(); ++i) bounds = bounds.Including(WorldPoint(i));
    // The band reaches only half its width beyond the points, so this margin is ample.
    return {bounds.min - width, bounds.max + width};
}

void LineRenderer::Warm(const WorldView& view) {
    // A sprite 32 pixels high on a width of 0.5 has 64 pixels to a unit. Draw must ask with the
    // same figure to get the picture prepared here.
    if (sprite) WarmPicture(*sprite->GetTexture(), sprite->PixelSize().y / width, view);
}

void LineRenderer::Draw(DrawList& list, const WorldView& view) {
    const Picture picture = sprite ? PictureOf(*sprite->GetTexture(), sprite->PixelSize().y / width, view) : Picture{};
    Brush brush = WorldBrush(view, picture, color);
    for (std::size_t i = 1; i < positions.size(); ++i) {
        const Vec2 from = WorldPoint(i - 1), span = WorldPoint(i) - from;
        const Vec2 along = Normalized(span);
        const float length = glm::length(span);
        // Maps x to the distance along the segment and y to the distance across it.
        brush.toScreen = view.worldToScreen * Affine{{along, 0}, {-along.y, along.x, 0}, {0, 0, 1}, {from, 0}};

        // With width 0.5 and a sprite of 64 by 32, a tile is 1 long. A segment of 2.5 then takes
        // two whole tiles and the first half of a third. A segment of no length skips the loop,
        // and so the division by `tile`.
        const float tile = sprite ? width * sprite->PixelSize().x / sprite->PixelSize().y : length;
        for (float start = 0; start < length; start += tile) {
            const float end = std::min(start + tile, length);
            list.AddQuad(brush, {{start, -width / 2}, {end, width / 2}}, {{0, 0}, {(end - start) / tile, 1}});
        }
    }
}

}  // namespace engine
