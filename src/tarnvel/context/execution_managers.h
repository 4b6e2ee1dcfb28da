#pragma once

#include "engine/core/ref.h"
#include "tarnvel/context/lifecycle.h"
#include "tarnvel/context/phase_list.h"

namespace Tarnvel {

// A context's injector fills these three and its kernel runs them. The two share them.

class InitializableManager final : public engine::Tracked, public std::enable_shared_from_this<InitializableManager> {
public:
    void Add(std::shared_ptr<IAwakable> object, int priority = 0) { _awakables.Add(std::move(object), priority); }
    void Add(std::shared_ptr<IStartable> object, int priority = 0) { _startables.Add(std::move(object), priority); }

    void AwakeInitialize();
    void StartInitialize();
    void Clear();

private:
    PhaseList<IAwakable> _awakables;
    PhaseList<IStartable> _startables;
};

class TickableManager final : public engine::Tracked, public std::enable_shared_from_this<TickableManager> {
public:
    void Add(std::shared_ptr<IUpdatable> object, int priority) { _updatables.Add(std::move(object), priority); }
    void Add(std::shared_ptr<IFixedUpdatable> object, int priority) {
        _fixedUpdatables.Add(std::move(object), priority);
    }
    void Add(std::shared_ptr<ILateUpdatable> object, int priority) { _lateUpdatables.Add(std::move(object), priority); }

    void Update();
    void FixedUpdate();
    void LateUpdate();
    void Clear();

    bool IsPaused = false;

private:
    PhaseList<IUpdatable> _updatables;
    PhaseList<IFixedUpdatable> _fixedUpdatables;
    PhaseList<ILateUpdatable> _lateUpdatables;
};

class DisposableManager final : public engine::Tracked, public std::enable_shared_from_this<DisposableManager> {
public:
    void Add(std::shared_ptr<IDestroyable> object, int priority = 0) { _destroyables.Add(std::move(object), priority); }
    void Add(std::shared_ptr<ILateDestroyable> object, int priority = 0) {
        _lateDestroyables.Add(std::move(object), priority);
    }

    void Dispose();
    void LateDispose();
    void Clear();

private:
    PhaseList<IDestroyable> _destroyables;
    PhaseList<ILateDestroyable> _lateDestroyables;
};

/// The managers of one context; each is empty until it has been handed over.
struct ExecutionManagers {
    void Share(TickableManager* tickables, InitializableManager* initializables, DisposableManager* disposables);

    std::shared_ptr<TickableManager> tickable;
    std::shared_ptr<InitializableManager> initializable;
    std::shared_ptr<DisposableManager> disposable;
};

}  // namespace Tarnvel
