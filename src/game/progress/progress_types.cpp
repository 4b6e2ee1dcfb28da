#include "game/progress/progress_types.h"

#include "engine/assets/type_registry.h"

void RegisterProgressTypes([[maybe_unused]] engine::TypeRegistry& types) {}
