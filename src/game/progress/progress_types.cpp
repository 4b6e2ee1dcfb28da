#include "game/progress/progress_types.h"

#include "engine/assets/type_registry.h"
#include "game/progress/skin_def.h"

void RegisterProgressTypes(engine::TypeRegistry& types) {
    types.Add<SkinDef>();
}
