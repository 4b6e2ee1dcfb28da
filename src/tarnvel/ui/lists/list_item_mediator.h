#pragma once

#include "tarnvel/ui/lists/list_interfaces.h"
#include "tarnvel/ui/lists/list_views.h"
#include "tarnvel/ui/mediator.h"

namespace Tarnvel {

/// All of ListItemMediator that does not depend on its types.
class ListItemCore : public MediatorBase, public virtual IListRow {
public:
    void SetIndex(int index) final { Index = index; }
    void SetSelected(bool selected) override { IsSelected = selected; }
    void SetEventBus(IEventDispatcher* bus) final { EventBus = bus; }
    /// Whether it reacts to clicks.
    virtual void SetEnabled(bool enabled);

protected:
    ListItemCore() = default;

    void Init() override;
    /// Reports a click to the list.
    void Select();

    engine::Ref<IEventDispatcher> EventBus;
    bool IsSelected = false;
    bool IsEnabled = true;
    /// That of its entry.
    int Index = 0;
};

/// Base of a list's rows. A row is used for one entry after another: a subclass overrides SetData and SetSelected to
/// show each, and calls the base's first.
template <std::derived_from<ListItemView> TView, class TData>
class ListItemMediator : public Mediator<TView, ListItemCore>, public IListItemMediator<TData> {
public:
    void SetData(const std::shared_ptr<TData>& dataProvider, int index) override {
        DataProvider = dataProvider;
        this->Index = index;
    }

protected:
    ListItemMediator() = default;

    std::shared_ptr<TData> DataProvider;
};

}  // namespace Tarnvel
