#pragma once

#include "tarnvel/events/actor.h"

namespace Tarnvel {

struct ICommand {
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

/// Made, injected and executed once for each dispatch of the event that it is mapped to. To read that event,
/// declare `Injected<TheEvent> _event{this};`, which holds until Execute returns.
class Command : public Actor, public ICommand {};

}  // namespace Tarnvel
