/*
 * Runs the screen shown during play: it turns button clicks into jumps, mode changes, popups and
 * level skips, and keeps the health bar, skin preview, mode label and tutorial hints in step with
 * the game. Init subscribes to managers and shared events and then sets the first state by hand,
 * because those events only report later changes. Destroy removes the same subscriptions, so a
 * listener added in one needs its match in the other. Skipping a level goes through a rewarded ad
 * before the level number is advanced.
 */
#include "game/flow/screens/game_screen_mediator.h"

#include "game/flow/flow_events.h"
#include "game/flow/popups/pause_popup.h"
#include "game/flow/screens/affordable_skins_badge.h"
#include "game/flow/shop/skins_popup.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_init.h"
#include "game/world/controls/control_events.h"
#include "game/world/story/tutorial_trigger.h"

namespace {

using CharacterState = CharacterController::CharacterState;

// Normal leaves the switch for the shared return, which also covers a value outside the enum. The
// views point at string literals, so they stay valid after the call.
std::string_view ModeName(CharacterState state) {
    switch (state) {
        case CharacterState::Sticky:
            return "STICKY";
        case CharacterState::Slippery:
            return "SLIPPERY";
        case CharacterState::Normal:
            break;
    }
    return "NORMAL";
}

}  // namespace

void GameScreenMediator::Init() {
    Mediator::Init();
    _skinsManager->OnSkinSelected.AddListener(this, &GameScreenMediator::OnSkinSelected);
    AttachButtonListener(View->PauseButton, [this] { OnPauseButtonClick(); });
    AttachButtonListener(View->JumpButton, [this] { OnJumpButtonClick(); });
    AttachButtonListener(View->ModeButton, [this] { OnChangeModeBtnClick(); });
    AttachButtonListener(View->SkipButton, [this] { OnSkipBtnClick(); });
    AttachButtonListener(View->SkinsButton, [this] { OnSkinsBtnClick(); });
    UpdateModeIcon(_characterManager->StartCharacterState);
    // Lists each state ModeName has a word for; a new state needs adding here as well as in the
    // switches.
    for (const CharacterState state : {CharacterState::Normal, CharacterState::Sticky, CharacterState::Slippery})
        View->ModeText->WarmText(ModeName(state));
    _characterManager->OnTakeDamage.AddListener(this, &GameScreenMediator::OnTakeDamage);
    _characteristicManager->AddListenerOnChange(Currency::Coins, {this, &GameScreenMediator::OnChangeCharacteristic});
    TutorialTrigger::OnTriggerTutorial().AddListener(this, &GameScreenMediator::OnTutorialTriggered);
    ControlEvents::JoystickPointerDownEvent().AddListener(this, &GameScreenMediator::OnJoystickPointerDown);
    // The listener only hears of later selections, so the present skin is pushed through it once
    // to fill the preview and the badge.
    OnSkinSelected(*_skinsManager->CurrentSkin());

    // The prologue cannot be skipped, so its ad would be watched for nothing.
    View->SkipButton->Object().SetActive(
        _characteristicManager->GetCharacteristicValue<bool>(LevelData::PrologueCompleted));
    // There may be no ad manager, in which case the button's interactable state is left untouched.
    // Otherwise the current readiness is applied at once, as the event tells only of changes.
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnChangeRewardedAdReady.AddListener(this, &GameScreenMediator::OnRewardedAdReady);
        OnRewardedAdReady(ads->IsRewardedReady());
    }
}

void GameScreenMediator::Destroy() {
    Mediator::Destroy();
    _skinsManager->OnSkinSelected.RemoveListener(this, &GameScreenMediator::OnSkinSelected);
    _characterManager->OnTakeDamage.RemoveListener(this, &GameScreenMediator::OnTakeDamage);
    _characteristicManager->RemoveListener(Currency::Coins, {this, &GameScreenMediator::OnChangeCharacteristic});
    TutorialTrigger::OnTriggerTutorial().RemoveListener(this, &GameScreenMediator::OnTutorialTriggered);
    ControlEvents::JoystickPointerDownEvent().RemoveListener(this, &GameScreenMediator::OnJoystickPointerDown);
    // Asked for again rather than remembered from Init, since the manager may not exist by now.
    if (AdManager* ads = AdManager::Instance()) {
        ads->OnChangeRewardedAdReady.RemoveListener(this, &GameScreenMediator::OnRewardedAdReady);
    }
}

// Entering a mode also hides the hint for it, because the player has just done what it teaches.
// Normal has no hint and leaves the other two alone.
void GameScreenMediator::UpdateModeIcon(CharacterState state) {
    View->ModeText->SetText(ModeName(state));
    switch (state) {
        case CharacterState::Normal:
            View->CharacterModeImage->SetColor(View->NormalCharacterColor);
            break;
        case CharacterState::Sticky:
            View->CharacterModeImage->SetColor(View->StickyCharacterColor);
            View->StickyTutorial->SetActive(false);
            break;
        case CharacterState::Slippery:
            View->CharacterModeImage->SetColor(View->SlipperyCharacterColor);
            View->SlipperyTutorial->SetActive(false);
            break;
    }
}

void GameScreenMediator::UpdateAvailableSlimes() {
    ShowAffordableSkins(*_skinsManager, *View->VoruzAvailableIndicator, *View->VoruzAvailableCountText);
}

void GameScreenMediator::OnTakeDamage(float currentHealth, float healthAmount) {
    // The bar takes a fraction, so 30 of 120 fills a quarter of it. The full amount must not be
    // zero.
    View->HealthSliderFill->SetFillAmount(currentHealth / healthAmount);
}

void GameScreenMediator::OnSkinSelected(const SkinDef& skin) {
    View->CurrentSkinImage->SetSprite(skin.CharacterPreview());
    UpdateAvailableSlimes();  // a new skin raises the price, and only after it has been paid for
}

void GameScreenMediator::OnTutorialTriggered(const std::string& tutorialName) {
    // A hint for the mode the player is already in is not shown, as only a switch into that mode
    // would hide it again. Names are compared exactly, and an unknown one does nothing.
    const CharacterState mode = _characterManager->CurrentCharacterState();
    if (tutorialName == "Prologue") {
        View->JoystickTutorial->SetActive(true);
    } else if (tutorialName == "StickyVoruz" && mode != CharacterState::Sticky) {
        // The two mode hints replace each other, so showing one always hides the other.
        View->StickyTutorial->SetActive(true);
        View->SlipperyTutorial->SetActive(false);
    } else if (tutorialName == "SlipperyVoruz" && mode != CharacterState::Slippery) {
        View->SlipperyTutorial->SetActive(true);
        View->StickyTutorial->SetActive(false);
    }
}

void GameScreenMediator::OnJoystickPointerDown() {
    View->JoystickTutorial->SetActive(false);
}

void GameScreenMediator::OnRewardedAdReady(bool isReady) {
    // Without a loaded ad the button stays visible but cannot be pressed.
    View->SkipButton->SetInteractable(isReady);
}

void GameScreenMediator::OnChangeModeBtnClick() {
    const CharacterState mode = _characterManager->CurrentCharacterState();
    // Steps round a cycle: Normal to Sticky, Sticky to Slippery, and Slippery back to Normal.
    _characterManager->SetCharacterState(mode == CharacterState::Normal   ? CharacterState::Sticky
                                         : mode == CharacterState::Sticky ? CharacterState::Slippery
                                                                          : CharacterState::Normal);
    // Reads the state back instead of reusing the requested one, so the label shows what the
    // manager really holds.
    UpdateModeIcon(_characterManager->CurrentCharacterState());
}

void GameScreenMediator::OnJumpButtonClick() {
    // Only announces the press; the jump itself is up to whoever listens to this event.
    ControlEvents::JumpButtonPressedEvent().Invoke();
}

void GameScreenMediator::OnPauseButtonClick() {
    _popUpManager->ShowPopUp<PausePopupMediator>()->Show();
}

void GameScreenMediator::OnSkinsBtnClick() {
    _popUpManager->ShowPopUp<SkinsPopupMediator>()->Show();
}

void GameScreenMediator::OnSkipBtnClick() {
    if (AdManager* ads = AdManager::Instance()) {
        // The captured shared pointer keeps this mediator alive as long as the callback exists.
        // The screen may be destroyed while the ad plays, and SkipLogic would otherwise run on a
        // dead object.
        ads->ShowRewardedAdFor([this, keptAlive = shared_from_this()] { SkipLogic(); });
    }
}

void GameScreenMediator::SkipLogic() {
    const int level = _characteristicManager->GetCharacteristicValue<int>(LevelData::LastPlayedLevel);
    // Sent before the restart, so that a restart reading this value finds the next level: from 4,
    // the event carries 5.
    DispatchEvent(SetGameCharacteristicEvent(LevelData::LastPlayedLevel, WrappingSum(level, 1)));
    DispatchEvent(RestartLevelEvent());
    AnalyticsInit::Report("SkipRewarded");
}
