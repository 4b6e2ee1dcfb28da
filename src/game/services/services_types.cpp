#include "game/services/services_types.h"

#include "engine/assets/type_registry.h"

void RegisterServicesTypes([[maybe_unused]] engine::TypeRegistry& types) {}
