#pragma once

#include <string_view>

#include "engine/render/draw_list.h"

/// Draws lines and lettering over the frame's draw list. Everything is in screen pixels from the bottom left.
namespace view_canvas {

void Fill(const engine::Rect& rect, engine::Color color);
void Line(engine::Vec2 from, engine::Vec2 to, float width, engine::Color color);
/// One line of ASCII, centred on the point, with a dark edge.
void Text(std::string_view text, engine::Vec2 center, engine::Color color);

}  // namespace view_canvas
