/*
 * Declares the registration of animation types, with TypeRegistry only forward-declared.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
