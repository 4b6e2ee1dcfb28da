#pragma once

#include "tarnvel/ui/i_mediator.h"

namespace Tarnvel {

/// The tab to start on, which is clamped into range.
class ITabContainerInitData : public virtual ViewInitData {
public:
    virtual int TabIndex() const = 0;
};

/// The page to start on as well, likewise clamped.
class IPageTabContainerInitData : public virtual ITabContainerInitData {
public:
    virtual int PageIndex() const = 0;
};

class TabContainerInitData : public virtual ITabContainerInitData {
public:
    explicit TabContainerInitData(int tabIndex) : tab(tabIndex) {}

    int TabIndex() const final { return tab; }
    void SetTabIndex(int tabIndex) { tab = tabIndex; }

private:
    int tab;
};

class PageTabContainerInitData : public TabContainerInitData, public IPageTabContainerInitData {
public:
    PageTabContainerInitData(int pageIndex, int tabIndex) : TabContainerInitData(tabIndex), page(pageIndex) {}

    int PageIndex() const final { return page; }
    void SetPageIndex(int pageIndex) { page = pageIndex; }

private:
    int page;
};

}  // namespace Tarnvel
