/*
 * Keeps a toggle's state, checkmark and group in step. Clicks and SetOn lead to Apply, which shows
 * the mark and, for an active toggle that is on, switches off the group's others. A toggle is on
 * the group's list from activation to deactivation.
 */
#include "engine/ui/ui_toggle.h"

#include "engine/assets/fields.h"

namespace engine {

void UiToggle::Describe(Fields<UiToggle>& fields) {
    fields.Include<UiControl>();
    fields.Add("isOn", &UiToggle::isOn);
    fields.Add("checkmark", &UiToggle::checkmark);
    fields.Add("group", &UiToggle::group);
    fields.Add("onValueChanged", &UiToggle::onValueChanged);
}

void UiToggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    Apply();
    onValueChanged.Invoke(on);
}

void UiToggle::OnPointerClick(const UiPointerData&) {
    // In a group a click asks for on, so the toggle that is on stays on; without one it flips.
    if (IsInteractable()) SetOn(!isOn || group);
}

void UiToggle::OnActivate() {
    UiControl::OnActivate();
    if (group) group->toggles.emplace_back(this);
    Apply();
}

void UiToggle::OnDeactivate() {
    UiControl::OnDeactivate();
    if (group) std::erase(group->toggles, this);
}

void UiToggle::Apply() {
    if (checkmark) checkmark->SetActive(isOn);
    if (!isOn || !group || !IsActiveAndEnabled()) return;
    // A copy is walked, because SetOn calls listeners, which may activate or deactivate toggles
    // and so change the list.
    for (const Ref<UiToggle>& other : std::vector(group->toggles)) {
        if (other && other != this) other->SetOn(false);
    }
}

}  // namespace engine
