#pragma once

#include "engine/core/event_slot.h"
#include "tarnvel/context/singleton_component.h"
#include "tarnvel/events/i_event_dispatcher.h"
#include "tarnvel/injection/injectable.h"

struct ApplicationFocusedEvent final : Tarnvel::AbstractEvent {
    explicit ApplicationFocusedEvent(bool focused) : Focused(focused) {}
    bool Focused;
};

struct ApplicationPausedEvent final : Tarnvel::AbstractEvent {
    explicit ApplicationPausedEvent(bool paused) : Paused(paused) {}
    bool Paused;
};

namespace Tarnvel {

class IAppMonitor {
public:
    virtual ~IAppMonitor() = default;
    virtual bool AppPaused() const = 0;
    virtual bool AppFocused() const = 0;
};

/// Relays the application's focus and pause: first on the dispatcher that it was given last, if that still lives,
/// and then through its own two slots. Losing the focus counts as a pause.
class AppMonitor final : public SingletonComponent<AppMonitor>, public Injectable, public IAppMonitor {
public:
    bool AppPaused() const override { return _IsPaused; }
    bool AppFocused() const override { return _IsFocused; }

    engine::EventSlot<bool> OnApplicationFocused;
    engine::EventSlot<bool> OnApplicationPaused;

private:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;

    Injected<IEventDispatcher> _eventDispatcher{this};
    // The framework's published member names.
    bool _IsPaused = false;  // NOLINT(bugprone-reserved-identifier)
    bool _IsFocused = true;  // NOLINT(bugprone-reserved-identifier)
};

}  // namespace Tarnvel
