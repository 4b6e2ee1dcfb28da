#pragma once

#include "engine/ui/ui_control.h"

namespace engine {

/// Picks a number by a press or drag along its width.
class UiSlider final : public UiControl, public IDragReceiver {
public:
    static void Describe(Fields<UiSlider>& fields);

    float Value() const { return value; }
    /// Clamped to its range; a change is announced.
    void SetValue(float newValue);

    void OnPointerDown(const UiPointerData& pointer) override;
    void OnDrag(const UiPointerData& pointer) override;

    EventSlot<float> onValueChanged;

private:
    void OnActivate() override;
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    /// Its right anchor follows the value.
    Ref<UiRect> fill;
    /// Both its anchors follow the value.
    Ref<UiRect> handle;
};

}  // namespace engine
