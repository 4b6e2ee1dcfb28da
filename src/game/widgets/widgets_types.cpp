#include "game/widgets/widgets_types.h"

#include "engine/assets/type_registry.h"

void RegisterWidgetsTypes([[maybe_unused]] engine::TypeRegistry& types) {}
