/*
 * Registers the start-up components and the two mappers, so that a scene's assets can name them;
 * GameConfig's hook calls it.
 */
#include "game/startup/startup_types.h"

#include "engine/assets/type_registry.h"
#include "game/startup/framework_mapper.h"
#include "game/startup/game_mapper.h"
#include "game/startup/init.h"
#include "game/startup/keep_across_scenes.h"
#include "game/startup/load_scene_after_time.h"

void RegisterStartupTypes(engine::TypeRegistry& types) {
    types.Add<Tarnvel::Init, KeepAcrossScenes, LoadSceneAfterTime>();
    types.Add<FrameworkMapper, GameMapper>();
}
