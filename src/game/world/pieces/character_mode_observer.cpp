/*
 * Looks up the character manager once, on the first frame, and from then on compares its state
 * with _characterState every frame.
 */
#include "game/world/pieces/character_mode_observer.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "game/world/character/character_manager.h"

using namespace engine;

void CharacterModeObserver::Describe(Fields<CharacterModeObserver>& fields) {
    fields.Add("_characterState", &CharacterModeObserver::_characterState);
    fields.Add("_activateObject", &CharacterModeObserver::_activateObject).Required();
}

void CharacterModeObserver::OnFirstFrame() {
    _characterManager = The<Scene>().Find<CharacterManager>();
}

void CharacterModeObserver::OnFrame() {
    // The scene may have no manager, and the object may have gone in the meantime.
    if (!_characterManager || !_activateObject) return;
    if (_characterManager->CurrentCharacterState() == _characterState) _activateObject->SetActive(true);
}
