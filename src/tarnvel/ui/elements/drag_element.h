#pragma once

#include "engine/core/event_slot.h"
#include "engine/scene/scene_component.h"
#include "engine/ui/ui_pointer.h"
#include "tarnvel/ui/elements/drag_state_type.h"

namespace Tarnvel {

/// Announces the start and the end of a drag on its object, and nothing in between.
class DragElement : public engine::SceneComponent, public engine::IDragReceiver {
public:
    using OnDragChangeEvent = engine::EventSlot<DragStateType>;

    static void Describe(engine::Fields<DragElement>& fields);

    OnDragChangeEvent& OnDragChanged() { return _onDragEvent; }

    void OnBeginDrag(const engine::UiPointerData&) override { _onDragEvent.Invoke(DragStateType::Start); }
    void OnEndDrag(const engine::UiPointerData&) override { _onDragEvent.Invoke(DragStateType::End); }

private:
    OnDragChangeEvent _onDragEvent;
};

}  // namespace Tarnvel
