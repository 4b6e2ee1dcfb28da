#pragma once

#include "engine/assets/object_template.h"
#include "engine/ui/ui_rect.h"
#include "tarnvel/ui/view.h"

namespace Tarnvel {

/// Marks the view of a tab's content.
class ITabView : public virtual IView {};

class TabView : public View, public ITabView {};

class TabContainerView : public View {
public:
    static void Describe(engine::Fields<TabContainerView>& fields);

    engine::Ref<engine::UiRect> ContentsParent;
    /// Optional. The active toggles below it stand for the tabs, in order.
    engine::Ref<engine::UiRect> TabTogglesParent;
    /// One for each tab; an empty entry leaves that tab out.
    std::vector<std::shared_ptr<engine::ObjectTemplate>> TabsContentPrefabs;
};

class PageTabContainerView : public TabContainerView {
public:
    static void Describe(engine::Fields<PageTabContainerView>& fields);

    /// The templates are shared out evenly, in order.
    int NumPages = 1;
};

}  // namespace Tarnvel
