#pragma once

#include <typeinfo>

#include "engine/core/delegate.h"
#include "tarnvel/events/abstract_event.h"

namespace Tarnvel {

/// A listener of some event class, as a dispatcher keeps it.
class EventListener {
public:
    template <class T>
    static std::shared_ptr<EventListener> Of(engine::Delegate<const T&> call);

    virtual ~EventListener() = default;
    virtual void Call(const AbstractEvent& event) const = 0;
    virtual bool Equals(const EventListener& other) const = 0;
    /// Whether a call would reach anything.
    virtual bool IsLive() const = 0;

private:
    template <class T>
    class Typed;
};

template <class T>
class EventListener::Typed final : public EventListener {
public:
    explicit Typed(engine::Delegate<const T&> listener) : call(std::move(listener)) {}

    void Call(const AbstractEvent& event) const override { call(static_cast<const T&>(event)); }
    bool Equals(const EventListener& other) const override {
        return typeid(other) == typeid(Typed) && call == static_cast<const Typed&>(other).call;
    }
    bool IsLive() const override { return static_cast<bool>(call); }

private:
    engine::Delegate<const T&> call;
};

template <class T>
std::shared_ptr<EventListener> EventListener::Of(engine::Delegate<const T&> call) {
    return std::make_shared<Typed<T>>(std::move(call));
}

}  // namespace Tarnvel
