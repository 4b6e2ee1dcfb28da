/*
 * Checks where several layout components put their children, and how a scaler, a position helper
 * and a camera focus place things on the screen. Child positions are read relative to the parent,
 * with y upwards. Some layouts are read straight after Show, while others refresh as time passes
 * and need frames or seconds to run first.
 */
#include "engine/render/scene_camera.h"
#include "game/widgets/layout/auto_layout_contents.h"
#include "game/widgets/layout/custom_horizontal_layout.h"
#include "game/widgets/layout/ui_position_helper.h"
#include "widgets_test.h"

using namespace engine;

namespace {

using LayoutsTest = WidgetsTest;

// Three boxes need 3 * 100 + 2 * 10 = 320 units. At a width of 300 two fit in a row, and at
// exactly 320 the third joins them; the first centre is then -160 + 50 = -110.
TEST_F(LayoutsTest, ContentsFlowInRowsAndKeepAChildThatJustFits) {
    Show(R"(
- name: Flow
  UiRect: {size: [300, 200]}
  AutoLayoutContents: {SpacingHorizontal: 10, SpacingVertical: 10, ConstantlyUpdate: true}
  children: )" +
         Boxes(4, "size: [100, 50]"));
    EXPECT_EQ(PositionsIn("Flow"), (Positions{{-100, 75}, {10, 75}, {-100, 15}, {10, 15}}));
    EXPECT_EQ(ComponentOf<AutoLayoutContents>("Flow").Rows, 2);
    RectOf("Flow").SetSize(0, 320);
    // The constant update works at intervals, not in each frame: half a second after the resize
    // the old places still stand.
    RunSeconds(0.5);
    EXPECT_EQ(PositionsIn("Flow")[0][0], -100);
    RunSeconds(0.6);
    EXPECT_EQ(PositionsIn("Flow"), (Positions{{-110, 75}, {0, 75}, {110, 75}, {-110, 15}}));
}

TEST_F(LayoutsTest, AFlowRunsOnALaterTurnAndOutlivesItsParentAndItsComponent) {
    Show("- {name: Flow, AutoLayoutContents: {}, children: " + Boxes(1) + "}\n- {name: Gone}\n- {name: Bare}");
    auto& flow = ComponentOf<AutoLayoutContents>("Flow");
    auto failed = flow.LayoutChildrenObjectsAsync(&ObjectNamed("Bare"));
    auto own = flow.LayoutChildrenObjectsAsync(&ObjectNamed("Gone"));
    ObjectNamed("Gone").DestroyNow();
    EXPECT_EQ(own.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // The queued layouts take their turn here; calling get() earlier would wait for work that this
    // same thread has to run.
    RunFrames();
    EXPECT_ANY_THROW(failed.get());
    EXPECT_TRUE(own.get());
    auto late = flow.LayoutChildrenObjectsAsync(nullptr);
    flow.Object().DestroyNow();
    RunFrames();
    EXPECT_FALSE(late.get());
}

// The first child's pivot stands in for the row's own: with 0.5, x is -0.5 * 500 + 20 + 0.5 * 100
// = -180, although the row's pivot is 0. Middle also moves by half the difference in padding: (500
// - 210) / 2 - 5 = 140.
TEST_F(LayoutsTest, ARowIsAlignedByItsFirstChildsPivot) {
    const struct {
        const char *alignment, *childPivot;
        Positions expected;
    } cases[] = {{"Start", "[0, 0.5]", {{20, 5}, {130, 5}}},
                 {"Middle", "[0, 0.5]", {{140, 5}, {250, 5}}},
                 {"End", "[0, 0.5]", {{260, 5}, {370, 5}}},
                 {"Start", "[0.5, 0]", {{-180, -95}, {-70, -95}}}};
    for (const auto& [alignment, childPivot, expected] : cases) {
        Show(fmt::format(R"(
- name: Row
  UiRect: {{size: [500, 200], pivot: [0, 0.5]}}
  CustomHorizontalLayout: {{spacing: 10, padding: {{Left: 20, Right: 30, Bottom: 5}}, childAlignment: {}}}
  children: {})",
                         alignment, Boxes(2, fmt::format("pivot: {}", childPivot))));
        EXPECT_EQ(PositionsIn("Row"), expected) << alignment;
        ObjectNamed("Root").DestroyNow();
    }
}

TEST_F(LayoutsTest, ARowFollowsItsActiveChildrenOnlyWhileItIsAskedTo) {
    Show("- {name: Row, UiRect: {}, CustomHorizontalLayout: {RefreshOnUpdate: true}, children: " + Boxes(2) + "}");
    auto& row = ComponentOf<CustomHorizontalLayout>("Row");
    const auto secondWith = [this](bool first) {
        ObjectNamed("Box0").SetActive(first);
        RunFrames(10);
        return PositionsIn("Row")[1][0];
    };
    EXPECT_EQ(secondWith(false), 0);
    row.StopUpdate();
    EXPECT_EQ(secondWith(true), 0);
    // The quarter second runs out within the second batch of ten frames, so the third batch no
    // longer follows the change.
    row.UpdateLayoutForTime(0.25f);
    EXPECT_EQ(secondWith(false), 0);
    EXPECT_EQ(secondWith(true), 100);
    EXPECT_EQ(secondWith(false), 100);
}

TEST_F(LayoutsTest, AFanRisesToBothSidesWithinItsRanges) {
    Show(R"(
- name: Fan
  EllipseLayoutGroup: {_spacing: 80, _xRange: {enable: true, min: -99, max: 70}, _yRange: {enable: true, min: 20, max: 200}}
  children: )" +
         Boxes(3));
    // With a spacing of 80 the right box is held at 70 by the range, but it keeps the same height
    // of 100 as the left one.
    EXPECT_EQ(PositionsIn("Fan"), (Positions{{-80, 100}, {0, 20}, {70, 100}}));
    ObjectNamed("Box0").Destroy();
    RunFrames();
    EXPECT_EQ(PositionsIn("Fan"), (Positions{{-40, 50}, {40, 50}}));
}

TEST_F(LayoutsTest, AFitterTakesTheWidestAndTheTallestActiveChild) {
    Show(R"(
- name: Fitted
  UiRect: {}
  CustomContentSizeFitter: {}
  children: [{UiRect: {size: [100, 40]}}, {UiRect: {size: [60, 80]}}, {active: false, UiRect: {size: [500, 500]}}])");
    EXPECT_EQ(RectOf("Fitted").Size(), Vec2(100, 80));
}

TEST_F(LayoutsTest, AbsolutePositionsDoNotDependOnAnchorsOrPivots) {
    Show("- {name: Box, UiRect: {anchor: [0.1, 1, 0.4, 1], pivot: [1, 0.25], size: [0, 40]}}");
    UiRect& box = RectOf("Box");
    UIPositionHelper::SetAbsoluteAnchoredCenterPosition(box, {40, -40});
    // The anchors span 0.3 * 1920 = 576 units and the centre is at 960 + 40 = 1000, so x runs from
    // 712 to 1288. The helper counts from the middle of the canvas: 712 - 960 = -248.
    EXPECT_THAT(EdgesOf("Box"), testing::ElementsAre(712, 480, 1288, 520));
    EXPECT_EQ(glm::round(UIPositionHelper::GetAbsoluteAnchoredLeftBottomPosition(box)), Vec2(-248, -60));
    EXPECT_EQ(glm::round(UIPositionHelper::GetAbsoluteAnchoredRightTopPosition(box)), Vec2(328, -20));
}

TEST_F(LayoutsTest, TheScalerBlendsLinearlyAndCancelsTheRootsScale) {
    Spawn(R"(
UiDrawRoot: {referenceSize: [960, 540]}
children: [{name: Scaled, UiDrawRoot: {}, CustomCanvasScaler: {}}])");
    Resize(1920, 1080);
    EXPECT_EQ(ObjectNamed("Scaled").LocalScale(), Vec3(0.5f, 0.5f, 1));
    Resize(2400, 1080);
    // The two ratios are averaged, (2400 / 1920 + 1080 / 1080) / 2 = 1.125, and divided by the
    // root's scale of 2.
    EXPECT_FLOAT_EQ(ObjectNamed("Scaled").LocalScale().x, 1.125f / 2);
}

TEST_F(LayoutsTest, TheCameraHoldsItsTargetOffCentreWhileThereIsOne) {
    Spawn(R"(children:
  - {name: Target, at: [30, 7]}
  - {name: Camera, at: [0, 0, -10], SceneCamera: {}, OffsetCameraFocus2D: {target: Target}})");
    for (const bool targetGone : {false, true}) {
        if (targetGone) ObjectNamed("Target").DestroyNow();
        RunFrames();
        // The point is written out because the second round has no target left to ask.
        EXPECT_LT(glm::distance(SceneCamera::Main()->WorldToViewportPoint({30, 7, 0}), Vec3(0.25f, 0.5f, 10)), 1e-4f);
    }
}

}  // namespace
