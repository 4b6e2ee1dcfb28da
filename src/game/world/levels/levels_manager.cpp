/*
 * Turns a template of the catalogue into a live level and passes on what happens in it. Every load
 * goes through Load, which makes a fresh record and stores it as _currentLevel; the listeners are
 * hooked up next, and the loaded event comes after that, so whoever hears it finds the record
 * current. The listeners keep their own record and compare it with _currentLevel, which silences a
 * level that has been replaced or destroyed. Call DestroyCurrentLevel before a load if the old
 * level must go, since the load overwrites the manager's record of it.
 */
#include "game/world/levels/levels_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/log_sink.h"
#include "game/services/analytics_init.h"

engine::Vec2 LoadedLevel::GetSpawnPosition() const {
    // A level without the child still yields a position, its own, after an error in the log.
    if (const auto* spawnPoint = LevelObject->FindChild(LevelsManager::SPAWN_POINT_NAME)) return spawnPoint->Position();
    engine::LogSink::Error("the level '{}' has no {}", LevelObject->name, LevelsManager::SPAWN_POINT_NAME);
    return LevelObject->Position();
}

void LevelsManager::Describe(engine::Fields<LevelsManager>& fields) {
    fields.Add("PrologueLevel", &LevelsManager::PrologueLevel).Required();
    fields.Add("MenuLevel", &LevelsManager::MenuLevel).Required();
    fields.Add("Levels", &LevelsManager::Levels);
    fields.Check([](const LevelsManager& manager) {
        // GetLevelIndex and LoadSingleLevel use the entries without a null test, so they rely on
        // this check. An empty list passes.
        const bool complete = std::ranges::all_of(manager.Levels, &engine::TemplateOf<LevelDef>::Get);
        return complete ? "" : "the list of levels has an empty entry";
    });
}

const LevelDef* LevelsManager::GetLevelData(int index) const {
    return IsThereLevelOnIndex(index) ? Levels[index].Get() : nullptr;
}

int LevelsManager::GetLevelIndex(const LevelDef& levelDef) const {
    // Compares chapter and number, not addresses, so the definition of a loaded instance finds its
    // template too.
    const auto match = std::ranges::find_if(Levels, [&levelDef](const auto& level) {
        return level->Chapter() == levelDef.Chapter() && level->LevelNumber() == levelDef.LevelNumber();
    });
    return match == Levels.end() ? -1 : static_cast<int>(match - Levels.begin());
}

void LevelsManager::LoadSingleLevel(int index) {
    if (!IsThereLevelOnIndex(index)) return;
    const auto level = Load(Levels[index]);
    ReportFinish(level, OnLevelFinished);
    for (const auto& secret : level->LevelDef->SecretTriggers()) {
        secret->OnPassSecret.AddListener(this, [this, level](int id) {
            // Records are compared, not indexes: if level 2 is loaded twice, the first instance
            // falls silent although the index is the same.
            if (level == _currentLevel) OnSecretPassed.Invoke(id);
        });
    }
    OnLevelLoaded.Invoke(*level);
}

void LevelsManager::LoadPrologueLevel() {
    const auto level = Load(PrologueLevel);
    ReportFinish(level, OnPrologueLevelFinished);
    OnLevelLoaded.Invoke(*level);
    AnalyticsInit::Report("StartPrologue");
}

// Does not call ReportFinish, so a menu level without a finish logs no error.
void LevelsManager::LoadMenuLevel() {
    const auto level = Load(MenuLevel);
    level->LevelDef = MenuLevel.Get();
    OnMenuLevelLoaded.Invoke(*level);
}

void LevelsManager::DestroyCurrentLevel() {
    // Cleared first, so nothing the old level still raises counts as current. A second call finds
    // null and returns.
    const auto level = std::exchange(_currentLevel, nullptr);
    if (!level || !level->LevelObject) return;
    // It lasts until the end of the frame, and must not meet a level that takes its place before then.
    level->LevelObject->SetActive(false);
    level->LevelObject->Destroy();
}

std::shared_ptr<LoadedLevel> LevelsManager::Load(const engine::TemplateOf<LevelDef>& source) {
    const LevelDef& instance = source.Instantiate(engine::Vec3(0));
    return _currentLevel = std::make_shared<LoadedLevel>(LoadedLevel{&instance, &instance.Object()});
}

// The listener keeps a reference to the event, so pass a member of the manager, not a temporary.
// Without a finish the load goes on, but the level never reports one.
void LevelsManager::ReportFinish(const std::shared_ptr<LoadedLevel>& level, LevelEvent& event) {
    OnTrigger2DListener* finish = level->LevelDef->FinishListener();
    if (!finish) return engine::LogSink::Error("the level '{}' has no finish", level->LevelObject->name);
    finish->OnTriggerEnterEvent.AddListener(this, [this, level, finish, &event] {
        if (level != _currentLevel) return;
        level->Finished = true;
        // Each of the slime's segments enters on its own.
        finish->OnTriggerEnterEvent.RemoveAllListeners();
        event.Invoke(*level);
    });
}
