#pragma once

#include "game/flow/flow_events.h"
#include "game/flow/game_screen.h"
#include "game/progress/game_characteristic_manager.h"
#include "game/world/character/character_manager.h"
#include "game/world/levels/levels_manager.h"
#include "tarnvel/states/app_state.h"
#include "tarnvel/ui/base_view_settings.h"

/// The game's one state, and its whole flow:
///
///     menu -> title card -> level -> level complete -> title card of the next level
///                             \-> death -> title card of the same level
class GameState final : public Tarnvel::AppState<GameScreen> {
private:
    void TransitionInFinished() override;
    void RegisterEventHandlers() override;
    void UnregisterEventHandlers() override;
    template <class Visit>
    void ForEachSubscription(Visit visit);

    void OnLoadLevelEvent(const LoadLevelEvent& event);
    void OnLoadMenuEvent(const LoadMenuEvent&) { FallInMenu(); }
    void OnRestartLevelEvent(const RestartLevelEvent&);
    void OnLevelLoaded(const LoadedLevel& level);
    void OnLevelFinished(const LoadedLevel& level);
    void OnPrologueLevelFinished(const LoadedLevel&);
    void OnLevelSecretPassed(int);
    void OnFinishClaimEvent();
    void OnCharacterDeath();
    void OnCoinCollected();
    void OnDialogStarted();
    void OnDialogClosed();
    void OnTriggerTutorial(const std::string& tutorialName);

    void FallInMenu();
    void ShowTitleCard(const LevelDef& def, std::string chapter, std::string levelNumber, std::function<void()> load);
    bool IsLevelInPlay() const;
    /// Makes `next` the one pending step of the flow, in place of any other.
    void ContinueAfter(float realSeconds, std::function<void()> next);
    void CancelPendingStep();

    int Stored(LevelData key) const;
    void Add(const CharacteristicKey& key, int amount);

    Tarnvel::Injected<LevelsManager> _levelsManager{this};
    Tarnvel::Injected<SmoothCamera2D> _smoothCamera{this};
    Tarnvel::Injected<BackgroundManager> _backgroundManager{this};
    Tarnvel::Injected<GameCharacteristicManager> _characteristicManager{this};
    Tarnvel::Injected<CharacterManager> _characterManager{this};
    Tarnvel::Injected<Tarnvel::IUIManager> _uiManager{this};
    Tarnvel::Injected<Tarnvel::BaseViewSettings> _viewSettings{this};

    engine::RoutineHandle pendingStep;
};
