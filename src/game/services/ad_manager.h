#pragma once

#include "engine/core/event_slot.h"
#include "game/services/remote_config_provider.h"
#include "game/startup/to_singleton.h"

/// The game's door to the ad SDK: shows the banner, keeps both full-screen ads loaded and paces the interstitials.
class AdManager final : public ToSingleton<AdManager> {
public:
    static void Describe(engine::Fields<AdManager>& fields);

    /// Shows one if it is loaded and the cooldown has run out, and says whether it did.
    bool ShowInterstitial();
    bool IsRewardedReady() const;
    /// Does nothing unless IsRewardedReady.
    void ShowRewardedAd();
    /// The handshake over the shared reward slot: if an ad is ready, shows it with `grant` as the slot's only listener,
    /// for one reward at most. Says whether it did.
    bool ShowRewardedAdFor(engine::Delegate<> grant);

    void HideBanner();
    /// In pixels.
    float CalculateBannerHeight() const;

    /// IsRewardedReady, twice a second once the SDK is up.
    engine::EventSlot<bool> OnChangeRewardedAdReady;
    /// Shared by all who offer a rewarded ad; see ShowRewardedAdFor.
    engine::EventSlot<> OnRewardedAdReceivedReward;

private:
    void OnCreate() override;

    void SetPrivacy();
    void Initialize();
    void SubscribeToSdk();
    void CreateBanner();
    void ShowBanner();
    void LoadInterstitial();
    void LoadRewardedAd();
    engine::FrameRoutine CheckRewardedLoad();

    void OnRemoteDataReady(RemoteConfigProvider::RemoteData remoteData);
    void StartDefaultTimer();
    void StartIntersitialTimer();
    void StartTimer(float time);
    engine::FrameRoutine Timer(float time);

    std::string _bannerAdUnitId;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;

    bool _isInitialized = false;
    bool _isInterstitialReady = false;    // the cooldown has run out
    bool _isInterstitialInTimer = false;  // the cooldown is running
    engine::RoutineHandle _timerCoroutine;
    int _rewardedRetryAttempt = 0;
    int _interRetryAttempt = 0;
};
