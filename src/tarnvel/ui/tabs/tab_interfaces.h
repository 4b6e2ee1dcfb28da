#pragma once

#include "engine/ui/ui_rect.h"
#include "tarnvel/ui/i_mediator.h"

namespace Tarnvel {

/// The mediator of a tab's content.
class ITabMediator : public virtual IMediator {
public:
    virtual int TabIndex() const = 0;
    virtual void SetTabIndex(int tabIndex) = 0;
    virtual void SetParent(engine::UiRect* parent, bool worldPositionStays) = 0;
    virtual void SetSiblingIndex(int tabIndex) = 0;
};

class ITabContainerMediator {
public:
    virtual ~ITabContainerMediator() = default;

    // Neither wraps around.
    virtual void NextTab() = 0;
    virtual void PreviousTab() = 0;
    virtual int GetTabsCount() const = 0;
    /// Creates the contents that are missing, and shows or hides none.
    virtual void CreateAllTabs() = 0;
    virtual int TabIndex() const = 0;
    /// Switches the current tab off and that one on, even if they are the same. An index out of range is ignored.
    /// Before the view is bound, it chooses the tab to start on.
    virtual void SetTabIndex(int tabIndex) = 0;
};

class IPageTabContainerMediator : public virtual ITabContainerMediator {
public:
    /// Shows or hides the contents of that page which exist.
    virtual void SetPageActive(int pageIndex, bool value) = 0;
};

/// Extends a tab container, which tells it what happens from the moment it is added.
class ITabContainerComponent {
public:
    virtual ~ITabContainerComponent() = default;

    virtual void OnTabSwitch(int tabIndex, bool value) = 0;
    virtual void OnTabCreated(int index, ITabMediator& tab) = 0;
    virtual void Destroy() = 0;
};

class IPageTabContainerComponent : public ITabContainerComponent {
public:
    virtual void OnPageSwitch(int pageIndex, bool value) = 0;
};

}  // namespace Tarnvel
