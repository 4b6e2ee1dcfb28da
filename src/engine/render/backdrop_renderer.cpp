/*
 * Draws a sprite at a size tied to the height of the screen, not to the world. viewHeight gives
 * the pixels per unit, which set both the tile's size and the resolution asked of the texture.
 * Draw then adds one quad over the screen, one at the anchor, or a row of tiles.
 */
#include "engine/render/backdrop_renderer.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace engine {

void BackdropRenderer::Describe(Fields<BackdropRenderer>& fields) {
    fields.Include<Renderer>();
    fields.Add("sprite", &BackdropRenderer::sprite).Required();
    fields.Add("color", &BackdropRenderer::color);
    fields.Add("fit", &BackdropRenderer::fit);
    fields.Add("anchor", &BackdropRenderer::anchor);
    fields.Add("viewHeight", &BackdropRenderer::viewHeight).Range(1, 1000);
    fields.Add("drift", &BackdropRenderer::drift);
}

Rect BackdropRenderer::WorldBounds() {
    return {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
}

// A screen 1080 pixels high with a viewHeight of 18 gives 60 pixels per unit.
float BackdropRenderer::ScreenPixelsPerUnit() const {
    return The<Screen>().Size().y / viewHeight;
}

Picture BackdropRenderer::CurrentPicture() const {
    return sprite->GetTexture()->PictureAt(ScreenPixelsPerUnit() / sprite->PixelsPerUnit());
}

void BackdropRenderer::Warm(const WorldView& /*view*/) {
    if (sprite && IsActiveAndEnabled()) CurrentPicture();
}

void BackdropRenderer::Draw(DrawList& list, const WorldView& view) {
    if (!sprite) return;
    Brush brush = WorldBrush(view, CurrentPicture(), color);
    // The rectangles below are in screen pixels already.
    brush.toScreen = {};
    const Vec2 screen = The<Screen>().Size();
    if (fit == BackdropFit::Stretch) return list.AddQuad(brush, {Vec2(0), screen});

    const float scale = ScreenPixelsPerUnit();
    Rect tile{anchor * screen + sprite->Bounds().min * scale, anchor * screen + sprite->Bounds().max * scale};
    if (fit == BackdropFit::Single) return list.AddQuad(brush, tile);

    const float width = tile.Size().x;
    const double slid = Object().Position().x - view.visible.Center().x + drift * The<Clock>().Time();
    const double left = tile.min.x + slid * scale;
    // Whole widths are taken off while the number is still a double, which leaves more than -width
    // and at most 0. With left 250 and width 100 it is -50, and the loop's first tile spans -50 to
    // 50, so no gap opens at the left edge.
    tile.max.x = static_cast<float>(left - std::ceil(left / width) * width);
    while (tile.max.x < screen.x) {
        tile.min.x = tile.max.x;
        tile.max.x += width;
        list.AddQuad(brush, tile);
    }
}

}  // namespace engine
