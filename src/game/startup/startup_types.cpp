#include "game/startup/startup_types.h"

#include "engine/assets/type_registry.h"

void RegisterStartupTypes([[maybe_unused]] engine::TypeRegistry& types) {}
