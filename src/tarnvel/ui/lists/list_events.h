#pragma once

#include "tarnvel/events/abstract_event.h"

namespace Tarnvel {

/// Base of the events on a list's own bus.
struct ListItemEvent : AbstractEvent {
    explicit ListItemEvent(int itemIndex) : ItemIndex(itemIndex) {}
    /// The index of the entry.
    int ItemIndex;
};

/// From a row to its list.
struct ListItemClickedInternalEvent final : ListItemEvent {
    using ListItemEvent::ListItemEvent;
};

/// For every click, ahead of the two below.
struct ListItemClickedEvent final : ListItemEvent {
    using ListItemEvent::ListItemEvent;
};

/// A click on the entry selected it.
struct ListItemSelectedEvent final : ListItemEvent {
    using ListItemEvent::ListItemEvent;
};

/// A click on the entry unselected it. There is none when a single selection moves on to another entry.
struct ListItemUnselectedEvent final : ListItemEvent {
    using ListItemEvent::ListItemEvent;
};

}  // namespace Tarnvel
