#pragma once

#include "game/flow/popups/top_notification_event.h"
#include "game/progress/skins_manager.h"

/// The coins that an ad pays: a third of the next skin's price, rounded up.
int RewardedCoins(const SkinsManager& skins);

/// Tells the player of coins or tickets that an ad has paid.
TopNotificationEvent RewardNotice(Currency currency, int amount);
