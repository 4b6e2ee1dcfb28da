/*
 * Holds a level's settings and ties its secrets to their stored state. The first frame hands the
 * level to each secret, and GetPassedSecretsCount counts the passed ones, either by asking them or
 * by reading the store under the keys that SecretKey builds.
 */
#include "game/world/levels/level_def.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "tarnvel/prefs/prefs_manager.h"

void LevelDef::Describe(engine::Fields<LevelDef>& fields) {
    fields.Add("_chapter", &LevelDef::_chapter);
    fields.Add("_levelNumber", &LevelDef::_levelNumber);
    fields.Add("_cameraOrthoSize", &LevelDef::_cameraOrthoSize);
    fields.Add("_cameraPosition", &LevelDef::_cameraPosition);
    fields.Add("_cameraRestictionBorder", &LevelDef::_cameraRestictionBorder);
    fields.Add("_backgroundType", &LevelDef::_backgroundType);
    fields.Add("_xpReward", &LevelDef::_xpReward);
    fields.Add("_coinsReward", &LevelDef::_coinsReward);
    fields.Add("_ticketsReward", &LevelDef::_ticketsReward);
    fields.Add("_finishListener", &LevelDef::_finishListener);
    fields.Add("_secretTriggers", &LevelDef::_secretTriggers);
    fields.Check([](const LevelDef& level) {
        // An empty link counts as false here. OnFirstFrame uses each entry without a test, so one
        // gap would break it, while an empty list is fine.
        const bool complete = std::ranges::all_of(level._secretTriggers, &engine::Ref<SecretTrigger>::Get);
        return complete ? "" : "the list of secrets has an empty entry";
    });
}

int LevelDef::GetPassedSecretsCount(bool runtime) const {
    return static_cast<int>(std::ranges::count_if(_secretTriggers, [&](const SecretTrigger* secret) {
        // A secret with nothing stored counts as not passed.
        return secret &&
               (runtime ? secret->IsCompleted() : Tarnvel::PrefsManager::GetUserBool(SecretKey(*secret), false));
    }));
}

std::string LevelDef::SecretKey(const SecretTrigger& secret) const {
    // Chapter 2, level 3 and a secret whose ID prints as 1 give "Lvl23trigger1". Changing the
    // format would orphan progress already stored.
    return fmt::format("Lvl{}{}trigger{}", _chapter, _levelNumber, secret.ID());
}

void LevelDef::DrawOutlines(engine::EditorOutlines& outlines) const {
    const auto [left, right, bottom, top] = *_cameraRestictionBorder;
    outlines.Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}}, {1, 0.3f, 1});
}

void LevelDef::OnFirstFrame() {
    for (const auto& secret : _secretTriggers) secret->Initialize(*this);
}
