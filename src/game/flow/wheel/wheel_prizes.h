#pragma once

#include "game/progress/skins_manager.h"

/// What a wheel's slots hold, and the paying of it. It knows no widget, so that it can still pay for a free spin
/// whose ad outlasted the popup.
class WheelPrizes {
public:
    WheelPrizes(std::vector<RewardConfig> authoredSlots, engine::Ref<SkinsManager> skinsManager,
                engine::Ref<Tarnvel::IEventDispatcher> eventDispatcher);

    /// In wheel order.
    const std::vector<RewardConfig>& Slots() const { return slots; }
    /// Puts a locked skin in each skin slot. When none is left, the slot pays its authored amount in coins.
    void Fill();

    /// The first slot at which the running sum of weights reaches `roll`, or else the last.
    int RewardIndexAt(float roll) const;
    int GetRandomRewardIndex() const;

    /// Pays that slot's coins or tickets and raises OnLuckyWin, on which a skin is unlocked.
    void Grant(int index) const;
    /// A whole spin without a wheel to show it.
    void GrantUnseenSpin() const;

private:
    std::vector<RewardConfig> authored;
    std::vector<RewardConfig> slots;
    engine::Ref<SkinsManager> skins;
    engine::Ref<Tarnvel::IEventDispatcher> dispatcher;
};
