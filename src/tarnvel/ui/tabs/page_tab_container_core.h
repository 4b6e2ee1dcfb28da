#pragma once

#include "tarnvel/ui/tabs/tab_container_core.h"

namespace Tarnvel {

/// All of PageTabContainerMediator<T> that does not depend on T. The pages have equally many tabs, share the toggles,
/// and each keep their own contents. A tab index counts within the current page.
class PageTabContainerCore : public TabContainerCore, public IPageTabContainerMediator {
public:
    void SetInitData(const std::shared_ptr<ViewInitData>& data) override;
    int GetTabsCount() const override { return _tabsCount; }
    void SetPageActive(int pageIndex, bool value) override;

    int PageIndex() const { return _pageIndex; }
    /// Shows the current tab of that page. Ignored before the view is bound, and for an index out of range.
    void SetPageIndex(int pageIndex);
    virtual void NextPage() { SetPageIndex(_pageIndex + 1); }
    virtual void PreviousPage() { SetPageIndex(_pageIndex - 1); }

protected:
    PageTabContainerCore() = default;

    void Init() override;
    void DestroyContent() override;
    std::shared_ptr<engine::ObjectTemplate> GetTabContentPrefab(int tabIndex) const override;
    Contents GetCreatedContentArray() override;
    virtual void OnPageSwitch(int pageIndex, bool value);

    /// By page, as far as the furthest that has been shown.
    std::vector<Contents> CreatedPageContent;

private:
    int _tabsCount = 0;
    int _pageIndex = 0;
    bool _omitTabSwitch = false;
};

}  // namespace Tarnvel
