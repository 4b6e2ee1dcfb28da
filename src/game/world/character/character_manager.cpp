/*
 * Ties the slime to levels and skins. A loaded level spawns one and makes it the camera's target,
 * and a newly selected skin is applied in the current mode. The slime's events are passed on
 * through this object's own, so subscribers need not attach to each new slime. Spawning ends by
 * setting a mode, without which the slime would stay inert.
 */
#include "game/world/character/character_manager.h"

#include "engine/assets/fields.h"
#include "game/progress/skins_manager.h"
#include "game/world/levels/levels_manager.h"

CharacterManager::CharacterManager() : _levelsManager(this), _smoothCamera2D(this), _skinsManager(this) {}

void CharacterManager::Describe(engine::Fields<CharacterManager>& fields) {
    fields.Add("StartCharacterState", &CharacterManager::StartCharacterState);
    fields.Add("_characterPrefab", &CharacterManager::_characterPrefab).Required();
}

void CharacterManager::SetCharacterState(CharacterState characterState) {
    if (!_characterController) return;
    _characterController->SetCharacterState(characterState, *_skinsManager->CurrentSkin());
    // Read back instead of copied from the argument, because a state without a row leaves the
    // slime's mode as it was.
    lastState = _characterController->CurrentCharacterState();
}

CharacterManager::CharacterState CharacterManager::CurrentCharacterState() const {
    return _characterController ? _characterController->CurrentCharacterState()
                                : lastState.value_or(StartCharacterState);
}

void CharacterManager::SpawnCharacter(engine::Vec3 spawnPosition, engine::SceneObject* parent) {
    if (_characterController && !_characterController->Object().IsDoomed()) return;
    CharacterController& slime = _characterPrefab.Instantiate(spawnPosition, engine::Rotation(), parent);
    _characterController = &slime;
    // Capturing the slime by reference works because the slime itself owns the event that calls
    // this.
    slime.OnTakeDamage.AddListener(
        this, [this, &slime](float) { OnTakeDamage.Invoke(slime.CurrentHealth(), slime.HealthAmount()); });
    slime.OnDeath.AddListener(this, [this] { OnDeath.Invoke(); });
    SetCharacterState(StartCharacterState);
}

void CharacterManager::OnFirstFrame() {
    _skinsManager->OnSkinSelected.AddListener(this, &CharacterManager::OnSkinSelected);
    _levelsManager->OnLevelLoaded.AddListener(this, &CharacterManager::OnLevelLoaded);
}

void CharacterManager::OnDestroy() {
    if (_skinsManager) _skinsManager->OnSkinSelected.RemoveListener(this, &CharacterManager::OnSkinSelected);
    if (_levelsManager) _levelsManager->OnLevelLoaded.RemoveListener(this, &CharacterManager::OnLevelLoaded);
}

void CharacterManager::OnLevelLoaded(const LoadedLevel& loadedLevel) {
    SpawnCharacter({loadedLevel.GetSpawnPosition(), 0}, loadedLevel.LevelObject);
    // This overload does not jump, so the camera eases over from wherever it was.
    _smoothCamera2D->SetTarget(&_characterController->Object());
}

void CharacterManager::OnSkinSelected(const SkinDef&) {
    // Setting the same state again is what puts the new skin on, since SetCharacterState fetches
    // the selected skin itself.
    SetCharacterState(CurrentCharacterState());
}
