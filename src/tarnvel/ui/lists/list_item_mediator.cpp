/*
 * Reports a press on a row's button to the list, as an event on the bus the list has set.
 */
#include "tarnvel/ui/lists/list_item_mediator.h"

#include "tarnvel/ui/lists/list_events.h"

namespace Tarnvel {

void ListItemCore::Init() {
    MediatorBase::Init();
    if (engine::UiPushButton* button = ViewAs<ListItemView>()->SelectButton) {
        AttachButtonListener(button, {this, &ListItemCore::Select});
    }
}

void ListItemCore::SetEnabled(bool enabled) {
    IsEnabled = enabled;
    if (engine::UiPushButton* button = ViewAs<ListItemView>()->SelectButton) button->SetInteractable(enabled);
}

void ListItemCore::Select() {
    // Index is read at the time of the click, so a reused row reports its current entry.
    if (IsEnabled && EventBus) EventBus->DispatchEvent(ListItemClickedInternalEvent(Index));
}

}  // namespace Tarnvel
