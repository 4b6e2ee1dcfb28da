#pragma once

#include "engine/core/event_slot.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_pointer.h"

namespace engine {

/// What a control's target graphic is multiplied by in each state.
struct UiColorSet {
    static void Describe(Fields<UiColorSet>& fields);

    Color normalColor;
    Color highlightedColor{0.96f, 0.96f, 0.96f};
    Color pressedColor{0.78f, 0.78f, 0.78f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
};

/// Base of the widgets that the player works. It tints a graphic to show whether it is hovered, pressed or disabled.
class UiControl : public UiElement, public IPressReceiver, public IHoverReceiver, public IUiButton {
public:
    static void Describe(Fields<UiControl>& fields);

    /// A control that is not interactable still stops pointers.
    bool IsInteractable() const final { return interactable; }
    void SetInteractable(bool canInteract);
    const UiColorSet& Colors() const { return colors; }
    void SetColors(const UiColorSet& newColors);
    /// As authored, or else the graphic on its own object, if any.
    UiGraphic* TargetGraphic() const;

    void OnPointerDown(const UiPointerData&) override { Count(presses, 1); }
    void OnPointerUp(const UiPointerData&) override { Count(presses, -1); }
    void OnPointerEnter(const UiPointerData&) override { Count(hovers, 1); }
    void OnPointerExit(const UiPointerData&) override { Count(hovers, -1); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Count(int& pointers, int change);
    void ShowState();

    bool interactable = true;
    UiColorSet colors;
    Ref<UiGraphic> targetGraphic;
    /// Active while it is not interactable.
    Ref<SceneObject> disabledCover;
    int presses = 0;
    int hovers = 0;
};

}  // namespace engine
