#pragma once

#include "engine/core/ref.h"
#include "tarnvel/context/lifecycle.h"
#include "tarnvel/context/phase_list.h"

namespace Tarnvel {

// A context's injector fills these three and its kernel runs them. The two share them.

class InitializableManager final : public engine::Tracked, public std::enable_shared_from_this<InitializableManager> {
public:
    void Add(std::shared_ptr<IAwakable> object, int priority = 0) { _awakables.Add({std::move(object), priority}); }
    void Add(std::shared_ptr<IStartable> object, int priority = 0) { _startables.Add({std::move(object), priority}); }

    void AwakeInitialize();
    void StartInitialize();
    void Clear();

private:
    struct AwakableInfo {
        std::shared_ptr<IAwakable> Awakable;
        int Priority;
    };
    struct StartableInfo {
        std::shared_ptr<IStartable> Startable;
        int Priority;
    };

    PhaseList<AwakableInfo> _awakables;
    PhaseList<StartableInfo> _startables;
};

class TickableManager final : public engine::Tracked, public std::enable_shared_from_this<TickableManager> {
public:
    void Add(std::shared_ptr<IUpdatable> object, int priority) { _updatables.Add({std::move(object), priority}); }
    void Add(std::shared_ptr<IFixedUpdatable> object, int priority) {
        _fixedUpdatables.Add({std::move(object), priority});
    }
    void Add(std::shared_ptr<ILateUpdatable> object, int priority) {
        _lateUpdatables.Add({std::move(object), priority});
    }

    void Update();
    void FixedUpdate();
    void LateUpdate();
    void Clear();

    bool IsPaused = false;

private:
    struct UpdatableInfo {
        std::shared_ptr<IUpdatable> Updatable;
        int Priority;
    };
    struct FixedUpdatableInfo {
        std::shared_ptr<IFixedUpdatable> FixedUpdatable;
        int Priority;
    };
    struct LateUpdatableInfo {
        std::shared_ptr<ILateUpdatable> LateUpdatable;
        int Priority;
    };

    PhaseList<UpdatableInfo> _updatables;
    PhaseList<FixedUpdatableInfo> _fixedUpdatables;
    PhaseList<LateUpdatableInfo> _lateUpdatables;
};

class DisposableManager final : public engine::Tracked, public std::enable_shared_from_this<DisposableManager> {
public:
    void Add(std::shared_ptr<IDestroyable> object, int priority = 0) {
        _destroyables.Add({std::move(object), priority});
    }
    void Add(std::shared_ptr<ILateDestroyable> object, int priority = 0) {
        _lateDestroyables.Add({std::move(object), priority});
    }

    void Dispose();
    void LateDispose();
    void Clear();

private:
    struct DestroyableInfo {
        std::shared_ptr<IDestroyable> Destroyable;
        int Priority;
    };
    struct LateDestroyableInfo {
        std::shared_ptr<ILateDestroyable> Destroyable;
        int Priority;
    };

    PhaseList<DestroyableInfo> _destroyables;
    PhaseList<LateDestroyableInfo> _lateDestroyables;
};

/// A share in a manager that an injector has handed over; none for none.
template <class Manager>
std::shared_ptr<Manager> ShareOf(Manager* manager) {
    return manager ? manager->shared_from_this() : nullptr;
}

}  // namespace Tarnvel
