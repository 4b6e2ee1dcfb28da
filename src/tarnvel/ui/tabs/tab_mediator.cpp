/*
 * Reparents and reorders the object of a tab's content; both calls quietly do nothing while UIgo()
 * gives no object.
 */
#include "tarnvel/ui/tabs/tab_mediator.h"

namespace Tarnvel {

using namespace engine;

void TabContent::SetParent(UiRect* parent, bool worldPositionStays) {
    if (!UIgo()) return;
    UIgo()->GetOrAddComponent<UiRect>().SetParent(parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

void TabContent::SetSiblingIndex(int tabIndex) {
    if (UIgo()) UIgo()->SetSiblingIndex(tabIndex);
}

}  // namespace Tarnvel
