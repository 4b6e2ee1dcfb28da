#include "game/world/world_types.h"

#include "engine/assets/type_registry.h"

void RegisterWorldTypes([[maybe_unused]] engine::TypeRegistry& types) {}
