#include "tarnvel/framework_types.h"

#include "engine/assets/type_registry.h"

void Tarnvel::RegisterFrameworkTypes([[maybe_unused]] engine::TypeRegistry& types) {}
