/*
 * Turns the children into a grid over the passes of a layout rebuild, in which the input pass for
 * an axis must come before its placement. The pass that collects the children also derives the
 * cell size from the rectangle. SetLayout then breaks them into lines by that size; it reports the
 * extent across the lines in an input pass and places the cells in the others. That extent is kept
 * in _layoutWidth or _layoutHeight, because centred lines are offset by it.
 */
#include "game/widgets/layout/flexible_grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/core/task_scheduler.h"

using namespace engine;

namespace {

/// Cells that were sized to fill a line must not overflow it by a rounding error.
bool Overflows(float length, float room) {
    // The tolerance grows with the lengths: at a room of 300, an excess below 0.0003 still fits.
    return length > room && length - room >= 1e-6f * std::max(std::abs(length), std::abs(room));
}

}  // namespace

void FlexibleGridLayout::Describe(Fields<FlexibleGridLayout>& fields) {
    fields.Include<UiLayoutBase>();
    fields.Add("constrainChildrenSizeToSizeAtCount", &FlexibleGridLayout::constrainChildrenSizeToSizeAtCount).Range(0);
    fields.Add("spacing", &FlexibleGridLayout::spacing);
    fields.Add("ExpandHorizontalSpacing", &FlexibleGridLayout::ExpandHorizontalSpacing);
    fields.Add("cellSize", &FlexibleGridLayout::cellSize);
    fields.Add("ChildForceExpandWidth", &FlexibleGridLayout::ChildForceExpandWidth);
    fields.Add("ChildForceExpandHeight", &FlexibleGridLayout::ChildForceExpandHeight);
    fields.Add("invertOrder", &FlexibleGridLayout::invertOrder);
    fields.Add("m_StartAxis", &FlexibleGridLayout::m_StartAxis);
}

void FlexibleGridLayout::CalculateLayoutInputHorizontal() {
    if (m_StartAxis == Axis::Vertical) {
        _layoutWidth = SetLayout(0, true);
        return;
    }
    UiLayoutBase::CalculateLayoutInputHorizontal();
    CalculateCellSize();
    ReportLayoutInput(0, {.min = GetGreatestMinimumChildWidth() + padding.Total(0)});
}

void FlexibleGridLayout::CalculateLayoutInputVertical() {
    if (m_StartAxis == Axis::Horizontal) {
        _layoutHeight = SetLayout(1, true);
        return;
    }
    // Copied, because the base call below collects the children anew. Comparing old and new lets
    // the rebuilds end once nothing changes.
    const std::vector<Ref<UiRect>> previousChildren = LayoutChildren();
    const Vec2 previousCell = cellSize;
    UiLayoutBase::CalculateLayoutInputHorizontal();
    CalculateCellSize();
    ReportLayoutInput(1, {.min = GetGreatestMinimumChildHeigth() + padding.Total(1)});

    // Posted, because a layout cannot be marked while it is being rebuilt.
    if (cellSize != previousCell || LayoutChildren() != previousChildren) {
        The<TaskScheduler>().Post(Delegate<>(this, [this] { MarkLayoutDirty(); }));
    }
}

float FlexibleGridLayout::GreatestMinimum(int axis) const {
    float greatest = 0;
    for (const UiRect* child : LayoutChildren()) {
        if (child) greatest = std::max(greatest, UiLayout::SizeOf(*child, axis).min);
    }
    return greatest;
}

float FlexibleGridLayout::CalculateRowVerticalOffset(float groupHeight, float yOffset, float currentRowHeight) const {
    // Here `yOffset` counts from the bottom: in a height of 300, a row of 50 at offset 20 lies 230
    // from the top. In the middle, a layout height of 200 gives 50 + 20 = 70.
    if (IsLowerAlign()) return groupHeight - yOffset - currentRowHeight;
    return IsMiddleAlign() ? (groupHeight - _layoutHeight) / 2 + yOffset : yOffset;
}

float FlexibleGridLayout::CalculateColHorizontalOffset(float groupWidth, float xOffset, float currentColWidth) const {
    if (IsRightAlign()) return groupWidth - xOffset - currentColWidth;
    return IsCenterAlign() ? (groupWidth - _layoutWidth) / 2 + xOffset : xOffset;
}

void FlexibleGridLayout::CalculateCellSize() {
    const int children = static_cast<int>(LayoutChildren().size());
    const auto count = static_cast<float>(std::max(constrainChildrenSizeToSizeAtCount, children));
    // Keeps the last cell size, as there is no grid to divide the room by.
    if (count == 0) return;
    const Vec2 size = OwnRect().Size();
    // A wide rectangle rounds the columns up and a tall one down: five children make 3 columns and
    // 2 rows, or 2 columns and 3 rows. The count is at least 1 here, so there is at least one
    // column.
    const float columns = size.x >= size.y ? std::ceil(std::sqrt(count)) : std::floor(std::sqrt(count));
    const Vec2 cells(columns, std::ceil(count / columns));
    // The gaps lie only between cells, one fewer than the cells. A width of 320 without padding,
    // with 3 columns and a spacing of 10, gives (320 - 20) / 3 = 100.
    cellSize = (size - (cells - 1.0f) * spacing - Vec2(padding.Total(0), padding.Total(1))) / cells;
}

float FlexibleGridLayout::SetLayout(int axis, bool layoutInput) {
    _itemList.clear();
    for (UiRect* child : LayoutChildren()) {
        // The list of the rebuild before may hold children that have left since.
        if (child && child->Object().Parent() == &Object()) _itemList.push_back(child);
    }
    // Distribute fills such lines from the back, so the two reversals together restore reading
    // order. Six children in rows of three flow as 6 5 4 and 3 2 1; the lower row then shows 4 5
    // 6, and the upper one 1 2 3.
    if (invertOrder && BeginsAtFarEdge()) std::ranges::reverse(_itemList);

    const int along = MainAxis(), across = 1 - along;
    // Lines that begin at the bottom or right start after the padding of that side, which is the
    // total less the leading part.
    const float firstPadding =
        BeginsAtFarEdge() ? padding.Total(across) - padding.Leading(across) : padding.Leading(across);
    float crossOffset = firstPadding, lineCross = 0, lineLength = 0;
    const auto place = [&](Line line) {
        if (layoutInput) return;
        m_StartAxis == Axis::Horizontal ? LayoutRow(line, crossOffset, axis) : LayoutCol(line, crossOffset, axis);
    };
    auto lineStart = _itemList.begin();
    for (auto item = lineStart; item != _itemList.end(); ++item) {
        // `lineLength` already holds the gap after the previous cell. In a room of 320, cells of
        // 100 with gaps of 10 reach 100, 210 and 320, which fits; a fourth would reach 430 and
        // wraps.
        if (Overflows(lineLength + cellSize[along], LineRoom())) {
            place({lineStart, item});
            crossOffset += lineCross + spacing[across];
            lineLength = 0;
            lineStart = item;
        }
        // A cell size turns negative when padding and gaps exceed the rectangle; the lines must
        // not move backwards for that.
        lineCross = std::max(cellSize[across], 0.0f);
        lineLength += cellSize[along] + spacing[along];
    }
    // The loop places a line only when the next one begins, so the last is still due.
    place({lineStart, _itemList.end()});
    _itemList.clear();

    // Adds the last line and the padding of the opposite side. Two rows of 50 with a gap of 10, 5
    // above and 15 below, make 65 + 50 + 20 - 5 = 130.
    const float total = crossOffset + lineCross + padding.Total(across) - firstPadding;
    if (layoutInput) ReportLayoutInput(axis, {.min = total, .preferred = total});
    return total;
}

void FlexibleGridLayout::LayoutRow(Line contents, float yOffset, int axis) const {
    if (axis == 0) return Distribute(contents, ChildForceExpandWidth);
    const float y = CalculateRowVerticalOffset(OwnRect().Size().y, yOffset, cellSize.y);
    for (UiRect* item : contents) item->PlaceAlongAxis(axis, y, cellSize.y);
}

void FlexibleGridLayout::LayoutCol(Line contents, float xOffset, int axis) const {
    if (axis == 1) return Distribute(contents, ChildForceExpandHeight);
    const float x = CalculateColHorizontalOffset(OwnRect().Size().x, xOffset, cellSize.x);
    for (UiRect* item : contents) item->PlaceAlongAxis(axis, x, cellSize.x);
}

void FlexibleGridLayout::Distribute(Line line, bool stretchCells) const {
    // Without children the one line is empty, and the shares below would divide by zero.
    if (line.empty()) return;
    const int axis = MainAxis();
    const auto count = static_cast<float>(line.size());
    float offset = padding.Leading(axis), length = cellSize[axis], gap = spacing[axis];
    // Two cells of 100 and a gap of 10 in a room of 320 leave 110. Stretching makes the cells 155
    // long, spreading makes the gap 120, and otherwise the line shifts by 0, 55 or 110. Stretching
    // wins if both are asked for.
    const float spare = LineRoom() - count * length - (count - 1) * gap;
    if (stretchCells) {
        length += spare / count;
    } else if (ExpandHorizontalSpacing && line.size() > 1) {
        gap += spare / (count - 1);
    } else {
        offset += spare * Share(axis);
    }
    length = std::min(length, LineRoom());
    for (std::size_t i = 0; i < line.size(); ++i) {
        line[BeginsAtFarEdge() ? line.size() - 1 - i : i]->PlaceAlongAxis(axis, offset, length);
        offset += length + gap;
    }
}
