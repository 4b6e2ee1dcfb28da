#pragma once

#include "tarnvel/context/singleton_component.h"
#include "tarnvel/routines/action_updater.h"

namespace Tarnvel {

/// Runs actions after every frame, in every frame or in every physics step (see ActionUpdater).
class IUpdater {
public:
    using Action = ActionUpdater::Action;

    virtual ~IUpdater() = default;

    void EveryLateFrame(Action action) { EveryLateNthFrame(1, std::move(action)); }
    virtual void EveryLateNthFrame(int n, Action action) = 0;
    virtual void RemoveLateFrameAction(Action action) = 0;

    void EveryUpdateFrame(Action action) { EveryUpdateNthFrame(1, std::move(action)); }
    virtual void EveryUpdateNthFrame(int n, Action action) = 0;
    virtual void RemoveUpdateFrameAction(Action action) = 0;

    void EveryFixedStep(Action action) { EveryFixedNthStep(1, std::move(action)); }
    virtual void EveryFixedNthStep(int n, Action action) = 0;
    virtual void RemoveFixedStepAction(Action action) = 0;

    virtual void Reset() = 0;
};

class Updater final : public SingletonComponent<Updater>, public IUpdater {
public:
    void EveryLateNthFrame(int n, Action action) override { _frameLateUpdater.EveryNthFrame(n, std::move(action)); }
    void RemoveLateFrameAction(Action action) override { _frameLateUpdater.RemoveFrameAction(std::move(action)); }
    void EveryUpdateNthFrame(int n, Action action) override { _frameUpdater.EveryNthFrame(n, std::move(action)); }
    void RemoveUpdateFrameAction(Action action) override { _frameUpdater.RemoveFrameAction(std::move(action)); }
    void EveryFixedNthStep(int n, Action action) override { _fixedUpdater.EveryNthFrame(n, std::move(action)); }
    void RemoveFixedStepAction(Action action) override { _fixedUpdater.RemoveFrameAction(std::move(action)); }

    void Reset() override {
        _frameLateUpdater.Reset();
        _frameUpdater.Reset();
        _fixedUpdater.Reset();
    }

private:
    void OnFrame() override { _frameUpdater.Update(); }
    void OnAfterFrame() override { _frameLateUpdater.Update(); }
    void OnStep() override { _fixedUpdater.Update(); }
    void OnDestroy() override {
        SingletonComponent::OnDestroy();
        Reset();
    }

    ActionUpdater _frameLateUpdater;
    ActionUpdater _frameUpdater;
    ActionUpdater _fixedUpdater;
};

}  // namespace Tarnvel
