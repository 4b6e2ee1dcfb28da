#include "app/app_config.h"

#include "engine/sdk/local_ad_sdk.h"
#include "engine/sdk/local_analytics_sdk.h"
#include "engine/sdk/local_game_services.h"
#include "engine/sdk/local_social_sdk.h"
#include "game/startup/game_config.h"

using namespace engine;

namespace {

/// The one place where the SDKs are chosen. These all work offline; a publisher puts real ones here.
void ProvideSdks(const EngineConfig& config) {
    // Each is provided under its interface type, so code that asks for it need not know the local
    // class.
    Runtime::Provide<AdSdk>(std::make_shared<LocalAdSdk>(
        HouseAdPaths{.banner = "Ads/Banner", .interstitial = "Ads/Interstitial", .rewarded = "Ads/Rewarded"}));
    // Uses the folder of the config passed in, because main() may set it after AppConfig() has
    // returned.
    Runtime::Provide<AnalyticsSdk>(std::make_shared<LocalAnalyticsSdk>(config.dataFolder));
    Runtime::Provide<CrashReporter>(std::make_shared<LocalCrashReporter>());
    Runtime::Provide<SocialSdk>(std::make_shared<LocalSocialSdk>());
    Runtime::Provide<ServicesRuntime>(std::make_shared<LocalServicesRuntime>());
    Runtime::Provide<PlayerAuthSdk>(std::make_shared<LocalPlayerAuthSdk>());
    Runtime::Provide<RemoteConfigSdk>(std::make_shared<LocalRemoteConfigSdk>(config.dataFolder));
}

}  // namespace

EngineConfig AppConfig() {
    EngineConfig config = GameConfig();
    config.provideSdks = ProvideSdks;
    return config;
}
