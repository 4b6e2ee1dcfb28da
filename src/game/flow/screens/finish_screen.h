/*
 * Declares the level-complete screen: a view of labels with one button, and a mediator that copies
 * in the results, shows them and raises a shared event when the button is clicked.
 */
#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_push_button.h"
#include "tarnvel/ui/mediator.h"

class FinishScreenView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<FinishScreenView>& fields);

    engine::Ref<engine::TextLabel> LevelNumberText, SecretText, XpText, CoinsText, TicketsText;
    engine::Ref<engine::UiPushButton> ClaimButton;
};

/// The level-complete screen. The rewards it shows have been paid already; the claim only moves on.
class FinishScreenMediator final : public Tarnvel::Mediator<FinishScreenView> {
public:
    // The zeros are what the labels show if no data of this type is ever passed in.
    struct FinishScreenData final : Tarnvel::ViewInitData {
        int LevelChapter = 0, LevelNumber = 0;
        int CollectedSecrets = 0, AllSecrets = 0;
        int XP = 0, Coins = 0, Tickets = 0;
    };

    static engine::EventSlot<>& ClaimEvent();

    void SetInitData(const std::shared_ptr<Tarnvel::ViewInitData>& data) override;
    void Show() override;

private:
    void Init() override;
    void SetData();
    void OnClaimButtonClick() { ClaimEvent().Invoke(); }

    // Held by value, so the caller may change or drop its own data after SetInitData.
    FinishScreenData _screenData;
};
