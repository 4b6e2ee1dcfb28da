/*
 * Plays ads through the local ad SDK in a running test engine and checks what the player can see
 * and press, what the game receives and which events follow. The fixture loads an interstitial and
 * a rewarded ad before each test and notes their outcome events by name in one list, so order and
 * number can be compared together. A test then shows an ad, lets time pass, closes it with a mouse
 * click and reads the list. An ad has to be loaded again before it can be shown a second time.
 */
#include "engine/sdk/local_ad_sdk.h"

#include "engine/input/input_state.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_queries.h"
#include "support/engine_test.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Stands for the game.
struct Witness final : SceneComponent {
    void OnFrame() override { ++frames; }
    void OnApplicationPause(bool isPaused) override { paused = isPaused; }

    int frames = 0;
    bool paused = false;
};

class LocalAdSdkTest : public EngineTest {
protected:
    LocalAdSdkTest() {
        const auto record = [this](EventSlot<>& event, const char* name) {
            event.AddListener([this, name] { events.push_back(name); });
        };
        record(sdk.interstitial.hidden, "interstitial hidden");
        record(sdk.interstitial.displayFailed, "interstitial failed");
        record(sdk.rewarded.hidden, "rewarded hidden");
        record(sdk.rewarded.displayFailed, "rewarded failed");
        record(sdk.rewardReceived, "reward");
        sdk.LoadInterstitial("");
        sdk.LoadRewardedAd("");
        RunFrames();
    }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const ReachableButton& button : ReachableButtons()) names.push_back(button.object->name);
        return names;
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const TextLabel* label : VisibleLabels()) texts.push_back(label->Text());
        return texts;
    }

    /// With the mouse. Ends in the first frame that the game gets again.
    void ClickClose() {
        // The point is read before the press, and at(0) throws if no button can be reached, so a
        // missing close button stops the test here.
        const Vec2 point = ReachableButtons().at(0).screenBounds.Center();
        The<InputState>().QueuePointer({kMousePointer, PointerEvent::Kind::Down, point});
        RunFrames();
        The<InputState>().QueuePointer({kMousePointer, PointerEvent::Kind::Up, point});
        // The first frame handles the release and is still withheld from the game; the second one
        // reaches it. A Witness has therefore counted exactly one frame afterwards.
        RunFrames(2);
    }

    LocalAdSdk sdk{{"Ads/Banner", "Ads/Interstitial", "Ads/Rewarded"}};
    std::vector<std::string> events;
};

TEST_F(LocalAdSdkTest, AFullScreenAdCoversAndSuspendsTheGameUntilItIsClosed) {
    const Witness& game = Spawn(R"({UiDrawRoot: {}, PointerHitTester: {},
                                    children: [{name: PlayButton, UiImage: {}, UiPushButton: {}}]})")
                              .AddComponent<Witness>();
    const int objects = The<Scene>().ObjectCount();
    sdk.ShowInterstitial("");
    RunSeconds(10);
    EXPECT_EQ(sdk.Showing(), FullScreenAdKind::Interstitial);
    EXPECT_THAT(Buttons(), ElementsAre("CloseAdButton"));
    EXPECT_TRUE(game.paused);
    EXPECT_EQ(game.frames, 0);

    ClickClose();
    EXPECT_FALSE(sdk.Showing());
    EXPECT_THAT(events, ElementsAre("interstitial hidden"));
    EXPECT_THAT(Buttons(), ElementsAre("PlayButton"));
    EXPECT_FALSE(game.paused);
    EXPECT_EQ(game.frames, 1);
    EXPECT_EQ(The<Scene>().ObjectCount(), objects);
}

TEST_F(LocalAdSdkTest, TheRewardFollowsTheCloseOnlyAfterTheCountdown) {
    sdk.ShowRewardedAd("");
    // With 0.1 s of the five left the label still reads 1, so the countdown rounds up. Closing at
    // this point gives no reward.
    RunSeconds(4.9);
    EXPECT_THAT(Texts(), Contains("1"));
    ClickClose();
    // Taking the events out leaves the list empty for the second half of the test.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("rewarded hidden"));

    sdk.LoadRewardedAd("");
    RunFrames();
    sdk.ShowRewardedAd("");
    RunSeconds(5);
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr("EARNED")));
    // The end of the countdown alone grants nothing; the reward comes after the ad is hidden.
    EXPECT_THAT(events, IsEmpty());
    ClickClose();
    EXPECT_THAT(events, ElementsAre("rewarded hidden", "reward"));
}

TEST_F(LocalAdSdkTest, ShowsOneAdAtATimeAndEachOnlyOnce) {
    sdk.ShowInterstitial("");
    // The rewarded ad is loaded, but it does not count as ready while another ad is showing.
    EXPECT_FALSE(sdk.IsRewardedAdReady(""));
    sdk.ShowRewardedAd("");
    RunFrames();
    ClickClose();
    sdk.ShowInterstitial("");
    RunFrames();

    EXPECT_THAT(events, ElementsAre("rewarded failed", "interstitial hidden", "interstitial failed"));
    // The refused attempt did not use up the loaded rewarded ad, whereas the interstitial was
    // spent by its one showing.
    EXPECT_TRUE(sdk.IsRewardedAdReady(""));
}

TEST_F(LocalAdSdkTest, AMissingAdFailsToLoad) {
    LocalAdSdk empty({});
    empty.rewarded.loadFailed.AddListener([this] { events.push_back("not loaded"); });
    empty.LoadRewardedAd("");
    RunFrames();
    EXPECT_THAT(events, ElementsAre("not loaded"));
}

TEST_F(LocalAdSdkTest, TheBannerShowsOnRequestAndOutlivesTheScene) {
    sdk.CreateBanner("", BannerPosition::BottomCenter);
    RunFrames();
    EXPECT_THAT(Texts(), IsEmpty());
    sdk.ShowBanner("");
    // The banner must not belong to the scene, or it would vanish with it here.
    The<Scene>().Unload();
    RunFrames();
    EXPECT_THAT(Texts(), Contains("AD"));
    sdk.HideBanner("");
    RunFrames();
    EXPECT_THAT(Texts(), IsEmpty());
}

}  // namespace
