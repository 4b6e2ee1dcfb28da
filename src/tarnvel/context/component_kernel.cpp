#include "tarnvel/context/component_kernel.h"

namespace Tarnvel {

void ComponentKernel::Constructor(TickableManager* tickableManager, InitializableManager* initializableManager,
                                  DisposableManager* disposableManager) {
    _tickableManager = ShareOf(tickableManager);
    _initializableManager = ShareOf(initializableManager);
    _disposablesManager = ShareOf(disposableManager);
}

void ComponentKernel::AwakeInitialize() {
    if (_initializableManager && !std::exchange(_hasAwaked, true)) _initializableManager->AwakeInitialize();
}

void ComponentKernel::OnFirstFrame() {
    StartRoutine(InitializeNextFrame());
}

engine::FrameRoutine ComponentKernel::InitializeNextFrame() {
    co_await engine::NextFrame();
    AwakeInitialize();
    if (_initializableManager && !std::exchange(_hasInitialized, true)) _initializableManager->StartInitialize();
}

void ComponentKernel::OnFrame() {
    if (_tickableManager) _tickableManager->Update();
}

void ComponentKernel::OnStep() {
    if (_tickableManager) _tickableManager->FixedUpdate();
}

void ComponentKernel::OnAfterFrame() {
    if (_tickableManager) _tickableManager->LateUpdate();
}

void ComponentKernel::OnDestroy() {
    if (!_disposablesManager || std::exchange(_isDestroyed, true)) return;
    _disposablesManager->Dispose();
    _disposablesManager->LateDispose();
}

}  // namespace Tarnvel
