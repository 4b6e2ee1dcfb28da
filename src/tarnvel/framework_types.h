#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarnvel {

/// Makes the framework's components known to authored data.
void RegisterFrameworkTypes(engine::TypeRegistry& types);

}  // namespace Tarnvel
