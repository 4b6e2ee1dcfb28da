#pragma once

#include "game/world/character/character_controller.h"

class CharacterManager;

/// Activates an object once the slime, wherever it is, has a given mode. The object then stays.
class CharacterModeObserver final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<CharacterModeObserver>& fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    CharacterController::CharacterState _characterState = CharacterController::CharacterState::Normal;
    engine::Ref<engine::SceneObject> _activateObject;

    engine::Ref<CharacterManager> _characterManager;
};
