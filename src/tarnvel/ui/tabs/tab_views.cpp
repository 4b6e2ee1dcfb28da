/*
 * Names the fields that a container's view template may fill; of these only ContentsParent is
 * marked as required.
 */
#include "tarnvel/ui/tabs/tab_views.h"

#include "engine/assets/fields.h"

namespace Tarnvel {

void TabContainerView::Describe(engine::Fields<TabContainerView>& fields) {
    fields.Add("ContentsParent", &TabContainerView::ContentsParent).Required();
    fields.Add("TabTogglesParent", &TabContainerView::TabTogglesParent);
    fields.Add("TabsContentPrefabs", &TabContainerView::TabsContentPrefabs);
}

void PageTabContainerView::Describe(engine::Fields<PageTabContainerView>& fields) {
    // Brings in the three base fields, so a paged template can set them beside NumPages.
    fields.Include<TabContainerView>();
    fields.Add("NumPages", &PageTabContainerView::NumPages);
}

}  // namespace Tarnvel
