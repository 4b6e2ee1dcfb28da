/*
 * Opens, scrolls, closes and breaks animated popups with simulated fingers and frames, and checks
 * what stands under Popups, how opaque it is and which closings were announced. Showing a popup
 * puts a shadow with a mediator of its own beneath it, and a tap on that shadow closes the popup.
 * Both fade over several frames, so the frames run between two steps decide what a test sees.
 * Notifications take another way: an event is dispatched and the command mapped in the fixture
 * opens them.
 */
#include "engine/core/clock.h"
#include "engine/ui/ui_queries.h"
#include "game/flow/popups/popup_animated_mediator.h"
#include "game/flow/popups/top_notification_command.h"
#include "game/flow/popups/top_notification_popup.h"
#include "game/startup/game_config.h"
#include "support/mediator_test.h"

using namespace engine;
using namespace testing;

namespace {

// The name matters: the popup's template is looked up as `Sample`, and its closing is announced as
// `SampleMediator`.
struct SampleMediator : PopupAnimatedMediator<Tarnvel::View> {};

class AnimatedPopupTest : public MediatorTest {
protected:
    // A point near the corner of the screen, outside the panel but on the shadow, which covers the
    // whole 1920 by 1080.
    static constexpr Vec2 kBesideThePanel{20, 20};

    AnimatedPopupTest() : MediatorTest(GameConfig().registerTypes) {
        WriteAsset("Prefabs/UI/Popups/Sample", R"(
use: Prefabs/UI/Kit/PopupPanel
View: {}
set:
  Header/Title: {text: SAMPLE}
  Content:
    children:
      - use: Prefabs/UI/Kit/ScrollList
        set:
          Viewport/Items:
            UiColumnLayout: {spacing: 60, padding: 20, childAlignment: Top}
            children: [{use: Prefabs/UI/Kit/TextButton}, {use: Prefabs/UI/Kit/TextButton},
                       {use: Prefabs/UI/Kit/TextButton}, {use: Prefabs/UI/Kit/TextButton}])");
        context->CommandMap->MapCommand<TopNotificationEvent, TopNotificationCommand>();
    }

    static float AlphaOf(std::string_view name) { return ComponentOf<UiAlphaGroup>(name).Alpha(); }
    void Notify(const std::string& text, float seconds) {
        context->EventDispatcher->DispatchEvent(TopNotificationEvent(text, seconds));
    }
};

TEST_F(AnimatedPopupTest, OpensOverItsShadowScrollsAndClosesFromTheShadow) {
    const engine::Ref<SampleMediator> popup = popups.ShowPopUp<SampleMediator>().get();
    EXPECT_THAT(ChildrenOf("Popups"), ElementsAre("PopupShadow", "Sample"));
    EXPECT_EQ(AlphaOf("Sample") + AlphaOf("PopupShadow"), 0);
    RunFrames(10);
    // Of two alphas between 0 and 1 the sum is 2 only when both are 1, and 0 only when both are 0.
    EXPECT_EQ(AlphaOf("Sample") + AlphaOf("PopupShadow"), 2);
    // The scale overshoots on its way: about 1.05 after 10 frames, and exactly 1 after 11 more.
    EXPECT_NEAR(popup->UIgo()->LocalScale().x, 1.05, 0.01);
    RunFrames(11);
    EXPECT_EQ(popup->UIgo()->LocalScale(), Vec3(1));
    EXPECT_THAT(EdgesOf("PopupShadow"), ElementsAre(0, 0, 1920, 1080));

    Finger(Kind::Down, {480, 200});
    for (const float y : {220, 260}) Finger(Kind::Move, {480, y});
    Finger(Kind::Up, {480, 260});
    // The finger went from 200 to 260, and the list has to follow for most of these 60.
    EXPECT_GT(RectOf("Items").AnchoredPosition().y, 50);
    popup->BlockClosing = true;
    Tap(kBesideThePanel);
    EXPECT_THAT(closed, IsEmpty());

    popup->BlockClosing = false;
    Tap(kBesideThePanel);
    // The closing is announced at the tap, while the popup still stands there and fades.
    EXPECT_THAT(closed, ElementsAre("SampleMediator"));
    RunFrames(4);
    EXPECT_THAT((std::array{AlphaOf("Sample"), AlphaOf("PopupShadow")}), Each(AllOf(Gt(0), Lt(1))));
    RunFrames(5);
    EXPECT_THAT(ChildrenOf("Popups"), ElementsAre("PopupShadow"));
    // The reference turns empty when its mediator is destroyed, so it can be tested after the
    // popup has gone.
    EXPECT_FALSE(popup);
    Tap(kBesideThePanel);
    RunFrames(3);
    EXPECT_THAT(ChildrenOf("Popups"), IsEmpty());

    popups.CloseAll();
    EXPECT_THAT(closed, ElementsAre("SampleMediator", "PopupShadowMediator")) << "the shadow stays listed";
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(AnimatedPopupTest, AnEarlyCloseFadesFromWhereItIsAndASecondIsAnnouncedAgain) {
    popups.ShowPopUp<SampleMediator>();
    RunFrames(5);
    Tap(kBesideThePanel);
    // Taken before the popup has fully opened. The fade starts from this value: one that jumped to
    // 1 first would fail the comparison after the next tap.
    const float alpha = AlphaOf("Sample");
    Tap(kBesideThePanel);
    EXPECT_LT(AlphaOf("Sample"), alpha);
    EXPECT_LT(alpha, 1);
    RunSeconds(0.25);
    EXPECT_THAT(closed, ElementsAre("SampleMediator", "SampleMediator"));
    EXPECT_THAT(ChildrenOf("Popups"), IsEmpty());
}

TEST_F(AnimatedPopupTest, ASecondPopupsShadowCoversTheFirstAndTheSceneMayEndInMidFade) {
    const auto lower = popups.ShowPopUp<SampleMediator>();
    const auto upper = popups.ShowPopUp<SampleMediator>();
    EXPECT_THAT(ChildrenOf("Popups"), ElementsAre("PopupShadow", "Sample", "PopupShadow", "Sample"));
    // The second shadow lies above the first popup, so one tap closes the upper popup and leaves
    // the lower one open.
    Tap(kBesideThePanel);
    RunSeconds(0.25);
    EXPECT_TRUE(lower->UIgo() && !upper->UIgo());

    Notify("late", 0.1f);
    lower->Close();
    // A fade and a notification are both under way here. The 2 seconds that follow give any timer
    // or animation that outlived the scene the time to run.
    The<Scene>().Unload();
    RunSeconds(2);
}

TEST_F(AnimatedPopupTest, WorksOnWithABrokenShadowAndClosesWithoutATemplate) {
    struct LostMediator : SampleMediator {};
    // Replaces the shadow's template by one without its view. That is logged as an error, but the
    // popup itself must still open and close.
    WriteAsset("Prefabs/UI/Popups/PopupShadow", "UiRect: {}");
    popups.ShowPopUp<SampleMediator>()->Show();
    popups.ShowPopUp<LostMediator>()->Show();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("PopupShadowView"), _, HasSubstr("does not exist")));
    popups.CloseAll();
    RunSeconds(0.25);
    EXPECT_THAT(ChildrenOf("Popups"), IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(AnimatedPopupTest, ANotificationStaysForItsRealTimeThenSinksFadesAndCloses) {
    const std::string text = R"(+50 <sprite name="Coin">)";
    Notify(text, 4);
    Notify("brief", 1);
    The<Clock>().timeScale = 0;
    RunSeconds(3.9);
    // The second one's single second is long over, yet it is still there: the wait counts real
    // time, while the way out follows the game's clock, which is stopped.
    EXPECT_THAT(VisibleLabels(), ElementsAre(Property(&TextLabel::Text, text), Property(&TextLabel::Text, "brief")));
    // A notification must not catch touches meant for what lies beneath it.
    EXPECT_FALSE(IsOverUi(CenterOf("TopNotificationPopup")));
    const float restingY = RectOf("TopNotificationPopup").AnchoredPosition().y;
    RunSeconds(0.1);

    The<Clock>().timeScale = 1;
    RunSeconds(2.0 / 3);  // half of its eased timeline, where the parts have gone 3/4 of their way
    // With 3/4 of the way done, 1 - 0.75 = 0.25 of the alpha is left, and the 30 sunk so far are
    // 3/4 of 40.
    EXPECT_NEAR(AlphaOf("TopNotificationPopup"), 0.25, 0.01);
    EXPECT_NEAR(RectOf("TopNotificationPopup").AnchoredPosition().y, restingY - 30, 1);
    RunSeconds(0.35);
    EXPECT_THAT(ChildrenOf("Popups"), IsEmpty());
    EXPECT_THAT(closed, SizeIs(2));
}

TEST_F(AnimatedPopupTest, OnlySetDataReplacesAValue) {
    PopupInitData data("key", 1);
    data.AddData("key", 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("There is such key in dictionary."));
    // The refused value is dropped, and the first one stays.
    EXPECT_EQ(std::any_cast<int>(data.GetData("key")), 1);
    data.SetData("key", 3);
    EXPECT_EQ(std::any_cast<int>(data.GetData("key")), 3);
    // An unknown key gives an empty std::any, not an exception.
    EXPECT_FALSE(data.GetData("other").has_value());
}

}  // namespace
