#pragma once

#include "engine/assets/object_template.h"
#include "game/world/levels/level_def.h"

/// One visit to a level.
struct LoadedLevel {
    /// The world position of the level's child "SpawnPoint".
    engine::Vec2 GetSpawnPosition() const;

    /// The instance's; for the menu level, the template's.
    engine::Ref<const ::LevelDef> LevelDef;
    engine::Ref<engine::SceneObject> LevelObject;
    bool Finished = false;
};

/// The catalogue of levels, which it instantiates at the origin. Loading does not destroy the level before, but what
/// happens in a level that is no longer the current one is not reported.
class LevelsManager final : public engine::SceneComponent {
public:
    static constexpr std::string_view SPAWN_POINT_NAME = "SpawnPoint";

    static void Describe(engine::Fields<LevelsManager>& fields);

    int LevelsCount() const { return static_cast<int>(Levels.size()); }
    bool IsThereLevelOnIndex(int index) const { return index >= 0 && index < LevelsCount(); }
    /// The template's; none where there is no level.
    const LevelDef* GetLevelData(int index) const;
    /// The first index with that chapter and number, or -1.
    int GetLevelIndex(const LevelDef& levelDef) const;
    const LevelDef* PrologueLevelDef() const { return PrologueLevel.Get(); }
    /// None before the first load and after a destroy.
    const LoadedLevel* CurrentLevel() const { return _currentLevel.get(); }

    /// Does nothing where there is no level.
    void LoadSingleLevel(int index);
    void LoadPrologueLevel();
    void LoadMenuLevel();
    void DestroyCurrentLevel();

    engine::TemplateOf<LevelDef> PrologueLevel;
    engine::TemplateOf<LevelDef> MenuLevel;
    /// In the order of play. Stored progress counts in indexes of this list.
    std::vector<engine::TemplateOf<LevelDef>> Levels;

    // The record stays valid throughout a raise, even if a listener destroys or loads a level.
    using LevelEvent = engine::EventSlot<const LoadedLevel&>;
    LevelEvent OnPrologueLevelFinished;
    LevelEvent OnLevelFinished;
    /// Also for the prologue, but not for the menu level.
    LevelEvent OnLevelLoaded;
    LevelEvent OnMenuLevelLoaded;
    /// With the secret's ID. Not for the prologue's secrets.
    engine::EventSlot<int> OnSecretPassed;

private:
    std::shared_ptr<LoadedLevel> Load(const engine::TemplateOf<LevelDef>& source);
    void ReportFinish(const std::shared_ptr<LoadedLevel>& level, LevelEvent& event);

    std::shared_ptr<LoadedLevel> _currentLevel;
};
