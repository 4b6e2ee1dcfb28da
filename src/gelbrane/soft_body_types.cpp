#include "gelbrane/soft_body_types.h"

#include "engine/assets/type_registry.h"

void RegisterSoftBodyTypes([[maybe_unused]] engine::TypeRegistry& types) {}
