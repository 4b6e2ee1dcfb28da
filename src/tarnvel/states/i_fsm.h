#pragma once

#include <memory>

namespace Tarnvel {

class AppStateScreen;
class Fsm;

enum class TransitionType { None, TransitionIn, TransitionOut };

/// A state is used once. It reports the end of each transition to its machine.
class IAppState {
public:
    virtual ~IAppState() = default;

    virtual void TransitionIn() = 0;
    virtual void TransitionOut() = 0;
    /// Gives it a ready-made screen, before Init.
    virtual void SetScreen(const std::shared_ptr<AppStateScreen>& screen) = 0;
    virtual void Init(Fsm& fsm) = 0;
    virtual void Destroy() = 0;
};

class IFsm {
public:
    virtual ~IFsm() = default;

    /// None when no state runs.
    virtual IAppState* CurrentState() const = 0;
    virtual TransitionType CurrentTransition() const = 0;
    /// Injects the state and starts it once the current one has gone. Switches asked for during a transition queue.
    virtual void SwitchState(std::shared_ptr<IAppState> newState) = 0;
    /// Drops the queue and closes the current state.
    virtual void Destroy() = 0;
};

}  // namespace Tarnvel
