#pragma once

#include "engine/core/log_sink.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Calls a method on each of the object's active components that is a Listener. The calls may change the object.
template <class Listener, class... Args>
void NotifyListeners(const SceneObject& object, void (Listener::*method)(Args&...), Args&... args) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        SceneComponent& component = *object.Components()[i];
        auto* listener = dynamic_cast<Listener*>(&component);
        if (!listener || !component.IsActiveAndEnabled()) continue;
        try {
            (listener->*method)(args...);
        } catch (...) {
            LogCurrentException(fmt::format("a collider callback on '{}'", object.name));
        }
    }
}

}  // namespace engine
