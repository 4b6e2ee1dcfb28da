/*
 * Binds the private fields of a skin to their names in the asset, sets 0 as the lower limit of the
 * light intensity and checks the skin's name.
 */
#include "game/progress/skin_def.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"

void SkinDef::Describe(engine::Fields<SkinDef>& fields) {
    fields.Add("_characterName", &SkinDef::_characterName);
    fields.Add("_characterPreview", &SkinDef::_characterPreview);
    fields.Add("_normalCharacter", &SkinDef::_normalCharacter);
    fields.Add("_slipperCharacter", &SkinDef::_slipperCharacter);
    fields.Add("_stickyCharacter", &SkinDef::_stickyCharacter);
    fields.Add("_eye", &SkinDef::_eye);
    fields.Add("_closedEye", &SkinDef::_closedEye);
    fields.Add("_lightIntensity", &SkinDef::_lightIntensity).Range(0);
    // SkinsManager splits the stored list at each comma, so a skin named "Red,Blue" would come
    // back as the two names "Red" and "Blue" and would itself be locked again.
    fields.Check([](const SkinDef& skin) {
        // The unlocked skins are stored as one list of names, joined with commas.
        return skin._characterName.find(',') == std::string::npos ? "" : "a skin's name must not contain a comma";
    });
}
