#pragma once

#include "tarnvel/ui/popups/popup_mediator.h"
#include "tarnvel/ui/tabs/page_tab_container_core.h"
#include "tarnvel/ui/tabs/tab_container_init_data.h"

namespace Tarnvel {

/// Switches between content panels with a row of toggles. A subclass says how a content is made:
///
///     std::shared_ptr<ITabMediator> GetMediatorForContent(const std::shared_ptr<ObjectTemplate>& prefab, int) override
///     {
///         return UIManager->CreateUIMediator<TabMediator<TabView>>(prefab, View->ContentsParent);
///     }
template <std::derived_from<TabContainerView> T>
class TabContainerMediator : public Mediator<T, TabContainerCore> {};

template <std::derived_from<TabContainerView> T>
class TabContainerPopUpMediator : public AsPopup<TabContainerMediator<T>> {};

/// A tab container whose templates are split into pages.
template <std::derived_from<PageTabContainerView> T>
class PageTabContainerMediator : public Mediator<T, PageTabContainerCore> {};

template <std::derived_from<PageTabContainerView> T>
class PageTabContainerPopUpMediator : public AsPopup<PageTabContainerMediator<T>> {
public:
    /// Going back from the first page closes it.
    void PreviousPage() override {
        if (this->PageIndex() == 0) return this->Close();
        PageTabContainerMediator<T>::PreviousPage();
    }
};

}  // namespace Tarnvel
