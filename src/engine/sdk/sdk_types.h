/*
 * Declares the SDK type registration, needing only a forward declaration of TypeRegistry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterSdkTypes(TypeRegistry& types);

}  // namespace engine
