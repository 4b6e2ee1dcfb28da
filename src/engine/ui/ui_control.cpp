/*
 * Shows a control's state as a tint on one graphic. Pointer events arrive through Count, and they,
 * the setters and activation all end in ShowState, which works out the look afresh from the
 * fields. Code that changes one of these fields has to call it too, or the old tint stays.
 */
#include "engine/ui/ui_control.h"

#include "engine/assets/fields.h"

namespace engine {

void UiColorSet::Describe(Fields<UiColorSet>& fields) {
    fields.Add("normalColor", &UiColorSet::normalColor);
    fields.Add("highlightedColor", &UiColorSet::highlightedColor);
    fields.Add("pressedColor", &UiColorSet::pressedColor);
    fields.Add("disabledColor", &UiColorSet::disabledColor);
}

void UiControl::Describe(Fields<UiControl>& fields) {
    fields.Add("interactable", &UiControl::interactable);
    fields.Add("colors", &UiControl::colors);
    fields.Add("targetGraphic", &UiControl::targetGraphic);
    fields.Add("disabledCover", &UiControl::disabledCover);
}

void UiControl::SetInteractable(bool canInteract) {
    interactable = canInteract;
    ShowState();
}

void UiControl::SetColors(const UiColorSet& newColors) {
    colors = newColors;
    ShowState();
}

UiGraphic* UiControl::TargetGraphic() const {
    return targetGraphic ? targetGraphic.Get() : Object().GetComponent<UiGraphic>();
}

void UiControl::OnActivate() {
    UiElement::OnActivate();
    ShowState();
}

void UiControl::OnDeactivate() {
    UiElement::OnDeactivate();
    // A press or hover under way is forgotten, so the control does not come back looking pressed.
    presses = hovers = 0;
    ShowState();
}

void UiControl::Count(int& pointers, int change) {
    // With two pointers down, it stays pressed until both are up. The floor absorbs a release
    // whose press was forgotten on deactivation.
    pointers = std::max(0, pointers + change);
    ShowState();
}

void UiControl::ShowState() {
    if (disabledCover) disabledCover->SetActive(!interactable);
    UiGraphic* graphic = TargetGraphic();
    if (!graphic) return;
    if (!interactable) return graphic->SetTint(colors.disabledColor);
    if (presses > 0) return graphic->SetTint(colors.pressedColor);
    graphic->SetTint(hovers > 0 ? colors.highlightedColor : colors.normalColor);
}

}  // namespace engine
