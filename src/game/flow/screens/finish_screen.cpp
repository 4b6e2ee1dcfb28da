/*
 * Fills the level-complete screen from a copy of the data it was given and reports the claim
 * through a shared event. The data has to be set before Show, which is where the labels are
 * written; later changes to it are not displayed until the next Show.
 */
#include "game/flow/screens/finish_screen.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"

void FinishScreenView::Describe(engine::Fields<FinishScreenView>& fields) {
    fields.Add("LevelNumberText", &FinishScreenView::LevelNumberText).Required();
    fields.Add("SecretText", &FinishScreenView::SecretText).Required();
    fields.Add("XpText", &FinishScreenView::XpText).Required();
    fields.Add("CoinsText", &FinishScreenView::CoinsText).Required();
    fields.Add("TicketsText", &FinishScreenView::TicketsText).Required();
    fields.Add("ClaimButton", &FinishScreenView::ClaimButton).Required();
}

engine::EventSlot<>& FinishScreenMediator::ClaimEvent() {
    // A type of its own keeps this slot apart from other argument-less events fetched through The.
    // Being static, it can be listened to without an instance of the screen.
    struct Claim : engine::EventSlot<> {};
    return engine::The<Claim>();
}

void FinishScreenMediator::SetInitData(const std::shared_ptr<Tarnvel::ViewInitData>& data) {
    // Null or data of another type is ignored, leaving the earlier values, or the initial zeros,
    // in place.
    if (const auto given = std::dynamic_pointer_cast<FinishScreenData>(data)) _screenData = *given;
}

void FinishScreenMediator::Init() {
    Mediator::Init();
    AttachButtonListener(View->ClaimButton, [this] { OnClaimButtonClick(); });
}

void FinishScreenMediator::Show() {
    Mediator::Show();
    if (View) SetData();
}

void FinishScreenMediator::SetData() {
    // Chapter 2, level 5 reads "2-5".
    View->LevelNumberText->SetText(fmt::format("{}-{}", _screenData.LevelChapter, _screenData.LevelNumber));
    View->SecretText->SetText(fmt::format("SECRETS {}/{}", _screenData.CollectedSecrets, _screenData.AllSecrets));
    View->XpText->SetText(fmt::format("+{}XP", _screenData.XP));
    View->CoinsText->SetText(fmt::format("+{}", _screenData.Coins));
    View->TicketsText->SetText(fmt::format("+{}", _screenData.Tickets));
}
