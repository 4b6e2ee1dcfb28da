#pragma once

#include "engine/core/ref.h"

namespace Tarnvel {

/// Base of every dispatcher event. An event is identified by its class.
class AbstractEvent : public engine::Tracked {
protected:
    AbstractEvent() = default;
};

}  // namespace Tarnvel
