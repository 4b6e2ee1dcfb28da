#include "tarnvel/states/fsm.h"

#include "engine/core/runtime.h"
#include "engine/core/task_scheduler.h"

namespace Tarnvel {

void Fsm::SwitchState(std::shared_ptr<IAppState> newState) {
    Injector->InjectInto(*newState);
    const bool busy = _currentTransition != TransitionType::None || initialisingState;
    if (!busy && !_currentState) return StartState(std::move(newState));
    _nextStates.push_back(std::move(newState));
    if (!busy) CloseCurrentState();
}

void Fsm::Destroy() {
    _nextStates.clear();
    CloseCurrentState();
}

// The copy keeps the state alive through an Init that ends the machine.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Fsm::StartState(std::shared_ptr<IAppState> state) {
    _currentState = state;
    initialisingState = true;
    try {
        state->Init(*this);
    } catch (...) {
        initialisingState = false;  // or every later switch would queue for good
        throw;
    }
    initialisingState = false;
    if (_currentState != state) return;  // its Init destroyed the machine
    _currentTransition = TransitionType::TransitionIn;
    state->TransitionIn();
}

void Fsm::CloseCurrentState() {
    _currentTransition = TransitionType::TransitionOut;
    if (_currentState) _currentState->TransitionOut();
}

void Fsm::SetTransitionInFinished() {
    _currentTransition = TransitionType::None;
    if (!_nextStates.empty()) CloseCurrentState();
}

void Fsm::SetTransitionOutFinished() {
    if (_currentState) {
        engine::The<engine::TaskScheduler>().Post([keptUntilThen = _currentState] {});
        _currentState->Destroy();
    }
    _currentState = nullptr;
    _currentTransition = TransitionType::None;
    if (_nextStates.empty()) return;
    std::shared_ptr<IAppState> next = std::move(_nextStates.front());
    _nextStates.erase(_nextStates.begin());
    StartState(std::move(next));
}

}  // namespace Tarnvel
