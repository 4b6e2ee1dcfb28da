#pragma once

#include <typeindex>

#include "tarnvel/events/event_listener.h"

namespace Tarnvel {

/// A synchronous event bus, keyed by the event class as it is written at the call.
///
///     EventDispatcher->AddListener(this, &Game::OnLoadLevel);  // void OnLoadLevel(const LoadLevelEvent&)
///     EventDispatcher->DispatchEvent(LoadLevelEvent(3));
///
/// Listeners are called newest first. One that is added during a dispatch waits for the next; one that is removed,
/// or whose target has gone, is not called any more.
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    /// An equal listener is refused with a warning. With `instantNotify`, it is handed the last T at once.
    template <class T>
    void AddListener(engine::Delegate<const T&> listener, bool instantNotify = false) {
        AddListener(typeid(T), EventListener::Of<T>(std::move(listener)), instantNotify);
    }
    template <class T, class Target, class Class>
    void AddListener(Target* target, void (Class::*method)(const T&), bool instantNotify = false) {
        AddListener<T>({target, method}, instantNotify);
    }

    template <class T>
    bool HasListener(engine::Delegate<const T&> listener) const {
        return HasListener(typeid(T), *EventListener::Of<T>(std::move(listener)));
    }

    /// Silent when there is no equal listener.
    template <class T>
    void RemoveListener(engine::Delegate<const T&> listener) {
        RemoveListener(typeid(T), *EventListener::Of<T>(std::move(listener)));
    }
    template <class T, class Target, class Class>
    void RemoveListener(Target* target, void (Class::*method)(const T&)) {
        RemoveListener<T>({target, method});
    }

    /// The last T stays.
    template <class T>
    void RemoveAllListeners() {
        RemoveAllListeners(typeid(T));
    }

    /// Reaches the listeners of the event's class or, if a base class is named, only those of that.
    template <class Base = void, class Event>
    void DispatchEvent(Event e) {
        using T = std::conditional_t<std::is_void_v<Base>, Event, Base>;
        static_assert(std::is_base_of_v<T, Event>);
        DispatchEvent(typeid(T), std::make_shared<Event>(std::move(e)));
    }

    /// Drops all listeners and all last events.
    virtual void RemoveAllEvents() = 0;
    virtual void LogAllListeners() const = 0;

    // The same by a class known only at run time. Listeners and events must fit that class.
    virtual void AddListener(std::type_index type, std::shared_ptr<EventListener> listener, bool instantNotify) = 0;
    virtual bool HasListener(std::type_index type, const EventListener& listener) const = 0;
    virtual void RemoveListener(std::type_index type, const EventListener& listener) = 0;
    virtual void RemoveAllListeners(std::type_index type) = 0;
    virtual void DispatchEvent(std::type_index type, std::shared_ptr<AbstractEvent> e) = 0;
};

}  // namespace Tarnvel
