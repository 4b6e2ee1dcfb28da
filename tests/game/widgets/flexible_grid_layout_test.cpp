/*
 * Lays out grids of different sizes and options and compares where their cells end up. The cells
 * are written out as one string in child order, so a mismatch prints the whole grid. The last test
 * shows that a layout also depends on the cells of the frame before it.
 */
#include "game/widgets/layout/flexible_grid_layout.h"

#include "engine/ui/ui_layout.h"
#include "widgets_test.h"

using namespace engine;

namespace {

class FlexibleGridTest : public WidgetsTest {
protected:
    void ShowGrid(const std::string& size, const std::string& fields, int children) {
        Show(fmt::format(
            "- {{name: Grid, UiRect: {{anchor: TopLeft, size: {}}}, FlexibleGridLayout: {{{}}}, children: {}}}", size,
            fields, Boxes(children)));
    }
    /// "left,top widthxheight" of each child.
    static std::string Cells() {
        std::string cells;
        for (const auto& child : ObjectNamed("Grid").Children()) {
            // y grows upwards in these bounds, so the top is measured down from the canvas height
            // of 1080.
            const Rect r = child->GetComponent<UiRect>()->Bounds(1);
            cells += fmt::format("{}{},{} {}x{}", cells.empty() ? "" : "; ", std::lround(r.min.x),
                                 std::lround(1080 - r.max.y), std::lround(r.Size().x), std::lround(r.Size().y));
        }
        return cells;
    }
};

// In the first case 420 less 20 of padding and 20 of spacing leaves 380, so three columns are
// 126.67 wide, and two rows are (300 - 20 - 10) / 2 = 135 high. A count of 9 sizes the cells for a
// 3 by 3 grid even with two children. Padding reads left, bottom, right, top: in the 230 square,
// [0, 20, 30, 10] leaves 200 by 200.
TEST_F(FlexibleGridTest, SizesFlowsAndAlignsItsCells) {
    const struct {
        const char *size, *fields;
        int children;
        const char* cells;
    } cases[] = {
        {"[420, 300]", "padding: 10, spacing: [10, 10]", 6,
         "10,10 127x135; 147,10 127x135; 283,10 127x135; 10,155 127x135; 147,155 127x135; 283,155 127x135"},
        {"[200, 300]", "", 3, "0,0 200x100; 0,100 200x100; 0,200 200x100"},
        {"[300, 300]", "constrainChildrenSizeToSizeAtCount: 9, childAlignment: Center", 2,
         "50,100 100x100; 150,100 100x100"},
        {"[210, 210]", "spacing: [10, 10], childAlignment: Top", 3, "0,0 100x100; 110,0 100x100; 55,110 100x100"},
        {"[230, 230]", "padding: [0, 20, 30, 10], childAlignment: Bottom, invertOrder: true", 3,
         "50,10 100x100; 0,110 100x100; 100,110 100x100"},
        {"[160, 160]",
         "constrainChildrenSizeToSizeAtCount: 16, ExpandHorizontalSpacing: true, childAlignment: TopRight", 3,
         "0,0 40x40; 60,0 40x40; 120,0 40x40"},
        {"[160, 160]", "constrainChildrenSizeToSizeAtCount: 16, ExpandHorizontalSpacing: true, childAlignment: Top", 1,
         "60,0 40x40"},
        {"[320, 320]", "constrainChildrenSizeToSizeAtCount: 9, spacing: [10, 10], ChildForceExpandWidth: true", 2,
         "0,0 155x100; 165,0 155x100"},
        {"[210, 210]", "m_StartAxis: Vertical, spacing: [10, 10], ChildForceExpandHeight: true", 3,
         "0,0 100x100; 0,110 100x100; 110,0 100x210"},
        {"[200, 200]", "m_StartAxis: Vertical, childAlignment: Right", 3,
         "100,100 100x100; 100,0 100x100; 0,50 100x100"},
        {"[200, 200]", "ChildForceExpandWidth: true", 0, ""},
    };
    for (const auto& [size, fields, children, cells] : cases) {
        ShowGrid(size, fields, children);
        RunFrames();
        EXPECT_EQ(Cells(), cells) << fields;
        // The next case shows a grid of the same name, so this one must be gone before that is
        // looked up.
        ObjectNamed("Root").DestroyNow();
    }
}

TEST_F(FlexibleGridTest, ColumnsGoByThePreviousCellsForOneFrame) {
    ShowGrid("[200, 200]", "ExpandHorizontalSpacing: true", 2);
    ComponentOf<FlexibleGridLayout>("Grid").SetStartAxis(FlexibleGridLayout::Axis::Vertical);
    RunFrames();
    EXPECT_EQ(UiLayout::SizeOf(RectOf("Grid"), 0).min, 200);

    // The previous cells are now too tall for any line, and one of the previous children is gone.
    RectOf("Grid").SetSizeDelta({300, 100});
    ObjectNamed("Box0").DestroyNow();
    // The first layout after the change still works from the old cells and gives 100 by 100; the
    // next gives the lone child the full 300 by 100.
    RunFrames();
    EXPECT_EQ(Cells(), "0,0 100x100");
    RunFrames();
    EXPECT_EQ(Cells(), "0,0 300x100");
}

}  // namespace
