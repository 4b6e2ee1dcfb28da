#pragma once

#include "game/flow/screens/game_screen_view.h"
#include "game/progress/skins_manager.h"
#include "game/world/character/character_manager.h"
#include "tarnvel/ui/mediator.h"
#include "tarnvel/ui/popups/i_pop_up_manager.h"

/// The in-level display: health, hints, and the buttons for mode, jump, skip, skins and pause.
class GameScreenMediator final : public Tarnvel::Mediator<GameScreenView> {
public:
    void Destroy() override;

private:
    using CharacterState = CharacterController::CharacterState;

    void Init() override;

    void UpdateModeIcon(CharacterState state);
    void UpdateAvailableSlimes();
    void OnChangeCharacteristic(ICharacteristic&) { UpdateAvailableSlimes(); }
    void OnTakeDamage(float currentHealth, float healthAmount);
    void OnSkinSelected(const SkinDef& skin);
    void OnTutorialTriggered(const std::string& tutorialName);
    void OnJoystickPointerDown();
    void OnRewardedAdReady(bool isReady);

    void OnChangeModeBtnClick();
    void OnJumpButtonClick();
    void OnPauseButtonClick();
    void OnSkinsBtnClick();
    void OnSkipBtnClick();
    /// Touches no widget: the reward may come after the display has gone.
    void SkipLogic();

    Tarnvel::Injected<CharacterManager> _characterManager{this};
    Tarnvel::Injected<Tarnvel::IPopUpManager> _popUpManager{this};
    Tarnvel::Injected<GameCharacteristicManager> _characteristicManager{this};
    Tarnvel::Injected<SkinsManager> _skinsManager{this};
};
