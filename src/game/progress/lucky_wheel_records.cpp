/*
 * Binds the wheel's prize and price data to named asset fields, with limits on the chance and the
 * price, and owns the event slot through which a collected prize reaches its listeners.
 */
#include "game/progress/lucky_wheel_records.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"

void RewardConfig::Describe(engine::Fields<RewardConfig>& fields) {
    fields.Add("RewardType", &RewardConfig::RewardType);
    fields.Add("RewardName", &RewardConfig::RewardName);
    fields.Add("RewardSprite", &RewardConfig::RewardSprite);
    fields.Add("RewardAmount", &RewardConfig::RewardAmount);
    fields.Add("Probability", &RewardConfig::Probability).Range(0, 1);
}

void LuckyWheelSettings::Describe(engine::Fields<LuckyWheelSettings>& fields) {
    fields.Add("_spinPrice", &LuckyWheelSettings::_spinPrice);
    fields.Check([](const LuckyWheelSettings& wheel) {
        return wheel._spinPrice > 0 ? "" : "a spin must cost a ticket or more";
    });
}

engine::EventSlot<const RewardConfig&>& LuckyWheelSignal::OnLuckyWin() {
    // A local type gives this event a slot of its own, since The looks instances up by type;
    // another event with the same signature cannot share it.
    struct LuckyWin : engine::EventSlot<const RewardConfig&> {};
    return engine::The<LuckyWin>();
}
