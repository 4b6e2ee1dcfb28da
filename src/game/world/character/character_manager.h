#pragma once

#include <optional>

#include "game/world/character/character_controller.h"
#include "tarnvel/injection/injectable.h"

class LevelsManager;
class SkinsManager;
class SmoothCamera2D;
struct LoadedLevel;

/// Spawns the slime in each level and speaks for it, so that nobody else needs to hold anything so short-lived.
class CharacterManager final : public engine::SceneComponent, public Tarnvel::Injectable {
public:
    using CharacterState = CharacterController::CharacterState;

    CharacterManager();
    static void Describe(engine::Fields<CharacterManager>& fields);

    /// With the selected skin. Does nothing without a slime.
    void SetCharacterState(CharacterState characterState);
    /// That of the last slime, also after it has gone; before the first, the start mode.
    CharacterState CurrentCharacterState() const;
    /// Does nothing while there is a slime. One that goes at the end of this frame does not count.
    void SpawnCharacter(engine::Vec3 spawnPosition, engine::SceneObject* parent);

    /// The mode of each new slime.
    CharacterState StartCharacterState = CharacterState::Normal;
    /// With the current and the full health.
    engine::EventSlot<float, float> OnTakeDamage;
    engine::EventSlot<> OnDeath;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnLevelLoaded(const LoadedLevel& loadedLevel);
    void OnSkinSelected(const SkinDef& skinDef);

    Tarnvel::Injected<LevelsManager> _levelsManager;
    Tarnvel::Injected<SmoothCamera2D> _smoothCamera2D;
    Tarnvel::Injected<SkinsManager> _skinsManager;

    engine::TemplateOf<CharacterController> _characterPrefab;
    engine::Ref<CharacterController> _characterController;
    std::optional<CharacterState> lastState;
};
