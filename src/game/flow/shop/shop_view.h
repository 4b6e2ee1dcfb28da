#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_push_button.h"
#include "game/progress/game_characteristic_manager.h"
#include "game/progress/lucky_wheel_records.h"
#include "tarnvel/ui/view.h"

/// What the views of the store and of the skins both have: the currencies, and the way to the lucky wheel.
class ShopView : public Tarnvel::View {
public:
    static void Describe(engine::Fields<ShopView>& fields);

    /// Shows tickets and coins, and on a badge the spins that the tickets pay for, if any.
    void ShowCurrencies(const GameCharacteristicManager& characteristics, const LuckyWheelSettings& wheel);

    engine::Ref<engine::TextLabel> TicketsText, CoinsText, SpinIndicatorText;
    engine::Ref<engine::SceneObject> SpinIndicator;
    engine::Ref<engine::UiPushButton> SpinButton, CloseButton;
};
