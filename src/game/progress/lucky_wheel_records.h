#pragma once

#include "engine/assets/asset.h"
#include "engine/core/event_slot.h"

namespace engine {
class Sprite;
}

enum class RewardType { Coins, RandomSkin, NoAds, Tickets };

/// One slot of the lucky wheel.
struct RewardConfig {
    static void Describe(engine::Fields<RewardConfig>& fields);

    ::RewardType RewardType = ::RewardType::Coins;
    /// For a `RandomSkin`, the wheel puts the name of the skin here.
    std::string RewardName;
    std::shared_ptr<engine::Sprite> RewardSprite;
    int RewardAmount = 0;
    /// Its weight in the pick.
    float Probability = 0;
};

class LuckyWheelSettings final : public engine::DataAsset {
public:
    static void Describe(engine::Fields<LuckyWheelSettings>& fields);

    /// In tickets.
    int SpinPrice() const { return _spinPrice; }

private:
    int _spinPrice = 5;
};

/// A base of the wheel's controller, apart from it so that those who grant prizes need not know the interface.
struct LuckyWheelSignal {
    /// A prize was collected. Coins and tickets have been granted by then.
    static engine::EventSlot<const RewardConfig&>& OnLuckyWin();
};
