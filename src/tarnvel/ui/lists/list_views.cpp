/*
 * Lists the fields of the row and list views by name for the engine, and marks which must be
 * filled in.
 */
#include "tarnvel/ui/lists/list_views.h"

#include "engine/assets/fields.h"

namespace Tarnvel {

void ListItemView::Describe(engine::Fields<ListItemView>& fields) {
    fields.Add("SelectButton", &ListItemView::SelectButton);
}

void ListContainerView::Describe(engine::Fields<ListContainerView>& fields) {
    fields.Add("ContentsParent", &ListContainerView::ContentsParent).Required();
    fields.Add("ItemPrefab", &ListContainerView::ItemPrefab).Required();
    fields.Add("EmptyContent", &ListContainerView::EmptyContent);
    // Not required, because only virtual lists use it; VirtualListCore checks for it in Init.
    fields.Add("ListScroller", &ListContainerView::ListScroller);
    fields.Add("DragElement", &ListContainerView::DragElement);
    fields.Add("UnselectAllOnDrag", &ListContainerView::UnselectAllOnDrag);
}

}  // namespace Tarnvel
