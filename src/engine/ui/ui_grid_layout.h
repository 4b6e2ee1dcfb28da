#pragma once

#include "engine/ui/ui_layout_base.h"

namespace engine {

/// Puts the children in cells of one size, row by row.
class UiGridLayout final : public UiLayoutBase {
public:
    static void Describe(Fields<UiGridLayout>& fields);

    void CalculateLayoutInputHorizontal() override;
    void SetLayoutHorizontal() override { Place(0); }
    void CalculateLayoutInputVertical() override;
    void SetLayoutVertical() override { Place(1); }

private:
    int Columns() const;
    int Rows() const;
    float Span(int axis, int cells) const;
    void Place(int axis);

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;
};

}  // namespace engine
