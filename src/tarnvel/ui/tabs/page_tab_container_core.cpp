/*
 * Splits one list of tab templates into equal pages that take turns behind the same toggles. Init
 * works out the tabs per page first, because the base class asks the overrides here for templates
 * and slots while it sets up. A change of page swaps CreatedContent for that page's list, so the
 * base code goes on working with plain tab indices.
 */
#include "tarnvel/ui/tabs/page_tab_container_core.h"

#include "tarnvel/ui/tabs/tab_container_init_data.h"

namespace Tarnvel {

void PageTabContainerCore::SetInitData(const std::shared_ptr<ViewInitData>& data) {
    if (const auto* start = dynamic_cast<const IPageTabContainerInitData*>(data.get())) _pageIndex = start->PageIndex();
    TabContainerCore::SetInitData(data);
}

void PageTabContainerCore::Init() {
    const PageTabContainerView& container = *ViewAs<PageTabContainerView>();
    const int pages = container.NumPages;
    // Rounds down: 7 templates on 2 pages give 3 tabs each, and the seventh is not shown. Without
    // pages there are 0 tabs, which the base Init reports as an error.
    _tabsCount = pages > 0 ? static_cast<int>(container.TabsContentPrefabs.size()) / pages : 0;
    _pageIndex = std::clamp(_pageIndex, 0, std::max(pages, 1) - 1);
    TabContainerCore::Init();
    if (CreatedContent->empty()) return;

    _omitTabSwitch = true;  // the start tab is on show already
    OnPageSwitch(_pageIndex, true);
    _omitTabSwitch = false;
}

void PageTabContainerCore::SetPageIndex(int pageIndex) {
    if (CreatedContent->empty() || pageIndex < 0 || pageIndex >= ViewAs<PageTabContainerView>()->NumPages) return;
    // Off first, while CreatedContent still belongs to the old page.
    OnPageSwitch(_pageIndex, false);
    OnPageSwitch(pageIndex, true);
}

void PageTabContainerCore::OnPageSwitch(int pageIndex, bool value) {
    if (value) {
        // Set before InitContent, which picks templates and slots by _pageIndex.
        _pageIndex = pageIndex;
        InitContent();
    }
    if (!_omitTabSwitch) OnTabSwitch(TabIndex(), value, true);
    for (const auto& component : Components()) {
        if (auto* paged = dynamic_cast<IPageTabContainerComponent*>(component.get())) {
            paged->OnPageSwitch(pageIndex, value);
        }
    }
}

void PageTabContainerCore::SetPageActive(int pageIndex, bool value) {
    if (pageIndex < 0 || pageIndex >= std::ssize(CreatedPageContent)) return;
    for (const auto& content : *CreatedPageContent[pageIndex]) {
        if (content) content->SetActive(value);
    }
}

void PageTabContainerCore::DestroyContent() {
    for (const Contents& page : std::exchange(CreatedPageContent, {})) {
        for (const auto& content : *page) {
            if (content) content->Destroy();
        }
    }
}

std::shared_ptr<engine::ObjectTemplate> PageTabContainerCore::GetTabContentPrefab(int tabIndex) const {
    if (tabIndex < 0 || tabIndex >= _tabsCount) return nullptr;
    // With 3 tabs a page, tab 1 of page 2 is template 1 + 3 * 2 = 7.
    return TabContainerCore::GetTabContentPrefab(tabIndex + _tabsCount * _pageIndex);
}

TabContainerCore::Contents PageTabContainerCore::GetCreatedContentArray() {
    // Going from page 0 straight to page 3 adds lists for pages 1 to 3. The returned list is
    // shared, so contents that the base writes to CreatedContent stay with their page.
    while (std::ssize(CreatedPageContent) <= _pageIndex) {
        CreatedPageContent.push_back(TabContainerCore::GetCreatedContentArray());
    }
    return CreatedPageContent[_pageIndex];
}

}  // namespace Tarnvel
