#pragma once

#include "engine/ui/ui_layout_base.h"

namespace engine {

/// Puts the children one after another at their preferred sizes; flexible ones share the room that is left.
class UiLineLayout : public UiLayoutBase {
public:
    static void Describe(Fields<UiLineLayout>& fields);

    void CalculateLayoutInputHorizontal() override;
    void SetLayoutHorizontal() override { Place(0); }
    void CalculateLayoutInputVertical() override { Measure(1); }
    void SetLayoutVertical() override { Place(1); }

protected:
    explicit UiLineLayout(int axis) : lineAxis(axis) {}

private:
    void Measure(int axis);
    void Place(int axis);
    void PlaceAlong();
    void PlaceAcross();

    int lineAxis;
    float spacing = 0;
    /// Whether the children fill it across the line: a column's width, a row's height.
    bool stretch = false;
};

/// From left to right.
class UiRowLayout final : public UiLineLayout {
public:
    UiRowLayout() : UiLineLayout(0) {}
};

/// From top to bottom.
class UiColumnLayout final : public UiLineLayout {
public:
    UiColumnLayout() : UiLineLayout(1) {}
};

}  // namespace engine
