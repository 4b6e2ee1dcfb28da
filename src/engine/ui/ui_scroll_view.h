#pragma once

#include "engine/core/event_slot.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_pointer.h"

namespace engine {

/// Moves its content behind a clipping viewport by drag, momentum and the mouse wheel. Content that is pulled past an
/// end springs back; content smaller than the viewport rests where its pivot puts it.
class UiScrollView final : public UiElement, public IDragReceiver, public IWheelReceiver {
public:
    static void Describe(Fields<UiScrollView>& fields);

    UiRect& Content() const { return *content; }
    /// As authored, or else its own rectangle.
    UiRect& Viewport() const { return viewport ? *viewport : OwnRect(); }

    void OnBeginDrag(const UiPointerData& pointer) override;
    void OnDrag(const UiPointerData& pointer) override;
    void OnEndDrag(const UiPointerData& pointer) override;
    void OnWheel(float notches) override;

    bool horizontal = false;
    bool vertical = true;
    /// After each frame in which the content moved, whoever moved it: the position from 0 at the left or bottom end
    /// to 1.
    EventSlot<Vec2> onValueChanged;

private:
    void OnAssembled() override;
    void OnDeactivate() override;
    void OnAfterFrame() override;

    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The anchored positions of the content that leave no gap.
    Rect Range() const;
    void Coast(float seconds);

    Ref<UiRect> content;
    Ref<UiRect> viewport;

    std::optional<PointerId> draggingPointer;
    Vec2 grip{0};  // from the pointer to the content's anchored position
    Vec2 velocity{0};
    Vec2 lastPosition{0};
};

}  // namespace engine
