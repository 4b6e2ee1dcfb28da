#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace engine {

/// A callback that can be found again and that never calls a target that has gone.
///
///     {this, &Door::Open}        equal to any delegate of the same target and method
///     {this, [this] { ... }}     called only while its owner lives; equal to its own copies
///     [] { ... }                 always called; equal to its own copies
///
/// Calling an empty delegate does nothing, and a delegate may be replaced or destroyed while it runs.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Target* target, Method method)
        : Delegate(target, [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }) {
        static_assert(sizeof method <= sizeof state->method);
        std::memcpy(state->method.data(), &method, sizeof method);
    }

    Delegate(const Tracked* owner, std::function<void(Args...)> call)
        : state(std::make_shared<State>(State{std::move(call), owner->Life()})) {}

    template <class Call>
    requires(!std::is_same_v<Call, Delegate> && std::is_invocable_v<Call&, Args...>) Delegate(Call call)
        : state(std::make_shared<State>(State{std::move(call)})) {}

    /// Whether a call would reach anything.
    explicit operator bool() const { return state && state->call && (state->owner.Alive() || !state->owner.Tied()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const std::shared_ptr<State> running = state;
        running->call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (state == other.state) return true;
        return state && other.state && state->method != MethodBytes{} && state->method == other.state->method &&
               state->owner == other.state->owner;
    }

private:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;
    struct State {
        std::function<void(Args...)> call;
        LifeToken owner{};
        MethodBytes method{};
    };

    std::shared_ptr<State> state;
};

}  // namespace engine
