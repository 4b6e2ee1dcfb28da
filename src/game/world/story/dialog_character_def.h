/*
 * Keeps a speaker's name and icon, read-only from outside.
 */
#pragma once

#include "engine/render/sprite.h"

/// Someone who speaks in dialogs.
class DialogCharacterDef final : public engine::DataAsset {
public:
    static void Describe(engine::Fields<DialogCharacterDef>& fields);

    const std::string& CharacterName() const { return _characterName; }
    // The reference lasts as long as the asset; copy the pointer to hold the sprite longer.
    const std::shared_ptr<engine::Sprite>& CharacterIcon() const { return _characterIcon; }

private:
    std::string _characterName;
    std::shared_ptr<engine::Sprite> _characterIcon;
};
