/*
 * Runs the whole program through its driver with a data folder of its own. It checks the first
 * screen, the social SDK, the analytics file and then both kinds of ad, reading the results from
 * the driver's state.
 */
#include <fstream>

#include "driver/driver.h"
#include "engine/sdk/local_social_sdk.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_init.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

TEST(ServicesStartUp, TheProgramStartsEveryServiceShowsEachKindOfAdAndPaysAReward) {
    const LogCapture log;
    const TemporaryFolder dataFolder;
    // With an interval of 2, the interstitial is refused after the first wait of 1 and shown after
    // 2 more.
    dataFolder.Write("remote-settings.json", R"({"inter_timer": 2})");
    Driver driver({.dataFolder = dataFolder.Path()});
    const auto play = [&driver](std::initializer_list<const char*> commands) {
        for (const char* command : commands) EXPECT_EQ(driver.Execute(command)["ok"], true) << command;
        return driver.Execute("state");
    };

    EXPECT_THAT(play({"wait 1"})["texts"].dump(), HasSubstr("FIZZY POP"));
    EXPECT_TRUE(engine::The<engine::SocialSdk>().IsInitialized());
    AnalyticsInit::Report("OpenStore");
    std::ifstream events(dataFolder.Path() + "/analytics.jsonl");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(events), {}), testing::ContainsRegex("app_open.*OpenStore"));

    AdManager& ads = *engine::Ref(AdManager::Instance());
    EXPECT_FALSE(ads.ShowInterstitial());
    play({"wait 2"});
    EXPECT_TRUE(ads.ShowInterstitial());
    const Json underAd = play({"wait 0"});
    EXPECT_EQ(underAd["ad"], "interstitial");
    // While the ad is open, its close button is the one button left to press.
    EXPECT_EQ(underAd["buttons"].size(), 1u);
    EXPECT_EQ(play({"tap CloseAdButton", "wait 3"})["ad"], nullptr);

    int rewards = 0;
    ads.ShowRewardedAdFor([&] {
        ++rewards;
        // The wait of 3 after the interstitial already exceeds the interval of 2, so a refusal
        // here comes from the rewarded ad.
        EXPECT_FALSE(ads.ShowInterstitial()) << "an interstitial on the heels of a rewarded ad";
    });
    EXPECT_EQ(play({"wait 5"})["ad"], "rewarded");
    play({"tap CloseAdButton", "wait 0"});
    EXPECT_EQ(rewards, 1);
}

}  // namespace
