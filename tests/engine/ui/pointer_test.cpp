/*
 * Feeds touches, the mouse, the wheel and typed text into the input state and checks which
 * controls answer and how. Pointer positions are screen pixels on a screen of 960 by 540, while
 * rectangles are measured in layout units of half a pixel, so a finger that moves 50 pixels shifts
 * content by 100 units. Tests show a tree, send pointer events one after another and read click
 * counts, recorded calls or the controls' values. A pointer stays bound to what it was pressed on
 * until it is lifted or cancelled.
 */
#include "engine/ui/ui_draw_root.h"
#include "engine/ui/ui_push_button.h"
#include "engine/ui/ui_queries.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_input.h"
#include "engine/ui/ui_toggle.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;

// Writes each callback down as a word, so that the calls of three interfaces can be compared as
// one ordered string.
class Recorder final : public SceneComponent, public IPressReceiver, public IDragReceiver, public IHoverReceiver {
public:
    void OnPointerDown(const UiPointerData&) override { calls += "down "; }
    void OnPointerUp(const UiPointerData&) override { calls += "up "; }
    void OnPointerClick(const UiPointerData&) override { calls += "click "; }
    void OnBeginDrag(const UiPointerData&) override { calls += "begin "; }
    void OnDrag(const UiPointerData&) override { calls += "drag "; }
    void OnEndDrag(const UiPointerData&) override { calls += "end "; }
    void OnPointerEnter(const UiPointerData&) override { calls += "enter "; }
    void OnPointerExit(const UiPointerData&) override { calls += "exit "; }

    std::string calls;
};

class UiPointerTest : public UiTest {
protected:
    void CountClicksOf(std::string_view name) {
        ComponentOf<UiPushButton>(name).onClick.AddListener([this] { ++clicks; });
    }
    void ShowList() {
        // Items is 2000 high in a window of 400, which leaves 1600 to scroll. First lies in the
        // middle of the window, and Hidden starts out below its lower edge, where it is clipped.
        Show(R"(
  - name: List
    UiRect: {size: [400, 400]}
    UiScrollView: {content: Items}
    children:
      - name: Items
        UiRect: {anchor: TopEdge, size: [0, 2000]}
        children:
          - {name: First, use: Engine/TextButton, anchor: Top, at: [0, -200]}
          - {name: Hidden, use: Engine/TextButton, anchor: Top, at: [0, -450], set: {Label: {text: LATER}}}
)");
    }
    // In layout units: 0 at the top of the list, growing as the content moves up.
    static float Scrolled() { return RectOf("Items").AnchoredPosition().y; }

    int clicks = 0;
};

TEST_F(UiPointerTest, AButtonClicksOnlyWhenLiftedOverItWhileInteractable) {
    Show("  - {name: Go, use: Engine/IconButton}");
    CountClicksOf("Go");
    auto& button = ComponentOf<UiPushButton>("Go");
    Finger(Kind::Down, CenterOf("Go"));
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.Colors().pressedColor);
    // Lifting the finger elsewhere gives the colour back but does not click.
    Finger(Kind::Up, {5, 5});
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.Colors().normalColor);
    Finger(Kind::Down, CenterOf("Go"));
    Finger(Kind::Cancel, CenterOf("Go"));
    button.SetInteractable(false);
    Tap("Go");
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(true);
    // The handler destroys the button in the middle of its own click. The counting listener was
    // added earlier and has already run.
    button.onClick.AddListener([] { ObjectNamed("Root").DestroyNow(); });
    // Read beforehand, because the button no longer exists for the second tap.
    const Vec2 center = CenterOf("Go");
    Tap(center);
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, EachFingerStaysWithWhatItWentDownOn) {
    Show(R"(
  - {name: Stick, UiRect: {anchor: Left}, UiHitArea: {}}
  - {name: Jump, use: Engine/IconButton, anchor: Right}
)");
    CountClicksOf("Jump");
    const auto& stick = ObjectNamed("Stick").AddComponent<Recorder>();
    Finger(Kind::Down, CenterOf("Stick"), 7);
    Finger(Kind::Move, CenterOf("Stick") + 1.0f, 7);
    // Another finger can click while finger 7 is still held on the stick.
    Tap("Jump");
    Finger(Kind::Move, CenterOf("Jump"), 7);
    Finger(Kind::Up, CenterOf("Jump"), 7);
    EXPECT_EQ(clicks, 1);
    // The stick gets the drag even while the finger is over Jump. It receives no click, as the
    // finger was lifted elsewhere, and the release comes before the end of the drag.
    EXPECT_EQ(stick.calls, "enter down begin drag exit drag up end ");
}

TEST_F(UiPointerTest, WhatIsOnTopTakesThePressUnlessItsDrawRootIsOff) {
    Show(R"(
  - {name: Below, use: Engine/TextButton, set: {Label: {text: "<b>GO</b>"}}}
  - name: Cover
    UiAlphaGroup: {alpha: 0}
    UiImage: {}
    UiDrawRoot: {}
    PointerHitTester: {}
    children: [{TextLabel: {text: faded}}]
)");
    // Cover is fully transparent but still takes the press, so the button below cannot be reached.
    EXPECT_TRUE(ReachableButtons().empty());
    EXPECT_TRUE(IsOverUi({5, 5}));
    // The one label is that of the button; the faded one does not count as visible.
    EXPECT_EQ(VisibleLabels().size(), 1);

    for (SceneComponent* part : ObjectNamed("Cover").GetComponents<SceneComponent>()) {
        // Turning off either of these two alone must let presses through. Each is turned on again
        // before the next is tried.
        if (!dynamic_cast<UiDrawRoot*>(part) && !dynamic_cast<PointerHitTester*>(part)) continue;
        part->SetEnabled(false);
        EXPECT_THAT(ReachableButtons(), ElementsAre(Field(&ReachableButton::text, "<b>GO</b>")));
        EXPECT_FALSE(IsOverUi({5, 5}));
        part->SetEnabled(true);
    }
}

TEST_F(UiPointerTest, ADragFromAButtonScrollsAndCoastsWithoutClicking) {
    ShowList();
    CountClicksOf("First");
    // Hidden is outside the window, so it is neither reachable nor visible.
    EXPECT_EQ(ReachableButtons().size(), 1);
    EXPECT_TRUE(VisibleLabels().empty());

    Vec2 finger = CenterOf("First");
    Finger(Kind::Down, finger);
    Finger(Kind::Up, finger + Vec2(0, 3));
    EXPECT_EQ(clicks, 1) << "a slight slip is still a click";

    Finger(Kind::Down, finger);
    // Five moves of 10 pixels make 50 pixels, or 100 units. The press has become a scroll and no
    // longer clicks First on release.
    for (int i = 0; i < 5; ++i) Finger(Kind::Move, finger += Vec2(0, 10));
    EXPECT_FLOAT_EQ(Scrolled(), 100);
    Finger(Kind::Up, finger);
    RunSeconds(4);
    EXPECT_EQ(clicks, 1);
    // The list coasts on after the release, far enough to bring the label of Hidden into view.
    EXPECT_GT(Scrolled(), 300);
    EXPECT_EQ(VisibleLabels().size(), 1);
}

TEST_F(UiPointerTest, ScrollingStaysWithinTheContentAndIsAnnouncedOnlyWhileItMoves) {
    ShowList();
    std::vector<float> announced;
    ComponentOf<UiScrollView>("List").onValueChanged.AddListener([&](Vec2 value) { announced.push_back(value.y); });
    Finger(Kind::Down, CenterOf("List") + Vec2(0, 80));
    // Pulls 350 pixels, or 700 units, past the top of the list. The content gives way by less than
    // 200 and springs back to 0 once released.
    Finger(Kind::Move, {480, 0});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
    Finger(Kind::Up, {480, 0});
    RunSeconds(2);
    EXPECT_EQ(Scrolled(), 0);

    announced.clear();
    The<InputState>().QueueWheel({0, -100});
    // The wheel acts on what is under the mouse, so the mouse is placed over the list.
    Finger(Kind::Move, CenterOf("List"), kMousePointer);
    RunFrames(5);
    EXPECT_EQ(Scrolled(), 1600);
    // The announced value is 0 at the far end of the list. Once there, the remaining frames
    // announce nothing more.
    EXPECT_THAT(announced, ElementsAre(0));
}

TEST_F(UiPointerTest, AGroupKeepsOneToggleOn) {
    Show(R"(
  - UiToggleGroup: {}
    name: Tabs
    UiRowLayout: {}
    children:
      - {name: A, UiRect: {}, UiImage: {}, UiToggle: {group: Tabs, isOn: true, checkmark: Mark}, children: [name: Mark]}
      - {name: B, UiRect: {}, UiImage: {}, UiToggle: {group: Tabs}}
)");
    std::string changes;
    for (const std::string name : {"A", "B"}) {
        // The bool picks the sign from the two characters, so A turning off is noted as A-. The
        // name is copied because the loop variable is gone when the listener runs.
        ComponentOf<UiToggle>(name).onValueChanged.AddListener([&, name](bool on) { changes += name + "-+"[on]; });
    }
    Tap("B");
    Tap("B");
    // A goes off before B comes on, and the second tap cannot turn off the only toggle that is on.
    EXPECT_EQ(changes, "A-B+");
    EXPECT_FALSE(ObjectNamed("Mark").IsActiveSelf());
}

TEST_F(UiPointerTest, ASliderFollowsTheFingerWithinItsRange) {
    Show(R"(
  - name: Slider
    UiRect: {anchor: BottomLeft, size: [400, 100]}
    UiImage: {}
    UiSlider: {minValue: 10, maxValue: 50, fill: Fill}
    children: [{name: Fill, UiRect: {anchor: Fill}}]
)");
    Finger(Kind::Down, {50, 20});
    // 50 pixels are 100 of the slider's 400 units, a quarter of the range: 10 + 0.25 * 40 = 20.
    EXPECT_FLOAT_EQ(ComponentOf<UiSlider>("Slider").Value(), 20);
    EXPECT_THAT(EdgesOf("Fill"), ElementsAre(0, 0, 100, 100));
    // Far outside the slider, the held finger still moves it, and the value stops at the maximum.
    Finger(Kind::Move, {900, 400});
    EXPECT_FLOAT_EQ(ComponentOf<UiSlider>("Slider").Value(), 50);
}

TEST_F(UiPointerTest, ATextInputTakesTypingFromAPressUntilEnter) {
    Show("  - {name: Name, UiRect: {}, UiImage: {}, UiTextInput: {label: L}, children: [{name: L, TextLabel: {}}]}");
    std::vector<std::string> edits;
    ComponentOf<UiTextInput>("Name").onValueChanged.AddListener([&](const std::string& t) { edits.push_back(t); });
    const auto type = [this](const char* text) {
        // A frame for each text keeps them apart, so each one can cause an edit of its own.
        The<InputState>().QueueText(text);
        RunFrames();
    };
    type("early");
    Tap("Name");
    for (const char* text : {"Vé", "\b", "o\nx", "late"}) type(text);
    // Typing before the press is ignored. Backspace removes the whole é, although it takes two
    // bytes, and the line break ends the input, so neither x nor the later text arrives.
    EXPECT_THAT(edits, ElementsAre("Vé", "V", "Vo"));
    EXPECT_EQ(ComponentOf<TextLabel>("L").Text(), "Vo");
}

}  // namespace
}  // namespace engine
