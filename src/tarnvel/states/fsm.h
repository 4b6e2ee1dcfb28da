#pragma once

#include <vector>

#include "tarnvel/injection/i_injector.h"
#include "tarnvel/states/i_fsm.h"

namespace Tarnvel {

/// The application state machine. A state that it drops is freed at the start of the next frame, since the switch
/// usually comes from that state's own code.
class Fsm : public engine::Tracked, public Injectable, public IFsm, public IDestroyable {
public:
    IAppState* CurrentState() const final { return _currentState.get(); }
    TransitionType CurrentTransition() const final { return _currentTransition; }
    void SwitchState(std::shared_ptr<IAppState> newState) override;
    void Destroy() override;
    void OnDestroy() final { Destroy(); }

    // For the current state alone.
    void SetTransitionInFinished();
    void SetTransitionOutFinished();

protected:
    virtual void StartState(std::shared_ptr<IAppState> state);

    Injected<IInjector> Injector{this};

private:
    void CloseCurrentState();

    std::vector<std::shared_ptr<IAppState>> _nextStates;
    std::shared_ptr<IAppState> _currentState;
    TransitionType _currentTransition = TransitionType::None;
    /// A switch asked for inside a state's Init queues, like one during its transition in.
    bool initialisingState = false;
};

}  // namespace Tarnvel
