#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// A type's name with its namespaces, as messages print it: "Tarnvel.Injector".
std::string FullTypeName(std::type_index type);
/// A type's name alone: "Injector".
std::string ShortTypeName(std::type_index type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
