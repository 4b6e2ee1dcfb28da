#pragma once

#include <string>
#include <vector>

#include "engine/core/event_slot.h"

namespace engine {

enum class BannerPosition { BottomCenter };

/// What an AdSdk reports about one kind of full-screen ad.
struct FullScreenAdEvents {
    EventSlot<> loaded;
    EventSlot<> loadFailed;
    EventSlot<> displayFailed;
    /// The player closed the ad, which is now spent.
    EventSlot<> hidden;
};

/// Ad mediation. Reached as `The<AdSdk>()`. Ads are named by the identifiers of their units. Events are raised on the
/// main thread, and never inside the call that caused them.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void SetNetworkDataProcessingOptions(const std::vector<std::string>& options) = 0;
    /// Answered by `initialized`; the calls below wait for that.
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    EventSlot<> initialized;
    FullScreenAdEvents interstitial;
    FullScreenAdEvents rewarded;
    EventSlot<> rewardReceived;
};

}  // namespace engine
