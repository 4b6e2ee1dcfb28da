#pragma once

#include "engine/ui/ui_push_button.h"
#include "tarnvel/ui/elements/drag_element.h"
#include "tarnvel/ui/lists/virtual_list_scroller.h"
#include "tarnvel/ui/tabs/tab_views.h"

namespace Tarnvel {

class ListItemView : public View {
public:
    static void Describe(engine::Fields<ListItemView>& fields);

    /// Without one, the row cannot be clicked.
    engine::Ref<engine::UiPushButton> SelectButton;
};

class ListContainerView : public View {
public:
    static void Describe(engine::Fields<ListContainerView>& fields);

    /// The parent of the rows.
    engine::Ref<engine::UiRect> ContentsParent;
    engine::TemplateOf<ListItemView> ItemPrefab;
    /// Optional; active while the list has no entries.
    engine::Ref<engine::SceneObject> EmptyContent;
    /// For a virtual list only.
    engine::Ref<VirtualListScroller> ListScroller;

    // For derived lists to act on.
    engine::Ref<Tarnvel::DragElement> DragElement;
    bool UnselectAllOnDrag = false;
};

class ListContainerTabView : public ListContainerView, public ITabView {};

}  // namespace Tarnvel
