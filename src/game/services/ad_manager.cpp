/*
 * Drives the ad SDK from its start to the next loaded ad. OnCreate registers its listeners and
 * starts the SDK; once that reports back, Initialize subscribes to the ad events, shows the
 * banner, requests both full-screen ads and starts the cooldown. From then on the events keep
 * things going: a closed ad is replaced and restarts the cooldown, and a failed load is tried
 * again after a growing delay. An interstitial needs the cooldown to be over as well as a loaded
 * ad, while a rewarded ad needs only the latter.
 */
#include "game/services/ad_manager.h"

#include "engine/assets/fields.h"
#include "engine/render/screen.h"
#include "engine/sdk/ad_sdk.h"

namespace {

// In seconds. Used for the first cooldown, unless remote data has started one already, and
// whenever there is no provider.
constexpr float kDefaultCooldown = 120;
constexpr float kReadinessInterval = 0.5f;
constexpr float kBannerShareOfScreen = 0.15f;

engine::AdSdk& Sdk() {
    return engine::The<engine::AdSdk>();
}

/// 2, 4, 8 ... 64 seconds.
float RetryDelay(int attempt) {
    // Attempt 1 waits 2 seconds, attempt 3 waits 8, and from attempt 6 on it stays at 64. The cap
    // also keeps the shift within an int, however many loads fail in a row.
    return static_cast<float>(1 << std::min(attempt, 6));
}

bool IsAdUnitId(const std::string& text) {
    return text.size() == 16 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

RemoteConfigProvider* FindRemoteSettings() {
    RemoteConfigProvider* provider = RemoteConfigProvider::Instance();
    if (!provider) engine::LogSink::Error("AdManager finds no RemoteConfigProvider and uses its default cooldown");
    return provider;
}

}  // namespace

void AdManager::Describe(engine::Fields<AdManager>& fields) {
    fields.Add("_bannerAdUnitId", &AdManager::_bannerAdUnitId);
    fields.Add("_interstitialAdUnitId", &AdManager::_interstitialAdUnitId);
    fields.Add("_rewardedAdUnitId", &AdManager::_rewardedAdUnitId);
    fields.Check([](const AdManager& ads) {
        const bool valid = IsAdUnitId(ads._bannerAdUnitId) && IsAdUnitId(ads._interstitialAdUnitId) &&
                           IsAdUnitId(ads._rewardedAdUnitId);
        return valid ? "" : "each of the three ad units needs an identifier of 16 hexadecimal digits";
    });
}

bool AdManager::ShowInterstitial() {
    // The flag tells that the cooldown is over, the SDK whether an ad is loaded; both must hold.
    // The flag is not cleared here but by the timer that starts when the ad is hidden.
    if (!_isInitialized || !_isInterstitialReady || !Sdk().IsInterstitialReady(_interstitialAdUnitId)) return false;
    Sdk().ShowInterstitial(_interstitialAdUnitId);
    return true;
}

bool AdManager::IsRewardedReady() const {
    return _isInitialized && Sdk().IsRewardedAdReady(_rewardedAdUnitId);
}

void AdManager::ShowRewardedAd() {
    if (IsRewardedReady()) Sdk().ShowRewardedAd(_rewardedAdUnitId);
}

bool AdManager::ShowRewardedAdFor(engine::Delegate<> grant) {
    if (!IsRewardedReady()) return false;
    // Drops a grant left over from an ad that was closed without a reward; otherwise this ad's
    // reward would pay that one too.
    OnRewardedAdReceivedReward.RemoveAllListeners();
    OnRewardedAdReceivedReward.AddListener(this, [this, grant = std::move(grant)] {
        OnRewardedAdReceivedReward.RemoveAllListeners();
        grant();
    });
    ShowRewardedAd();
    return true;
}

void AdManager::HideBanner() {
    Sdk().HideBanner(_bannerAdUnitId);
}

float AdManager::CalculateBannerHeight() const {
    // A fixed share of the screen's height, not a size asked of the SDK: a height of 2000 gives
    // 300.
    return kBannerShareOfScreen * static_cast<float>(engine::The<engine::Screen>().height);
}

void AdManager::OnCreate() {
    // Added before the SDK is started below, so that its report cannot be missed.
    Sdk().initialized.AddListener(this, [this] {
        _isInitialized = true;
        SetPrivacy();
        Initialize();
    });
    if (RemoteConfigProvider* provider = FindRemoteSettings()) {
        provider->OnDataReady.AddListener(this, &AdManager::OnRemoteDataReady);
    }
    Sdk().SetNetworkDataProcessingOptions({});
    Sdk().Initialize();
}

void AdManager::SetPrivacy() {
    Sdk().SetHasUserConsent(true);
    Sdk().SetDoNotSell(false);
}

void AdManager::Initialize() {
    // Comes before the load requests, so that the outcome of the very first load is heard.
    SubscribeToSdk();
    StartRoutine(CheckRewardedLoad());
    CreateBanner();
    ShowBanner();
    LoadInterstitial();
    LoadRewardedAd();
    StartDefaultTimer();
}

void AdManager::SubscribeToSdk() {
    // Sets up one kind of ad to reload itself. The counter is a member taken by reference, so it
    // lasts from one event to the next: two failures in a row wait 2 and then 4 seconds, and a
    // successful load starts the count again.
    const auto keepLoaded = [this](engine::FullScreenAdEvents& ad, int& retryAttempt, std::string_view loadName,
                                   const engine::Delegate<>& load) {
        ad.loaded.AddListener(this, [&retryAttempt] { retryAttempt = 0; });
        ad.loadFailed.AddListener(
            this, [this, &retryAttempt, loadName, load] { CallAfter(loadName, RetryDelay(++retryAttempt), load); });
        ad.displayFailed.AddListener(load);
        ad.hidden.AddListener(load);
        // Applies to both kinds, so watching a rewarded ad also puts off the next interstitial.
        ad.hidden.AddListener(this, &AdManager::StartIntersitialTimer);
    };
    keepLoaded(Sdk().interstitial, _interRetryAttempt, "LoadInterstitial", {this, &AdManager::LoadInterstitial});
    keepLoaded(Sdk().rewarded, _rewardedRetryAttempt, "LoadRewardedAd", {this, &AdManager::LoadRewardedAd});
    // Forwards to whoever is listening when the reward arrives, so ShowRewardedAdFor can swap
    // listeners without touching the SDK's event.
    Sdk().rewardReceived.AddListener(this, [this] { OnRewardedAdReceivedReward.Invoke(); });
}

void AdManager::CreateBanner() {
    Sdk().CreateBanner(_bannerAdUnitId, engine::BannerPosition::BottomCenter);
}

void AdManager::ShowBanner() {
    Sdk().ShowBanner(_bannerAdUnitId);
}

void AdManager::LoadInterstitial() {
    Sdk().LoadInterstitial(_interstitialAdUnitId);
}

void AdManager::LoadRewardedAd() {
    Sdk().LoadRewardedAd(_rewardedAdUnitId);
}

engine::FrameRoutine AdManager::CheckRewardedLoad() {
    while (true) {
        // Sent at every turn, changed or not, so a late listener learns the state within about
        // half a second.
        OnChangeRewardedAdReady.Invoke(IsRewardedReady());
        co_await engine::RealSeconds(kReadinessInterval);
    }
}

void AdManager::OnRemoteDataReady(RemoteConfigProvider::RemoteData) {
    // The argument can be ignored because the provider stores the data before it raises the event.
    // A cooldown under way starts again at the new length.
    StartIntersitialTimer();
}

void AdManager::StartDefaultTimer() {
    // Remote data may arrive before the SDK is up; a cooldown it has started must not be replaced
    // by the default one.
    if (!_isInterstitialInTimer) StartTimer(kDefaultCooldown);
}

void AdManager::StartIntersitialTimer() {
    const RemoteConfigProvider* provider = FindRemoteSettings();
    StartTimer(provider ? static_cast<float>(provider->Data().InterTimer) : kDefaultCooldown);
}

void AdManager::StartTimer(float time) {
    // An older timer left running would open the gate too early: with 30 seconds to go, it would
    // end a new cooldown of 120 after 30.
    _timerCoroutine.Stop();
    _timerCoroutine = StartRoutine(Timer(time));
}

engine::FrameRoutine AdManager::Timer(float time) {
    _isInterstitialReady = false;
    _isInterstitialInTimer = true;
    co_await engine::RealSeconds(time);
    _isInterstitialInTimer = false;
    _isInterstitialReady = true;
}
