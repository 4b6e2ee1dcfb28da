/*
 * Drives the ad manager with a scripted SDK and simulated time. The SDK double records calls and
 * reports readiness from a single flag, while the tests raise its events: initialised, loaded,
 * hidden, failed, rewarded. Remote settings arrive through the backend and set the pause between
 * interstitials. Delays are measured by running frames in steps of a tenth of a second until
 * something happens, so nothing waits in real time.
 */
#include "game/services/ad_manager.h"

#include "engine/assets/data_node.h"
#include "engine/render/screen.h"
#include "engine/sdk/ad_sdk.h"
#include "game/startup/game_config.h"
#include "scripted_game_services.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Records each call with the first digit of its unit. The test raises the events.
struct ScriptedAds final : AdSdk {
    void SetNetworkDataProcessingOptions(const std::vector<std::string>& options) override {
        calls.push_back(fmt::format("options {}", options.size()));
    }
    void Initialize() override { calls.push_back("initialize"); }
    void SetHasUserConsent(bool consent) override { calls.push_back(fmt::format("consent {}", consent)); }
    void SetDoNotSell(bool doNotSell) override { calls.push_back(fmt::format("do not sell {}", doNotSell)); }
    void CreateBanner(const std::string& unit, BannerPosition) override { Record("create banner", unit); }
    void ShowBanner(const std::string& unit) override { Record("show banner", unit); }
    void HideBanner(const std::string& unit) override { Record("hide banner", unit); }
    void LoadInterstitial(const std::string& unit) override { Record("load interstitial", unit); }
    // One flag answers for both kinds of ad, whatever the unit.
    bool IsInterstitialReady(const std::string&) const override { return loaded; }
    void ShowInterstitial(const std::string& unit) override { Record("show interstitial", unit); }
    void LoadRewardedAd(const std::string& unit) override { Record("load rewarded", unit); }
    bool IsRewardedAdReady(const std::string&) const override { return loaded; }
    void ShowRewardedAd(const std::string& unit) override { Record("show rewarded", unit); }

    // The fixture's units start with a, b and c, so one letter is enough to tell them apart.
    void Record(const std::string& call, const std::string& unit) { calls.push_back(call + ' ' + unit[0]); }
    // Empties the list, so that the next check sees only newer calls.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    bool loaded = true;
    std::vector<std::string> calls;
};

class AdManagerTest : public EngineTest {
protected:
    AdManagerTest() : EngineTest(GameConfig()) {
        // The SDK and the settings provider must exist before the manager is spawned, since it
        // looks for them.
        Runtime::Provide<AdSdk>(sdk);
        Spawn("{name: Settings, RemoteConfigProvider: {}}");
        ads = SpawnAds();
    }

    AdManager* SpawnAds() {
        return Spawn(R"(AdManager: {_bannerAdUnitId: a000000000000000, _interstitialAdUnitId: b000000000000000,
                                    _rewardedAdUnitId: c000000000000000})")
            .GetComponent<AdManager>();
    }

    /// Runs frames until `done`, and gives the seconds that took, to a tenth.
    double SecondsUntil(const std::function<bool()>& done) {
        int tenths = 0;
        for (; tenths < 2000 && !done(); ++tenths) RunSeconds(0.1);
        return tenths / 10.0;
    }
    // Probes with real requests: the one that succeeds also shows an interstitial.
    double Cooldown() {
        return SecondsUntil([this] { return ads->ShowInterstitial(); });
    }

    ScriptedGameServices& backend = ScriptedGameServices::Provide();
    std::shared_ptr<ScriptedAds> sdk = std::make_shared<ScriptedAds>();
    AdManager* ads;
};

TEST_F(AdManagerTest, OffersNothingUntilTheSdkIsUp) {
    std::vector<bool> announced;
    ads->OnChangeRewardedAdReady.AddListener([&](bool ready) { announced.push_back(ready); });
    // With no cooldown and an ad reported as ready, only the SDK not being up can explain the
    // refusals below.
    backend.Deliver({{"inter_timer", 0}});
    RunSeconds(1);
    EXPECT_FALSE(ads->ShowInterstitial());
    ads->ShowRewardedAd();
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("options 0", "initialize"));
    EXPECT_THAT(announced, IsEmpty());

    sdk->initialized.Invoke();
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("consent true", "do not sell false", "create banner a", "show banner a",
                                              "load interstitial b", "load rewarded c"));
    RunSeconds(0.9);
    sdk->loaded = false;
    RunSeconds(0.1);
    // Readiness is announced repeatedly, even if unchanged: twice in the first 0.9 seconds, then
    // once more as false.
    EXPECT_THAT(announced, ElementsAre(true, true, false));

    sdk->loaded = true;
    EXPECT_EQ(Cooldown(), 120 - 1) << "the remote cooldown had ended, so the default one began";
}

TEST_F(AdManagerTest, EveryClosedAdRestartsTheCooldown) {
    sdk->initialized.Invoke();
    sdk->interstitial.hidden.Invoke();
    // Closing the ad swaps the default cooldown for the provider's value, still unset, which runs
    // out within a single step.
    EXPECT_EQ(Cooldown(), 0.1) << "no remote settings yet";

    backend.Deliver({{"inter_timer", 3}});
    // Receiving the settings starts a cooldown by itself.
    EXPECT_EQ(Cooldown(), 3);
    sdk->interstitial.displayFailed.Invoke();
    // Neither showing an ad nor failing to display it starts a cooldown; closing one does.
    EXPECT_EQ(Cooldown(), 0);
    sdk->interstitial.hidden.Invoke();
    RunSeconds(2);
    sdk->rewarded.hidden.Invoke();
    // A rewarded ad closed 2 seconds in starts the full 3 again instead of leaving 1.
    EXPECT_EQ(Cooldown(), 3);

    sdk->loaded = false;
    // The cooldown is over here, so the refusal comes from the ad not being loaded.
    EXPECT_FALSE(ads->ShowInterstitial());
}

TEST_F(AdManagerTest, ARunningRemoteCooldownOutlastsTheSdkComingUp) {
    backend.Deliver({{"inter_timer", 3}});
    RunSeconds(1);
    sdk->initialized.Invoke();
    // One of the 3 seconds has passed, and the SDK coming up does not replace the rest with the
    // default 120.
    EXPECT_EQ(Cooldown(), 2);
}

TEST_F(AdManagerTest, ReloadsAtOnceAfterAShowAndBacksOffAfterFailedLoads) {
    sdk->initialized.Invoke();
    for (auto [ad, load] :
         {std::pair(&sdk->interstitial, "load interstitial b"), {&sdk->rewarded, "load rewarded c"}}) {
        // Clears the calls, raises the event and measures the time to the next call, which must be
        // a single load of the same kind of ad.
        const auto reloadDelayAfter = [&](const EventSlot<>& event) {
            sdk->calls.clear();
            event.Invoke();
            const double delay = SecondsUntil([this] { return !sdk->calls.empty(); });
            EXPECT_THAT(sdk->calls, ElementsAre(load));
            return delay;
        };
        EXPECT_EQ(reloadDelayAfter(ad->hidden), 0);
        EXPECT_EQ(reloadDelayAfter(ad->displayFailed), 0);
        // The wait doubles with each failure in a row and stays at 64 from the sixth on.
        for (const int delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(reloadDelayAfter(ad->loadFailed), delay);
        ad->loaded.Invoke();
        // A successful load resets the count, so the next failure waits 2 seconds again.
        EXPECT_EQ(reloadDelayAfter(ad->loadFailed), 2);
    }
}

TEST_F(AdManagerTest, ARewardReachesOnlyTheLastToAskAndOnlyOnce) {
    std::string paid;
    sdk->initialized.Invoke();
    sdk->calls.clear();
    EXPECT_TRUE(ads->ShowRewardedAdFor([&] { paid += "abandoned"; }));
    // Replaces the first callback, which is then never paid.
    EXPECT_TRUE(ads->ShowRewardedAdFor([&] { paid += "watched"; }));
    sdk->loaded = false;
    // A refused request must leave the waiting callback in place, or the reward below would be
    // lost.
    EXPECT_FALSE(ads->ShowRewardedAdFor([&] { paid += "refused"; }));
    sdk->rewardReceived.Invoke();
    // The callback is spent after the first reward, so this one pays nobody.
    sdk->rewardReceived.Invoke();

    EXPECT_EQ(paid, "watched");
    EXPECT_THAT(sdk->calls, ElementsAre("show rewarded c", "show rewarded c"));
}

TEST_F(AdManagerTest, UsesTheDefaultCooldownWithoutTheRemoteSettingsService) {
    // The first manager was spawned with the provider present, so it is replaced; the pointer is
    // invalid until SpawnAds returns.
    ads->Object().DestroyNow();
    ObjectNamed("Settings").DestroyNow();
    ads = SpawnAds();
    sdk->initialized.Invoke();
    RunSeconds(1);
    sdk->interstitial.hidden.Invoke();

    // Closing the ad starts the full 120 seconds again, although one had already passed.
    EXPECT_EQ(Cooldown(), 120);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("RemoteConfigProvider"), HasSubstr("RemoteConfigProvider")));
}

TEST_F(AdManagerTest, HidesItsBannerAndGivesItsHeight) {
    sdk->initialized.Invoke();
    sdk->calls.clear();
    ads->HideBanner();
    EXPECT_THAT(sdk->TakeCalls(), ElementsAre("hide banner a"));
    The<Screen>().height = 1080;
    // 15% of the screen height: 1080 × 0.15 = 162.
    EXPECT_FLOAT_EQ(ads->CalculateBannerHeight(), 162);
}

TEST_F(AdManagerTest, RefusesAFaultyUnitIdentifier) {
    // A bad identifier fails while the object is being spawned, not when a banner is first
    // requested.
    EXPECT_THROW(Spawn("AdManager: {_bannerAdUnitId: banner}"), DataError);
}

}  // namespace
