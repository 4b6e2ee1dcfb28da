#include "tarnvel/context/component_kernel.h"

namespace Tarnvel {

void ComponentKernel::Constructor(TickableManager* tickableManager, InitializableManager* initializableManager,
                                  DisposableManager* disposableManager) {
    _managers.Share(tickableManager, initializableManager, disposableManager);
}

void ComponentKernel::AwakeInitialize() {
    if (_managers.initializable && !std::exchange(_hasAwaked, true)) _managers.initializable->AwakeInitialize();
}

void ComponentKernel::OnFirstFrame() {
    StartRoutine(InitializeNextFrame());
}

engine::FrameRoutine ComponentKernel::InitializeNextFrame() {
    co_await engine::NextFrame();
    AwakeInitialize();
    if (_managers.initializable && !std::exchange(_hasInitialized, true)) _managers.initializable->StartInitialize();
}

void ComponentKernel::OnFrame() {
    if (_managers.tickable) _managers.tickable->Update();
}

void ComponentKernel::OnStep() {
    if (_managers.tickable) _managers.tickable->FixedUpdate();
}

void ComponentKernel::OnAfterFrame() {
    if (_managers.tickable) _managers.tickable->LateUpdate();
}

void ComponentKernel::OnDestroy() {
    if (!_managers.disposable || std::exchange(_isDestroyed, true)) return;
    _managers.disposable->Dispose();
    _managers.disposable->LateDispose();
}

}  // namespace Tarnvel
