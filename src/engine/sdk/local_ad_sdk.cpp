/*
 * Serves ads from local templates through the AdSdk events. Loading fills a stock, showing empties
 * it into a playing HouseAd, and closing that ad frees the single showing slot. Results go through
 * the task scheduler, so callers get their answer after their own call has returned.
 */
#include "engine/sdk/local_ad_sdk.h"

#include "engine/assets/resource_store.h"
#include "engine/core/runtime.h"
#include "engine/core/task_scheduler.h"

namespace engine {
namespace {

// Captures the event by reference, so its owner must outlive the posted task.
void RaiseLater(const EventSlot<>& event) {
    The<TaskScheduler>().Post([&event] { event.Invoke(); });
}

}  // namespace

void LocalAdSdk::Initialize() {
    RaiseLater(initialized);
}

void LocalAdSdk::CreateBanner(const std::string&, BannerPosition) {
    const auto source = The<ResourceStore>().Load<ObjectTemplate>(paths.banner);
    // A repeated call keeps the first banner.
    if (banner || !source) return;
    banner = &source->Instantiate();
    banner->KeepAcrossScenes();
    banner->SetActive(false);
}

void LocalAdSdk::SetBannerActive(bool active) {
    if (banner) banner->SetActive(active);
}

void LocalAdSdk::Load(Stock& stock, const std::string& path) {
    The<TaskScheduler>().Post([&stock, path] {
        stock.ad = TemplateOf<HouseAd>(The<ResourceStore>().Load<ObjectTemplate>(path));
        (stock.ad ? stock.events.loaded : stock.events.loadFailed).Invoke();
    });
}

void LocalAdSdk::Show(Stock& stock) {
    if (!IsReady(stock)) return RaiseLater(stock.events.displayFailed);
    showing = stock.kind;
    // Emptying the stock first means each load pays for one showing.
    std::exchange(stock.ad, {}).Instantiate().Play([this, &stock](bool watched) { OnClosed(stock, watched); });
}

void LocalAdSdk::OnClosed(Stock& stock, bool watched) {
    showing.reset();
    // In this order, so that whatever the reward sets off finds the cooldown that follows an ad already running.
    RaiseLater(stock.events.hidden);
    if (watched && stock.kind == FullScreenAdKind::Rewarded) RaiseLater(rewardReceived);
}

}  // namespace engine
