#include "tarnvel/context/execution_managers.h"

namespace Tarnvel {

void InitializableManager::AwakeInitialize() {
    _awakables.Run(&IAwakable::Awake);
}

void InitializableManager::StartInitialize() {
    _startables.Run(&IStartable::Start);
}

void InitializableManager::Clear() {
    _awakables.Clear();
    _startables.Clear();
}

void TickableManager::Update() {
    if (!IsPaused) _updatables.Run(&IUpdatable::Update);
}

void TickableManager::FixedUpdate() {
    if (!IsPaused) _fixedUpdatables.Run(&IFixedUpdatable::FixedUpdate);
}

void TickableManager::LateUpdate() {
    if (!IsPaused) _lateUpdatables.Run(&ILateUpdatable::LateUpdate);
}

void TickableManager::Clear() {
    _updatables.Clear();
    _fixedUpdatables.Clear();
    _lateUpdatables.Clear();
}

void DisposableManager::Dispose() {
    _destroyables.Run(&IDestroyable::OnDestroy);
}

void DisposableManager::LateDispose() {
    _lateDestroyables.Run(&ILateDestroyable::OnLateDestroy);
}

void DisposableManager::Clear() {
    _destroyables.Clear();
    _lateDestroyables.Clear();
}

}  // namespace Tarnvel
