#pragma once

#include "tarnvel/injection/injectable.h"
#include "tarnvel/states/i_fsm.h"

namespace Tarnvel {

/// The presentation of a state, which creates and injects it. The state machine does not wait for its transitions.
class AppStateScreen : public engine::Tracked, public Injectable {
public:
    virtual void Enter() { TransitionType = Tarnvel::TransitionType::TransitionIn; }
    virtual void Exit() { TransitionType = Tarnvel::TransitionType::TransitionOut; }
    virtual void Destroy() {}

    engine::Delegate<> TransitionInFinished;
    engine::Delegate<> TransitionOutFinished;

protected:
    AppStateScreen() = default;

    void InvokeTransitionInFinished() { Finish(TransitionInFinished); }
    void InvokeTransitionOutFinished() { Finish(TransitionOutFinished); }

    Tarnvel::TransitionType TransitionType = Tarnvel::TransitionType::None;

private:
    void Finish(const engine::Delegate<>& callback) {
        TransitionType = Tarnvel::TransitionType::None;
        callback();
    }
};

/// The screen that the sub-states of an FsmState share.
class FsmStateScreen : public AppStateScreen {
public:
    virtual void SubstateIn(IAppState& /*state*/) {}
    virtual void SubstateOut(IAppState& /*state*/) {}
};

}  // namespace Tarnvel
