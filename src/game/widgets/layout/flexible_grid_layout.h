#pragma once

#include <span>

#include "engine/ui/ui_layout_base.h"

/// Sizes its children to the cells of a near-square grid that fills it, and flows them in rows or columns.
///
/// In column flow the cells and the children are only looked at in the vertical passes. The horizontal ones go by the
/// rebuild before, and catch up in the next frame.
class FlexibleGridLayout final : public engine::UiLayoutBase {
public:
    enum class Axis { Horizontal, Vertical };

    static void Describe(engine::Fields<FlexibleGridLayout>& fields);

    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { SetProperty(m_StartAxis, axis); }
    engine::Vec2 CellSize() const { return cellSize; }

    void CalculateLayoutInputHorizontal() override;
    void SetLayoutHorizontal() override { SetLayout(0, false); }
    void CalculateLayoutInputVertical() override;
    void SetLayoutVertical() override { SetLayout(1, false); }

    float GetGreatestMinimumChildWidth() const { return GreatestMinimum(0); }
    float GetGreatestMinimumChildHeigth() const { return GreatestMinimum(1); }

    bool IsCenterAlign() const { return Share(0) == 0.5f; }
    bool IsRightAlign() const { return Share(0) == 1; }
    bool IsMiddleAlign() const { return Share(1) == 0.5f; }
    bool IsLowerAlign() const { return Share(1) == 1; }

    /// From the top or left edge, for a line that lies `yOffset` or `xOffset` from the edge at which the lines begin.
    float CalculateRowVerticalOffset(float groupHeight, float yOffset, float currentRowHeight) const;
    float CalculateColHorizontalOffset(float groupWidth, float xOffset, float currentColWidth) const;

private:
    using Line = std::span<engine::UiRect* const>;

    void CalculateCellSize();
    /// Breaks the children into lines, and either reports their extent for `axis` or places them along it. Returns
    /// that extent across the lines, with the padding.
    float SetLayout(int axis, bool layoutInput);
    /// Each places one line along `axis`. The offset is from the edge at which the lines begin.
    void LayoutRow(Line contents, float yOffset, int axis) const;
    void LayoutCol(Line contents, float xOffset, int axis) const;
    /// Shares the length of a line out among its cells and gaps.
    void Distribute(Line line, bool stretchCells) const;

    /// The axis along the lines.
    int MainAxis() const { return static_cast<int>(m_StartAxis); }
    float LineRoom() const { return OwnRect().Size()[MainAxis()] - padding.Total(MainAxis()); }
    /// Whether the first line lies at the bottom or the right.
    bool BeginsAtFarEdge() const { return Share(1 - MainAxis()) == 1; }
    float Share(int axis) const { return engine::AlignmentShare(childAlignment, axis); }
    float GreatestMinimum(int axis) const;

    /// With fewer children than this, the cells are as large as they would be with this many.
    int constrainChildrenSizeToSizeAtCount = 0;
    engine::Vec2 spacing{0};
    /// Spreads a line's free room into its gaps, in columns too.
    bool ExpandHorizontalSpacing = false;
    engine::Vec2 cellSize{0};
    /// Stretch the cells of a row, and of a column, to fill it.
    bool ChildForceExpandWidth = false;
    bool ChildForceExpandHeight = false;
    /// Where the lines begin at the bottom or the right, the last child comes first.
    bool invertOrder = false;
    float _layoutHeight = 0;
    float _layoutWidth = 0;
    Axis m_StartAxis = Axis::Horizontal;
    /// The children of the pass that is running, in flow order.
    std::vector<engine::UiRect*> _itemList;
};
