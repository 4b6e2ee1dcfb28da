/*
 * Names the speaker's stored fields; only the icon is required, so the name may be left empty.
 */
#include "game/world/story/dialog_character_def.h"

#include "engine/assets/fields.h"

void DialogCharacterDef::Describe(engine::Fields<DialogCharacterDef>& fields) {
    fields.Add("_characterName", &DialogCharacterDef::_characterName);
    fields.Add("_characterIcon", &DialogCharacterDef::_characterIcon).Required();
}
