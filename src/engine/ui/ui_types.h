/*
 * Declares the registration of the UI types; the registry is only forward-declared.
 */
#pragma once

namespace engine {

class TypeRegistry;
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
