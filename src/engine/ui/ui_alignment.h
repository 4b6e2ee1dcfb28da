#pragma once

namespace engine {

enum class UiAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of spare room that goes before the content: 0, 0.5 or 1, from the left (axis 0) or the top (axis 1).
constexpr float AlignmentShare(UiAlignment alignment, int axis) {
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
}

}  // namespace engine
