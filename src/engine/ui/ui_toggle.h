#pragma once

#include "engine/ui/ui_control.h"

namespace engine {

class UiToggle;

/// Of the active toggles that name it, at most one is on, and a click does not switch that one off.
class UiToggleGroup final : public SceneComponent {
private:
    friend class UiToggle;
    std::vector<Ref<UiToggle>> toggles;
};

class UiToggle final : public UiControl {
public:
    static void Describe(Fields<UiToggle>& fields);

    bool IsOn() const { return isOn; }
    /// A change is announced, after those of the group's toggles that it switches off.
    void SetOn(bool on);

    void OnPointerClick(const UiPointerData&) override;

    EventSlot<bool> onValueChanged;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Apply();

    bool isOn = false;
    /// Active while it is on.
    Ref<SceneObject> checkmark;
    Ref<UiToggleGroup> group;
};

}  // namespace engine
