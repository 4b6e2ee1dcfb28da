/*
 * Raises its event at the first touch and keeps the find in the user's preferences. Initialize
 * supplies the level definition that makes the storage key; without it, a touch still raises the
 * event but stores nothing.
 */
#include "game/world/levels/secret_trigger.h"

#include "engine/assets/fields.h"
#include "game/world/levels/level_def.h"
#include "tarnvel/prefs/prefs_manager.h"

using Tarnvel::PrefsManager;

void SecretTrigger::Describe(engine::Fields<SecretTrigger>& fields) {
    fields.Include<OnTrigger2DListener>();
    fields.Add("_isCompleted", &SecretTrigger::_isCompleted);
    fields.Add("_id", &SecretTrigger::_id);
    fields.Add("_particle", &SecretTrigger::_particle);
    fields.Add("OnPassSecret", &SecretTrigger::OnPassSecret);
}

void SecretTrigger::Initialize(const LevelDef& levelDef) {
    _levelDef = &levelDef;
    _isCompleted = PrefsManager::GetUserBool(levelDef.SecretKey(*this), false);
}

void SecretTrigger::OnTrigger() {
    // Set before the event, so further segments, and listeners that ask IsCompleted, already find
    // it done.
    if (std::exchange(_isCompleted, true)) return;
    OnPassSecret.Invoke(_id);
    if (_levelDef) PrefsManager::SetUserData(_levelDef->SecretKey(*this), true);
    if (_particle) _particle->Instantiate(Object().Position());
}
