/*
 * Passes a pointer click on to the listeners of `onClick`, but only while the control is
 * interactable; otherwise the click has no effect.
 */
#include "engine/ui/ui_push_button.h"

#include "engine/assets/fields.h"

namespace engine {

void UiPushButton::Describe(Fields<UiPushButton>& fields) {
    fields.Include<UiControl>();
    fields.Add("onClick", &UiPushButton::onClick);
}

void UiPushButton::OnPointerClick(const UiPointerData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
