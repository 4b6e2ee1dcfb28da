/*
 * Maps a pointer's x within the rectangle to a value, and the value to the anchors of the fill and
 * the handle. Pointer input and outside callers share SetValue, which clamps, stops if nothing
 * changed, and shows the value before announcing it.
 */
#include "engine/ui/ui_slider.h"

#include "engine/assets/fields.h"

namespace engine {

void UiSlider::Describe(Fields<UiSlider>& fields) {
    fields.Include<UiControl>();
    fields.Add("value", &UiSlider::value);
    fields.Add("minValue", &UiSlider::minValue);
    fields.Add("maxValue", &UiSlider::maxValue);
    fields.Add("fill", &UiSlider::fill);
    fields.Add("handle", &UiSlider::handle);
    fields.Add("onValueChanged", &UiSlider::onValueChanged);
    // ShowValue divides by the difference of the two, and std::clamp needs them in order.
    fields.Check([](const UiSlider& slider) {
        return slider.minValue < slider.maxValue ? "" : "'minValue' must be below 'maxValue'";
    });
}

void UiSlider::SetValue(float newValue) {
    newValue = std::clamp(newValue, minValue, maxValue);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onValueChanged.Invoke(value);
}

void UiSlider::OnPointerDown(const UiPointerData& pointer) {
    UiControl::OnPointerDown(pointer);
    // A press alone already moves the value to that place.
    OnDrag(pointer);
}

void UiSlider::OnDrag(const UiPointerData& pointer) {
    const std::optional<Vec2> point = OwnRect().ScreenToLocal(pointer.position);
    if (!point || !IsInteractable()) return;
    const Rect track = OwnRect().LocalRect();
    // On a track 200 wide with a range from 0 to 10, a press 50 from the left gives 0.25 and so
    // 2.5. Beyond the ends the value stays at its limit.
    SetValue(Lerp(minValue, maxValue, Clamp01((point->x - track.min.x) / track.Size().x)));
}

void UiSlider::OnActivate() {
    UiControl::OnActivate();
    // A value that came from the fields has not passed through SetValue, so it is shown here,
    // without an event.
    ShowValue();
}

void UiSlider::ShowValue() {
    const float share = Clamp01((value - minValue) / (maxValue - minValue));
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace engine
