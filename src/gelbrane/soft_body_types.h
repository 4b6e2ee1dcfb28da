#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the soft body's components known to authored data.
void RegisterSoftBodyTypes(engine::TypeRegistry& types);
