#pragma once

#include "engine/scene/scene_component.h"
#include "tarnvel/context/execution_managers.h"
#include "tarnvel/injection/injectable.h"

namespace Tarnvel {

/// Runs a context's execution managers from the engine's hooks. The awake and start phases come one frame after its
/// own first frame.
class ComponentKernel : public engine::SceneComponent, public Injectable {
public:
    void Constructor(TickableManager* tickableManager, InitializableManager* initializableManager,
                     DisposableManager* disposableManager);

protected:
    virtual void AwakeInitialize();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    engine::FrameRoutine InitializeNextFrame();

    InjectedMethod constructor{this, &ComponentKernel::Constructor, kInjectLocal};
    std::shared_ptr<TickableManager> _tickableManager;
    std::shared_ptr<InitializableManager> _initializableManager;
    std::shared_ptr<DisposableManager> _disposablesManager;
    bool _hasAwaked = false;
    bool _hasInitialized = false;
    bool _isDestroyed = false;
};

class ProjectKernel final : public ComponentKernel {};
class SceneKernel final : public ComponentKernel {};

}  // namespace Tarnvel
