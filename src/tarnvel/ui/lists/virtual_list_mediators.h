#pragma once

#include "tarnvel/ui/lists/list_base_mediator.h"
#include "tarnvel/ui/popups/popup_mediator.h"
#include "tarnvel/ui/tabs/tab_mediator.h"

namespace Tarnvel {

/// All of VirtualListMediator that does not depend on its types.
class VirtualListCore : public ListCore {
public:
    void UnselectAll() override;

protected:
    void Init() override;
    /// None for an entry outside the window.
    IListRow* GetMediatorAt(int index) const override;
    /// An override calls this one, which makes room for the selected rows.
    void SelectionUpdated(int index) override;
    bool CanShowEntries() const override { return ListCore::CanShowEntries() && scroller; }
    void ShowEntries() override;

private:
    void ItemIndexChangedHandler(int increment);

    engine::Ref<VirtualListScroller> scroller;
    VirtualizedListMapper _mapper;  // in step with the scroller's
};

/// A list of any length with just enough rows to fill its scroll view, as high as that is when the list is made. A row
/// that leaves at one end comes back at the other with another entry. The view needs its ListScroller.
template <class TView, class TMediator, class TData>
class VirtualListMediator : public ListBaseMediator<TView, TMediator, TData, VirtualListCore> {
public:
    /// Like SetData, it clears the selection and goes back to the top.
    void RemoveItemAt(int index) override {
        if (!this->HasEntry(index)) return;
        this->EraseEntry(index);
        this->SetData(this->DataProviders);
    }
};

template <class TView, class TMediator, class TData>
class VirtualListPopupMediator : public AsPopup<VirtualListMediator<TView, TMediator, TData>> {
protected:
    VirtualListPopupMediator() = default;
};

/// Its components run on while it is hidden.
template <std::derived_from<ITabView> TView, class TMediator, class TData>
class VirtualListTabMediator : public VirtualListMediator<TView, TMediator, TData>, public TabContent {
protected:
    void Init() override {
        this->EnableHidingByCanvas(true);
        VirtualListMediator<TView, TMediator, TData>::Init();
    }
};

}  // namespace Tarnvel
