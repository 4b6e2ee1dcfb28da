#pragma once

#include "tarnvel/ui/lists/list_base_mediator.h"
#include "tarnvel/ui/popups/popup_mediator.h"
#include "tarnvel/ui/tabs/tab_mediator.h"

namespace Tarnvel {

/// All of ListContainerMediator that does not depend on its types.
class ListContainerCore : public ListCore {
protected:
    void ShowEntries() override;
    /// The row at that position, shown, or a new one if there is none yet. None for a negative index.
    IListRow* GetMediator(int index);
};

/// A list with a row for each entry, placed by the layout group of the view's ContentsParent. Spare rows are hidden
/// and kept.
template <class TView, class TMediator, class TData>
class ListContainerMediator : public ListBaseMediator<TView, TMediator, TData, ListContainerCore> {
protected:
    TMediator* GetMediator(int index) { return dynamic_cast<TMediator*>(ListContainerCore::GetMediator(index)); }
};

template <class TView, class TMediator, class TData>
class ListContainerPopupMediator : public AsPopup<ListContainerMediator<TView, TMediator, TData>> {
protected:
    ListContainerPopupMediator() = default;
};

/// Unlike other tab contents, it is inactive while it is hidden.
template <std::derived_from<ITabView> TView, class TMediator, class TData>
class ListContainerTabMediator : public ListContainerMediator<TView, TMediator, TData>, public TabContent {};

}  // namespace Tarnvel
