#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

/// Tells whether one Tracked object is still alive. Main thread only.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : state(other.state) {
        if (state) ++state->holders;
    }
    LifeToken(LifeToken&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~LifeToken() {
        if (state) Release();
    }

    bool Alive() const { return state && state->alive; }
    /// Whether it was ever tied to an object, alive or not.
    bool Tied() const { return state != nullptr; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    State* state = nullptr;
};

/// Base of whatever a Ref, a listener or a tween may point at without owning it. A copy is a new object.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    const LifeToken& Life() const { return life; }
    bool IsAlive() const { return life.Alive(); }

protected:
    /// Empties every Ref to this object ahead of its destructor.
    void Expire() { life.state->alive = false; }

private:
    LifeToken life;
};

[[noreturn]] void ThrowEmptyRef();

/// A pointer that reads as empty once its target is destroyed. T is Tracked, or an interface of a Tracked object.
/// Following an empty Ref throws, which ends the running hook with a logged error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object) {
        if (object) life = dynamic_cast<const Tracked&>(*object).Life();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), life(other.Life()) {}

    T* Get() const { return life.Alive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        if (!life.Alive()) ThrowEmptyRef();
        return *target;
    }
    T* operator->() const { return &**this; }

    const LifeToken& Life() const { return life; }

private:
    T* target = nullptr;
    LifeToken life;
};

}  // namespace engine
