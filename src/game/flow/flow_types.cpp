#include "game/flow/flow_types.h"

#include "engine/assets/type_registry.h"

void RegisterFlowTypes([[maybe_unused]] engine::TypeRegistry& types) {}
