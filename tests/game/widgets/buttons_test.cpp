/*
 * Plays presses, clicks, hovers and idle loops on buttons and checks the scale, place, rotation
 * and colour they reach. Some tests build a plain button around a fragment of animation data,
 * others use the kit's prefabs or a collider in the world. Input goes to screen points, and time
 * must run afterwards for the animations to move.
 */
#include "engine/render/scene_camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_push_button.h"
#include "engine/ui/ui_queries.h"
#include "game/widgets/buttons/collider_button.h"
#include "widgets_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class AdvancedButtonTest : public WidgetsTest {
protected:
    void ShowButton(const std::string& data) {
        Show("- {name: Button, at: [40, 0], UiRect: {}, UiImage: {}, AdvancedButton: {animationData: {" + data + "}}}");
    }
    static float Scale() { return ObjectNamed("Button").LocalScale().x; }
};

// The press goes from 1 to 0.9 in ten frames, so five give 0.95. The release starts from there and
// takes ten frames of its own: halfway to 1 is 0.975, and six more frames carry it past the end.
TEST_F(AdvancedButtonTest, AReleaseHalfWayReversesFromWhereThePressGot) {
    ShowButton(R"(animateOnPointerDown: Scale, propertiesOnPointerDown: {scale: {value: [0.9, 0.9]}},
                  animateOnPointerUp: Scale)");
    Finger(Kind::Down, CenterOf("Button"));
    RunFrames(5);
    EXPECT_NEAR(Scale(), 0.95f, 1e-3f);
    Finger(Kind::Up, CenterOf("Button"));
    RunFrames(5);
    EXPECT_NEAR(Scale(), 0.975f, 1e-3f);
    RunFrames(6);
    EXPECT_EQ(Scale(), 1);
}

// The colour takes 1 second and the rest is done sooner, yet scale and position hold their targets
// until the colour has finished; then they return together.
TEST_F(AdvancedButtonTest, AClickEndsAfterTheLongestOfItsStartDurations) {
    ShowButton(R"(animateOnClick: All, propertiesOnStartClick: {color: {value: red, duration: 1},
                  scale: {value: [2, 2]}, position: {value: [0, 30]}, rotation: {value: [0, 0, 350]}})");
    Tap("Button");
    RunFrames(5);
    // 350 degrees is reached the short way, as -10, so halfway is -5; remainder brings an angle
    // such as 355 to that same value.
    EXPECT_NEAR(std::remainder(ObjectNamed("Button").WorldRotation().Euler().z, 360), -5, 0.1);
    RunSeconds(0.85);
    EXPECT_EQ(Scale(), 2);
    EXPECT_EQ(PositionsIn("Root"), (Positions{{40, 30}}));
    EXPECT_LT(ComponentOf<UiImage>("Button").GetColor().g, 0.1f);
    RunSeconds(0.3);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(PositionsIn("Root"), (Positions{{40, 0}}));
    EXPECT_EQ(ComponentOf<UiImage>("Button").GetColor(), Color());
}

TEST_F(AdvancedButtonTest, HoveringAnimatesOnlyWhatIsFlagged) {
    ShowButton(R"(animateOnPointerEnter: [Scale, Position], animateOnPointerExit: Position,
                  propertiesOnPointerEnter: {scale: {value: [2, 2]}, position: {value: [5, 0]}})");
    // Leaving brings x back from 45 to 40, but the scale stays 2 because the exit is flagged for
    // Position alone.
    for (const auto& [mouse, x] : {std::pair(CenterOf("Button"), 45), {Vec2(1), 40}}) {
        Finger(Kind::Move, mouse, kMousePointer);
        RunSeconds(0.2);
        EXPECT_EQ(PositionsIn("Root"), (Positions{{x, 0}}));
        EXPECT_EQ(Scale(), 2);
    }
}

TEST_F(AdvancedButtonTest, TheIdleLoopGoesOnAfterTheButtonWasHidden) {
    ShowButton("animateOnNormalLoop: Scale, propertiesOnStartNormalLoop: {scale: {value: [2, 2]}}");
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.6);
        EXPECT_NEAR(Scale(), 2, 0.1f);
        RunSeconds(0.2);
        EXPECT_NEAR(Scale(), 1, 0.1f);
        ObjectNamed("Button").SetActive(false);
        ObjectNamed("Button").SetActive(true);
    }
}

TEST_F(AdvancedButtonTest, AKitButtonSwellsAboutItsCentreAndKeepsAFingerOnItsEdge) {
    Show("- {use: Prefabs/UI/Kit/Button, name: Button, anchor: TopRight, at: [-20, -30], size: [200, 200]}");
    int clicks = 0;
    ComponentOf<UiPushButton>("Button").onClick.AddListener([&clicks] { ++clicks; });
    EXPECT_THAT(EdgesOf("Button"), ElementsAre(1700, 850, 1900, 1050));
    // The canvas has two units to a pixel here, so this is the point (1702, 852), just inside the
    // left and bottom edges.
    Finger(Kind::Down, {851, 426});
    RunSeconds(0.5);
    EXPECT_THAT(EdgesOf("Button"), ElementsAre(1692, 842, 1908, 1058));
    Finger(Kind::Up, {851, 426});
    EXPECT_EQ(clicks, 1);
    // The canvas becomes 1440 units high, so the top edge moves to 1440 - 30 = 1410, with the size
    // back at 200.
    Resize(960, 720);
    RunSeconds(0.5);
    EXPECT_THAT(EdgesOf("Button"), ElementsAre(1700, 1210, 1900, 1410));
}

TEST_F(AdvancedButtonTest, NeitherAHiddenNorADisabledButtonLooksPressed) {
    Show("- {use: Prefabs/UI/Kit/Button, name: Button}");
    SceneObject& button = ObjectNamed("Button");
    // The first round hides the button while it is held, the second straight after its release, so
    // the animation is cut short in both.
    for (const bool clicked : {false, true}) {
        Finger(Kind::Down, CenterOf("Button"));
        RunFrames(10);
        if (clicked) Finger(Kind::Up, CenterOf("Button"));
        button.SetActive(false);
        Finger(Kind::Up, CenterOf("Button"));
        RunSeconds(0.5);
        button.SetActive(true);
        EXPECT_EQ(Scale(), 1) << clicked;
    }
    button.GetComponent<UiPushButton>()->SetInteractable(false);
    Tap("Button");
    EXPECT_EQ(Scale(), 1);
}

TEST_F(WidgetsTest, AColliderButtonReportsAPressOnlyWhereItsColliderComesFirst) {
    Spawn(R"(children:
  - {at: [0, 0, -10], SceneCamera: {}}
  - {name: Button, CircleCollider2D: {radius: 3}, ColliderButton: {}}
  - {at: [3, 0], CircleCollider2D: {radius: 2}})");
    std::vector<std::string> heard;
    ComponentOf<ColliderButton>("Button").OnClick.AddListener(
        [&](auto& button) { heard.push_back(button.Object().name); });
    // -5 lies outside both circles, 2.5 inside both and -1 in the button's alone. A single report
    // means that the other collider took the middle tap.
    for (const float x : {-5.0f, 2.5f, -1.0f}) Tap(Vec2(SceneCamera::Main()->WorldToScreenPoint({x, 0, 0})));
    EXPECT_THAT(heard, ElementsAre("Button"));
}

TEST_F(WidgetsTest, TheKitsButtonsAreLargeEnoughOnEveryScreen) {
    Show(R"(
  - {use: Prefabs/UI/Kit/PopupPanel}
  - {use: Prefabs/UI/Kit/TextButton}
  - {use: Prefabs/UI/Kit/IconButton, anchor: Left}
  - {use: Prefabs/UI/Kit/CurrencyButton, anchor: TopLeft}
)");
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {2520, 1080}}) {
        Resize(width, height);
        // Asserted first, since the loop below would pass on an empty list without checking a
        // thing.
        ASSERT_EQ(ReachableButtons().size(), 4);
        for (const ReachableButton& button : ReachableButtons()) {
            const Vec2 size = button.screenBounds.Size();
            EXPECT_GE(std::min(size.x, size.y), 0.075 * height) << button.object->name << " at " << width;
        }
    }
}

}  // namespace
