#pragma once

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"
#include "tarnvel/states/app_state.h"

namespace Tarnvel {

/// A state of an FsmState<T>, whose screen it shares.
template <class T>
class SubState : public AppState<T> {
public:
    void TransitionIn() override {
        this->Screen->SubstateIn(*this);
        AppState<T>::TransitionIn();
    }

    void TransitionOut() override {
        this->Screen->SubstateOut(*this);
        AppState<T>::TransitionOut();
    }
};

/// A state that is itself a machine of SubState<T>. T is an FsmStateScreen.
template <class T>
class FsmState : public Fsm, public IAppState {
public:
    /// It always makes its own.
    void SetScreen(const std::shared_ptr<AppStateScreen>& /*screen*/) final {}

    void Init(Fsm& fsm) final {
        Screen = std::make_shared<T>();
        Injector->InjectInto(*Screen);
        state->SetScreen(Screen);
        state->Init(*this);
        ParentFsm = &fsm;
    }

    void TransitionIn() override {
        Screen->Enter();
        TransitionInFinished();
    }

    void TransitionOut() override {
        Screen->Exit();
        TransitionOutFinished();
    }

    void Destroy() override { Fsm::Destroy(); }

protected:
    void StartState(std::shared_ptr<IAppState> subState) override {
        if (!dynamic_cast<SubState<T>*>(subState.get())) {
            engine::LogSink::Warning(R"(<color="aqua">{} : Substate not valid. Given state has to be {}</color>)",
                                     engine::FullTypeName(typeid(*this)), engine::FullTypeName<SubState<T>>());
        }
        subState->SetScreen(Screen);
        Fsm::StartState(std::move(subState));
    }

    virtual void TransitionInFinished() { ParentFsm->SetTransitionInFinished(); }
    virtual void TransitionOutFinished() {
        UnregisterEventHandlers();
        ParentFsm->SetTransitionOutFinished();
    }
    /// For a subclass to call; Init does not.
    virtual void RegisterEventHandlers() {}
    virtual void UnregisterEventHandlers() {}

    engine::Ref<Fsm> ParentFsm;
    std::shared_ptr<T> Screen;
    std::unique_ptr<IAppState> state = std::make_unique<AppState<T>>();
};

}  // namespace Tarnvel
