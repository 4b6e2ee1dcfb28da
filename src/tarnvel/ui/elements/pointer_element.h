#pragma once

#include "engine/core/event_slot.h"
#include "engine/scene/scene_component.h"
#include "engine/ui/ui_pointer.h"

namespace Tarnvel {

/// Turns the pointer callbacks on its object into two events.
class PointerElement : public engine::SceneComponent, public engine::IPressReceiver, public engine::IHoverReceiver {
public:
    using OnPointerChangeEvent = engine::EventSlot<bool>;

    static void Describe(engine::Fields<PointerElement>& fields);

    /// True for a press, false for a release.
    OnPointerChangeEvent& OnPointerChanged() { return _onPointerChanged; }
    /// True on entering, false on leaving.
    OnPointerChangeEvent& OnPointerEntered() { return _onPointerEntered; }

    void OnPointerDown(const engine::UiPointerData&) override { _onPointerChanged.Invoke(true); }
    void OnPointerUp(const engine::UiPointerData&) override { _onPointerChanged.Invoke(false); }
    void OnPointerEnter(const engine::UiPointerData&) override { _onPointerEntered.Invoke(true); }
    void OnPointerExit(const engine::UiPointerData&) override { _onPointerEntered.Invoke(false); }

private:
    OnPointerChangeEvent _onPointerChanged;
    OnPointerChangeEvent _onPointerEntered;
};

}  // namespace Tarnvel
