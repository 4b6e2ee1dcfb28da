#pragma once

#include <optional>

#include "engine/assets/object_template.h"
#include "engine/sdk/ad_sdk.h"
#include "engine/sdk/house_ad.h"

namespace engine {

enum class FullScreenAdKind { Interstitial, Rewarded };

/// Resource paths of templates. The two full-screen ones have a HouseAd on their root.
struct HouseAdPaths {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

/// Shows house ads, the same for every unit. It collects no data, so the privacy settings change nothing.
/// One full-screen ad shows at a time, and the game is suspended under it.
class LocalAdSdk final : public AdSdk {
public:
    explicit LocalAdSdk(HouseAdPaths adPaths) : paths(std::move(adPaths)) {}

    std::optional<FullScreenAdKind> Showing() const { return showing; }

    void SetNetworkDataProcessingOptions(const std::vector<std::string>&) override {}
    void Initialize() override;
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}

    void CreateBanner(const std::string&, BannerPosition) override;
    void ShowBanner(const std::string&) override { SetBannerActive(true); }
    void HideBanner(const std::string&) override { SetBannerActive(false); }

    void LoadInterstitial(const std::string&) override { Load(interstitialStock, paths.interstitial); }
    bool IsInterstitialReady(const std::string&) const override { return IsReady(interstitialStock); }
    void ShowInterstitial(const std::string&) override { Show(interstitialStock); }

    void LoadRewardedAd(const std::string&) override { Load(rewardedStock, paths.rewarded); }
    bool IsRewardedAdReady(const std::string&) const override { return IsReady(rewardedStock); }
    void ShowRewardedAd(const std::string&) override { Show(rewardedStock); }

private:
    /// Holds one loaded ad, or none.
    struct Stock {
        FullScreenAdKind kind{};
        FullScreenAdEvents& events;
        TemplateOf<HouseAd> ad{};
    };

    void SetBannerActive(bool active);
    void Load(Stock& stock, const std::string& path);
    bool IsReady(const Stock& stock) const { return stock.ad && !showing; }
    void Show(Stock& stock);
    void OnClosed(Stock& stock, bool watched);

    HouseAdPaths paths;
    Ref<SceneObject> banner;
    Stock interstitialStock{FullScreenAdKind::Interstitial, interstitial};
    Stock rewardedStock{FullScreenAdKind::Rewarded, rewarded};
    std::optional<FullScreenAdKind> showing;
};

}  // namespace engine
