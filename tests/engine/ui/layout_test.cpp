/*
 * Shows small trees of rectangles and compares their edges with figures worked out by hand, after
 * a resize, a move, a new parent or a change of children. Edges are listed as left, bottom, right,
 * top in layout units, counted from the bottom left of a root that is 1920 by 1080 at the start.
 * Some changes are laid out by the next frame and one by a direct call to the layout's update. The
 * last test counts rebuilds with a layout of its own.
 */
#include "engine/assets/object_template.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_layout_base.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchoredRectanglesFollowTheScreenAndKeepWhereTheyWereMoved) {
    Show(R"(
  - {name: Corner, UiRect: {anchor: TopRight, size: [200, 100]}, at: [-20, -10]}
  - name: Bar
    UiRect: {anchor: BottomEdge, size: [0, 50], insets: [100, 0, 20, 0]}
    children: [{name: Backdrop, UiImage: {}}]
)");
    EXPECT_THAT(EdgesOf("Corner"), ElementsAre(1700, 970, 1900, 1070));
    // Backdrop names no rectangle and fills Bar, whose insets take 100 from the left and 20 from
    // the right.
    EXPECT_THAT(EdgesOf("Backdrop"), ElementsAre(100, 0, 1900, 50));

    ObjectNamed("Corner").SetPosition(Vec2(1800, 1000));
    // The offset is measured from the anchor in the top right corner: 1800 - 1920 and 1000 - 1080.
    EXPECT_EQ(RectOf("Corner").AnchoredPosition(), Vec2(-120, -80));
    Resize(2520, 1080);
    EXPECT_THAT(EdgesOf("Corner"), ElementsAre(2200, 900, 2400, 1000));
    EXPECT_THAT(EdgesOf("Backdrop"), ElementsAre(100, 0, 2500, 50));
    Resize(1024, 768);
    // A narrower screen keeps the width of 1920 units and gains height: 768 * 1920 / 1024 = 1440.
    // The top edge is then 1440 - 80 = 1360.
    EXPECT_THAT(EdgesOf("Corner"), ElementsAre(1600, 1260, 1800, 1360));

    Instantiate(ObjectNamed("Bar"), &ObjectNamed("Root")).name = "Copy";
    EXPECT_EQ(EdgesOf("Copy"), EdgesOf("Bar"));
}

TEST_F(UiLayoutTest, ANewParentKeepsEitherThePlaceOrTheAnchoredPosition) {
    Show(R"(
  - {name: Box, UiRect: {anchor: BottomLeft, size: [400, 400]}}
  - {name: Stays, UiRect: {anchor: TopLeft}, at: [10, -10]}
  - {name: Moves, UiRect: {anchor: TopLeft}, at: [10, -10]}
)");
    RectOf("Stays").SetParent(&RectOf("Box"), Keep::WorldPose);
    RectOf("Moves").SetParent(&RectOf("Box"), Keep::LocalPose);
    // Box is 400 high with its top left corner at (0, 400). Stays remains where it was on the
    // screen, while Moves keeps its offset of (10, -10) and lands below that corner.
    EXPECT_THAT(EdgesOf("Stays"), ElementsAre(10, 970, 110, 1070));
    EXPECT_THAT(EdgesOf("Moves"), ElementsAre(10, 290, 110, 390));
}

TEST_F(UiLayoutTest, ARowSharesSpareRoomAndLeavesOutWhatIsGone) {
    Show(R"(
  - name: Row
    UiRect: {anchor: BottomLeft, size: [600, 200]}
    UiRowLayout: {padding: 10, spacing: 20, childAlignment: Center}
    children:
      - {name: A, UiRect: {}}
      - {name: B, UiRect: {}, UiLayoutElement: {flexible: [1, -1]}}
      - {name: Free, UiRect: {}, UiLayoutElement: {ignoreLayout: true}}
      - {name: C, UiRect: {size: [50, 40]}}
)");
    // Of the 600 units, 20 go to padding and 40 to the two gaps, leaving 540. The three children
    // ask for 100 + 100 + 50, and B alone takes the spare 290, so it is 390 wide.
    EXPECT_THAT(EdgesOf("B"), ElementsAre(130, 50, 520, 150));
    EXPECT_THAT(EdgesOf("C"), ElementsAre(540, 80, 590, 120));

    ObjectNamed("A").SetActive(false);
    ObjectNamed("B").Destroy();
    // Updates the layout with no frame in between, so B must be left out as soon as it is marked
    // for destruction. C is then alone and centred: (600 - 50) / 2 = 275.
    The<UiLayout>().Update();
    EXPECT_THAT(EdgesOf("C"), ElementsAre(275, 80, 325, 120));
}

TEST_F(UiLayoutTest, AFittedColumnGrowsWithItsGridAndItsWrappingText) {
    Show(R"(
  - name: Column
    UiRect: {anchor: TopLeft, size: [330, 0]}
    UiColumnLayout: {stretch: true}
    UiSizeFitter: {fitHeight: true}
    children:
      - name: Grid
        UiGridLayout: {cellSize: [100, 50], spacing: [10, 10]}
        children: [{UiRect: {}}, {UiRect: {}}, {UiRect: {}}, {name: Fourth, UiRect: {}}]
      - {name: Text, TextLabel: {text: slime, wrap: true}}
)");
    // Three cells and two gaps take 320 of the 330 units, so the fourth starts a second row, 60
    // below the top.
    EXPECT_THAT(EdgesOf("Fourth"), ElementsAre(0, 970, 100, 1020));
    // Measuring the height of one line keeps the expected sums independent of the font.
    const float line = RectOf("Text").Size().y;
    EXPECT_FLOAT_EQ(RectOf("Column").Size().y, 110 + line);

    ComponentOf<TextLabel>("Text").SetText("slippery slimes slither\nby");
    ObjectNamed("Fourth").Destroy();
    RunFrames();
    // Three cells need one row of 50. The text wraps once and has a line break, which makes three
    // lines.
    EXPECT_FLOAT_EQ(RectOf("Column").Size().y, 50 + 3 * line);
}

/// Resizes its children back and forth within one rebuild, as a group may.
class RestlessLayout final : public UiLayoutBase {
public:
    void SetLayoutHorizontal() override {
        // This size is replaced again in the vertical pass. If a group's changes to its own
        // children asked for a new rebuild, it would be rebuilt in every frame.
        for (UiRect* child : LayoutChildren()) child->SetSizeDelta(Vec2(1));
    }
    // Serves as the counter because it runs once in a rebuild.
    void CalculateLayoutInputVertical() override { ++rebuilds; }
    void SetLayoutVertical() override {
        for (UiRect* child : LayoutChildren()) child->PlaceAlongAxis(1, 0, 30);
    }
    int rebuilds = 0;
};

TEST_F(UiLayoutTest, AGroupIsRebuiltOnceForEachChange) {
    Show("  - {name: Group, UiRect: {anchor: Fill}, children: [{UiRect: {}}]}");
    const auto& group = ObjectNamed("Group").AddComponent<RestlessLayout>();
    RunFrames(5);
    EXPECT_EQ(group.rebuilds, 1);
    // The group fills its parent, so a new screen shape changes its size and calls for one more
    // rebuild.
    Resize(1024, 768);
    RunFrames(5);
    EXPECT_EQ(group.rebuilds, 2);
}

}  // namespace
}  // namespace engine
