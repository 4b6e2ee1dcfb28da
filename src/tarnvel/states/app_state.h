#pragma once

#include "tarnvel/events/i_event_dispatcher.h"
#include "tarnvel/states/app_state_screen.h"
#include "tarnvel/states/fsm.h"

namespace Tarnvel {

void LogWrongScreen(const IAppState& state, const AppStateScreen& given, const std::type_info& wanted);

/// A state with a screen, whose transitions finish at once. An override calls the base first.
template <class TScreen>
class AppState : public engine::Tracked, public Injectable, public IAppState {
public:
    void SetScreen(const std::shared_ptr<AppStateScreen>& screen) final {
        if (auto fitting = std::dynamic_pointer_cast<TScreen>(screen)) {
            Screen = std::move(fitting);
        } else if (screen) {
            LogWrongScreen(*this, *screen, typeid(TScreen));
        }
    }

    void Init(Tarnvel::Fsm& fsm) override {
        if (!Screen) {
            Screen = std::make_shared<TScreen>();
            Injector->InjectInto(*Screen);
        }
        Fsm = &fsm;
        RegisterEventHandlers();
    }

    void TransitionIn() override {
        Screen->Enter();
        TransitionInFinished();
    }

    void TransitionOut() override {
        Screen->Exit();
        TransitionOutFinished();
    }

    void Destroy() override {
        IsDestroyed = true;
        if (Screen) Screen->Destroy();
        UnregisterEventHandlers();
    }

protected:
    virtual void TransitionInFinished() { Fsm->SetTransitionInFinished(); }
    virtual void TransitionOutFinished() {
        UnregisterEventHandlers();
        Fsm->SetTransitionOutFinished();
    }
    virtual void RegisterEventHandlers() {}
    /// Runs twice when the machine closes the state.
    virtual void UnregisterEventHandlers() {}

    Injected<IEventDispatcher> EventDispatcher{this};
    Injected<IInjector> Injector{this};
    engine::Ref<Tarnvel::Fsm> Fsm;
    std::shared_ptr<TScreen> Screen;
    bool IsDestroyed = false;
};

}  // namespace Tarnvel
