/*
 * Arranges children in equal cells and fills each row before the next. The horizontal input pass
 * collects the children and reports a width. With no fixed column count, the columns follow from
 * the width that the rectangle then gets, so rows and height are worked out only after horizontal
 * placement.
 */
#include "engine/ui/ui_grid_layout.h"

#include "engine/assets/fields.h"

namespace engine {

void UiGridLayout::Describe(Fields<UiGridLayout>& fields) {
    fields.Include<UiLayoutBase>();
    fields.Add("cellSize", &UiGridLayout::cellSize);
    fields.Add("spacing", &UiGridLayout::spacing);
    fields.Add("columns", &UiGridLayout::columns).Range(0);
    // Columns divides by this sum, which must therefore stay above zero.
    fields.Check([](const UiGridLayout& grid) {
        return grid.cellSize.x + grid.spacing.x >= 1 ? "" : "a cell and its spacing must be at least 1 wide";
    });
}

void UiGridLayout::CalculateLayoutInputHorizontal() {
    UiLayoutBase::CalculateLayoutInputHorizontal();
    const float width = Span(0, std::max(columns, 1)) + padding.Total(0);
    ReportLayoutInput(0, {.min = width, .preferred = width, .flexible = columns > 0 ? 0.0f : 1.0f});
}

void UiGridLayout::CalculateLayoutInputVertical() {
    const float height = Span(1, Rows()) + padding.Total(1);
    ReportLayoutInput(1, {.min = height, .preferred = height});
}

int UiGridLayout::Columns() const {
    if (columns > 0) return columns;
    // Keeps a width that float error left a hair short from losing a column.
    constexpr float kRounding = 0.001f;
    const float room = OwnRect().Size().x - padding.Total(0) + kRounding;
    // A row has one gap fewer than cells, hence the extra spacing: room 320, cells 100 and spacing
    // 10 give 330 / 110 = 3.
    return std::max(1, static_cast<int>((room + spacing.x) / (cellSize.x + spacing.x)));
}

int UiGridLayout::Rows() const {
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3.
    return (static_cast<int>(LayoutChildren().size()) + Columns() - 1) / Columns();
}

float UiGridLayout::Span(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

void UiGridLayout::Place(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    const int perRow = Columns();
    const float start = AlignedOffset(axis, Span(axis, axis == 0 ? std::min(perRow, count) : Rows()));
    for (int i = 0; i < count; ++i) {
        const auto cell = static_cast<float>(axis == 0 ? i % perRow : i / perRow);
        LayoutChildren()[i]->PlaceAlongAxis(axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace engine
