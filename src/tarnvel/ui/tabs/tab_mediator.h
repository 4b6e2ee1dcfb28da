#pragma once

#include "tarnvel/ui/mediator.h"
#include "tarnvel/ui/tabs/tab_interfaces.h"
#include "tarnvel/ui/tabs/tab_views.h"

namespace Tarnvel {

/// A second base that makes a tab's content of any mediator class.
class TabContent : public ITabMediator {
public:
    int TabIndex() const final { return tab; }
    void SetTabIndex(int tabIndex) final { tab = tabIndex; }
    void SetParent(engine::UiRect* parent, bool worldPositionStays) final;
    void SetSiblingIndex(int tabIndex) final;

private:
    int tab = 0;
};

/// A tab's content whose components run on while it is hidden.
template <std::derived_from<ITabView> T>
class TabMediator : public Mediator<T>, public TabContent {
protected:
    void Init() override {
        this->EnableHidingByCanvas(true);
        Mediator<T>::Init();
    }
};

}  // namespace Tarnvel
