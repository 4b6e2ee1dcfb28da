#pragma once

#include <memory>

namespace Tarnvel {

// The phases that a context's kernel runs on the objects mapped with IInjector::MapSingletonInterfaces.

struct IAwakable {
    virtual ~IAwakable() = default;
    virtual void Awake() = 0;
};

struct IStartable {
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

struct IUpdatable {
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

struct IFixedUpdatable {
    virtual ~IFixedUpdatable() = default;
    virtual void FixedUpdate() = 0;
};

struct ILateUpdatable {
    virtual ~ILateUpdatable() = default;
    virtual void LateUpdate() = 0;
};

struct IDestroyable {
    virtual ~IDestroyable() = default;
    virtual void OnDestroy() = 0;
};

struct ILateDestroyable {
    virtual ~ILateDestroyable() = default;
    virtual void OnLateDestroy() = 0;
};

/// One object, seen through each of the phase interfaces that a type implements.
struct LifecyclePhases {
    template <class T>
    explicit LifecyclePhases(const std::shared_ptr<T>& object) {
        if constexpr (std::is_base_of_v<IAwakable, T>) awakable = object;
        if constexpr (std::is_base_of_v<IStartable, T>) startable = object;
        if constexpr (std::is_base_of_v<IUpdatable, T>) updatable = object;
        if constexpr (std::is_base_of_v<IFixedUpdatable, T>) fixedUpdatable = object;
        if constexpr (std::is_base_of_v<ILateUpdatable, T>) lateUpdatable = object;
        if constexpr (std::is_base_of_v<IDestroyable, T>) destroyable = object;
        if constexpr (std::is_base_of_v<ILateDestroyable, T>) lateDestroyable = object;
    }

    std::shared_ptr<IAwakable> awakable;
    std::shared_ptr<IStartable> startable;
    std::shared_ptr<IUpdatable> updatable;
    std::shared_ptr<IFixedUpdatable> fixedUpdatable;
    std::shared_ptr<ILateUpdatable> lateUpdatable;
    std::shared_ptr<IDestroyable> destroyable;
    std::shared_ptr<ILateDestroyable> lateDestroyable;
};

}  // namespace Tarnvel
