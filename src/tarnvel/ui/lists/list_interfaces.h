#pragma once

#include <optional>

#include "tarnvel/events/i_event_dispatcher.h"
#include "tarnvel/ui/i_mediator.h"
#include "tarnvel/ui/shared_list.h"

namespace Tarnvel {

/// Marks the type of a list's entries.
struct IListItemDataProvider {};

/// A row, whatever the type of its entry.
class IListRow : public virtual IMediator {
public:
    virtual void SetIndex(int index) = 0;
    virtual void SetSelected(bool selected) = 0;
    /// Where it reports its clicks.
    virtual void SetEventBus(IEventDispatcher* bus) = 0;
};

template <std::derived_from<IListItemDataProvider> T>
class IListItemMediator : public virtual IListRow {
public:
    virtual void SetData(const std::shared_ptr<T>& dataProvider, int index) = 0;
};

/// A list, whatever the type of its entries. An index that has no entry is ignored, and only clicks raise events.
class IListMediator : public virtual IMediator {
public:
    /// The list's own bus, for the events of list_events.h.
    virtual IEventDispatcher& EventBus() = 0;
    virtual void SelectItemAt(int index) = 0;
    virtual void UnselectItemAt(int index) = 0;
    /// The one that was selected earliest.
    virtual std::optional<int> GetSelectedIndex() const = 0;
    virtual void UnselectAll() = 0;
    /// Takes the entry out of the very list that SetData was given.
    virtual void RemoveItemAt(int index) = 0;
};

template <std::derived_from<IListItemDataProvider> TData>
class IListContainerMediator : public virtual IListMediator {
public:
    using Entry = std::shared_ptr<TData>;

    /// Shows these entries, none of them selected.
    virtual void SetData(SharedList<Entry> dataProviders) = 0;
    /// The one that was selected earliest, if any.
    virtual Entry GetSelectedItem() const = 0;
    /// In the order in which they were selected.
    virtual std::vector<Entry> GetSelectedItems() const = 0;
    /// The position of that same object, or -1.
    virtual int FindItemIndex(const Entry& data) const = 0;
    /// None for an index out of range.
    virtual Entry GetDataproviderAt(int index) const = 0;
};

}  // namespace Tarnvel
