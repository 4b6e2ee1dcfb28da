/*
 * Switches each listed backdrop on or off by comparing its type with the requested one, so several
 * can show together, and a type that none of them has hides them all.
 */
#include "game/world/levels/background_manager.h"

#include "engine/assets/fields.h"

void Background::Describe(engine::Fields<Background>& fields) {
    fields.Add("BackgroundObject", &Background::BackgroundObject).Required();
    fields.Add("BackgroundType", &Background::BackgroundType);
}

void BackgroundManager::Describe(engine::Fields<BackgroundManager>& fields) {
    fields.Add("_backgrounds", &BackgroundManager::_backgrounds);
}

void BackgroundManager::SetBackground(BackgroundType backgroundType) {
    for (const Background& background : _backgrounds) {
        background.BackgroundObject->SetActive(background.BackgroundType == backgroundType);
    }
}
