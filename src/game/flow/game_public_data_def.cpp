/*
 * Binds the two store links to the field names under which they are described.
 */
#include "game/flow/game_public_data_def.h"

#include "engine/assets/fields.h"

void GamePublicDataDef::Describe(engine::Fields<GamePublicDataDef>& fields) {
    fields.Add("APP_ANDROID_LINK", &GamePublicDataDef::APP_ANDROID_LINK);
    fields.Add("APP_IOS_LINK", &GamePublicDataDef::APP_IOS_LINK);
}
