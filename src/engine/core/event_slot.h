#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

/// A listener wired in authored data: a named action of a scene object or component.
struct AuthoredCall {
    Ref<Tracked> target;
    std::string action;
    std::string argument;
    std::function<void(Tracked&, const std::string&)> run;
};

/// A multicast event. Authored listeners run first, then run-time ones in the order they were added.
///
/// Anything may happen during a raise, the slot's own destruction included: a listener removed is not called any
/// more, and one added waits for the next raise. Raising allocates nothing.
template <class... Args>
class EventSlot {
public:
    using Listener = Delegate<Args...>;

    EventSlot() = default;
    EventSlot(EventSlot&&) noexcept = default;
    EventSlot& operator=(EventSlot&&) noexcept = default;

    void AddListener(Listener listener) {
        State& lists = Lists();
        lists.DropDead();
        lists.listeners.push_back(std::move(listener));
    }
    template <class Target, class Call>
    void AddListener(Target* target, Call call) {
        AddListener(Listener(target, std::move(call)));
    }

    /// Removes every equal listener; silent when there is none.
    void RemoveListener(const Listener& listener) {
        if (state) std::replace(state->listeners.begin(), state->listeners.end(), Listener(listener), Listener());
    }
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(Target* target, Method method) { RemoveListener(Listener(target, method)); }

    /// Removes the run-time listeners; the authored ones stay.
    void RemoveAllListeners() {
        if (state) std::fill(state->listeners.begin(), state->listeners.end(), Listener());
    }

    void Invoke(Args... args) const {
        if (!state) return;
        const Raise raise(state);
        const State& lists = *raise.lists;
        const std::size_t count = lists.listeners.size();
        for (const AuthoredCall& call : lists.authored) {
            if (call.target) call.run(*call.target, call.argument);
        }
        for (std::size_t i = 0; i < count; ++i) lists.listeners[i](args...);
    }

    std::vector<AuthoredCall> AuthoredCalls() const { return state ? state->authored : std::vector<AuthoredCall>(); }
    /// For loading and cloning; not to be called during a raise.
    void SetAuthoredCalls(std::vector<AuthoredCall> calls) {  // NOLINT(performance-unnecessary-value-param): moved in
        if (state || !calls.empty()) Lists().authored = std::move(calls);
    }

private:
    struct State {
        std::vector<AuthoredCall> authored;
        std::vector<Listener> listeners;  // a removed listener leaves an empty one, so a raise keeps its place
        int raises = 0;

        void DropDead() {
            if (raises == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener; });
        }
    };

    struct Raise {
        explicit Raise(std::shared_ptr<State> held) : lists(std::move(held)) { ++lists->raises; }
        ~Raise() { --lists->raises; }
        std::shared_ptr<State> lists;
    };

    State& Lists() {
        if (!state) state = std::make_shared<State>();
        return *state;
    }

    std::shared_ptr<State> state;
};

}  // namespace engine
