/*
 * Makes the skin, the skins manager and the wheel's settings known to the engine's type registry.
 */
#include "game/progress/progress_types.h"

#include "engine/assets/type_registry.h"
#include "game/progress/skins_manager.h"

void RegisterProgressTypes(engine::TypeRegistry& types) {
    types.Add<SkinDef, SkinsManager, LuckyWheelSettings>();
}
