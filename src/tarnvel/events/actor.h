#pragma once

#include "tarnvel/events/i_event_dispatcher.h"
#include "tarnvel/injection/injectable.h"

namespace Tarnvel {

/// Base of a plain injected object that sends events.
class Actor : public engine::Tracked, public Injectable {
protected:
    template <class Base = void, class Event>
    void DispatchEvent(Event e) {
        _eventDispatcher->DispatchEvent<Base>(std::move(e));
    }

    Injected<IEventDispatcher> _eventDispatcher{this};
};

}  // namespace Tarnvel
