/*
 * Works out the coins that an ad pays and words the notice for a paid reward; the skins popup and
 * the store share both.
 */
#include "game/flow/shop/ad_rewards.h"

#include <cmath>

#include <fmt/core.h>

namespace {

constexpr float kAdsPerSkin = 3;
constexpr float kNoticeSeconds = 3;

}  // namespace

int RewardedCoins(const SkinsManager& skins) {
    // Divided as float, so that ceil has a fraction to round up: 100 / 3 gives 33.33 and then 34,
    // where whole numbers would give 33. Three such ads cover the price.
    return static_cast<int>(std::ceil(static_cast<float>(skins.CurrentRandomUnlockPrice()) / kAdsPerSkin));
}

TopNotificationEvent RewardNotice(Currency currency, int amount) {
    // Every currency but tickets gets the coin icon.
    const char* sprite = currency == Currency::Tickets ? "Icon_Ticket" : "Coin";
    return {fmt::format(R"(You recieved {0}<sprite="{1}" name="{1}">)", amount, sprite), kNoticeSeconds};
}
