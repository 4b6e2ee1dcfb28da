#pragma once

#include "engine/core/event_slot.h"

namespace Tarnvel {

/// Raised with the index of the newly selected item.
using ItemSelectedEvent = engine::EventSlot<int>;

}  // namespace Tarnvel
