/*
 * Turns boxes and circles into closed polygons of world points. A circle gets 36 corners, from 0
 * to 350 degrees, and the closing edge joins the last to the first.
 */
#include "engine/scene/editor_outlines.h"

namespace engine {

void EditorOutlines::Box(Vec2 center, Vec2 size, float degrees, Color color) {
    // For size (4, 2), corner (1, 1) lies at (2, 1) before turning.
    const auto corner = [&](float x, float y) { return center + Rotated(size * Vec2(x, y) / 2.0f, degrees); };
    Polygon({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, color);
}

void EditorOutlines::Circle(Vec2 center, float radius, Color color) {
    constexpr int kDegreesPerSide = 10;
    std::vector<Vec2> corners;
    for (int degrees = 0; degrees < 360; degrees += kDegreesPerSide) {
        corners.push_back(center + Rotated({radius, 0}, static_cast<float>(degrees)));
    }
    Polygon(std::move(corners), color);
}

}  // namespace engine
