/*
 * Turns pointer events into callbacks on UI objects. Each event first updates the pointer's
 * position and the chain of objects it hovers over. A Down then picks the objects to press and to
 * drag, moves go to the dragged one, and a lift or cancel releases both. Targets are looked up
 * once, at the press, so the pointer may leave them without losing them.
 */
#include "engine/ui/ui_pointer_router.h"

#include <algorithm>

#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// How far a pointer may slip and still click, as a share of the screen's height.
constexpr float kDragThreshold = 0.015f;

SceneObject* ObjectAt(Vec2 screenPoint) {
    const UiGraphic* graphic = The<UiSystem>().GraphicAt(screenPoint);
    return graphic ? &graphic->Object() : nullptr;
}

template <class Receiver>
Receiver* AsReceiver(SceneComponent& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Receiver*>(&component) : nullptr;
}

template <class Receiver>
SceneObject* NearestWith(SceneObject* object) {
    // Gives null for a null start and when no object up to the root has such a receiver.
    const auto receives = [](const auto& component) { return AsReceiver<Receiver>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), receives)) object = object->Parent();
    return object;
}

// The identity wrapper leaves Argument to be deduced from the callback alone; a plain
// UiPointerData would otherwise clash with the reference in its signature.
template <class Receiver, class Argument>
void Send(SceneObject* object, void (Receiver::*callback)(Argument), std::type_identity_t<Argument> argument) {
    // Goes by index and reads the size anew each round, because a callback may add or remove
    // components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Receiver* receiver = AsReceiver<Receiver>(*object->Components()[i]);
        if (receiver) Guarded("a pointer callback", [&] { (receiver->*callback)(argument); });
    }
}

}  // namespace

void UiPointerRouter::Update() {
    const InputState& input = The<InputState>();
    for (const PointerEvent& event : input.PointerEvents()) Handle(event);
    if (input.Wheel().y != 0) {
        Send(NearestWith<IWheelReceiver>(ObjectAt(input.PointerPosition())), &IWheelReceiver::OnWheel, input.Wheel().y);
    }
}

SceneObject* UiPointerRouter::PressTargetAt(Vec2 screenPoint) {
    return NearestWith<IPressReceiver>(ObjectAt(screenPoint));
}

void UiPointerRouter::Handle(const PointerEvent& event) {
    auto found = std::ranges::find(pointers, event.pointer, [](const Pointer& p) { return p.data.pointerId; });
    // A new pointer starts at the event's own position, so its first delta is zero.
    if (found == pointers.end()) found = pointers.insert(found, {.data = {event.pointer, event.position}});
    Pointer& pointer = *found;
    pointer.data.delta = event.position - std::exchange(pointer.data.position, event.position);

    // A cancel hits nothing, which ends the hover and rules out a click.
    const Ref<SceneObject> hit = event.kind == PointerEvent::Kind::Cancel ? nullptr : ObjectAt(event.position);
    Hover(pointer, hit);
    if (event.kind == PointerEvent::Kind::Down) return Press(pointer, hit);
    // A lift that also moved gets its last drag before the release.
    if (pointer.data.delta != Vec2(0)) Drag(pointer);
    if (event.kind == PointerEvent::Kind::Move) return;

    Release(pointer, hit);
    // The mouse still hovers once its button is up, so its entry stays.
    if (event.pointer == kMousePointer) return;
    Hover(pointer, nullptr);
    pointers.erase(found);
}

void UiPointerRouter::Press(Pointer& pointer, SceneObject* hit) {
    pointer.data.pressPosition = pointer.data.position;
    // A press on nothing that receives presses clears the focus. The drag target is looked up
    // separately and may be another object further up.
    focus = pointer.pressed = NearestWith<IPressReceiver>(hit);
    pointer.dragged = NearestWith<IDragReceiver>(hit);
    Send(pointer.pressed, &IPressReceiver::OnPointerDown, pointer.data);
}

void UiPointerRouter::Drag(Pointer& pointer) {
    if (!pointer.dragged) return;
    if (!pointer.dragging) {
        if (pointer.dragged != pointer.pressed) {
            const float way = glm::distance(pointer.data.position, pointer.data.pressPosition);
            // On a screen 1000 pixels high the limit is about 15 pixels: 10 keep the press, 20
            // begin the drag.
            if (way < kDragThreshold * The<Screen>().Size().y) return;
            // With `pressed` cleared, the later Release has no object to click.
            Send(std::exchange(pointer.pressed, nullptr), &IPressReceiver::OnPointerUp, pointer.data);
        }
        pointer.dragging = true;
        Send(pointer.dragged, &IDragReceiver::OnBeginDrag, pointer.data);
    }
    Send(pointer.dragged, &IDragReceiver::OnDrag, pointer.data);
}

void UiPointerRouter::Release(Pointer& pointer, SceneObject* hit) {
    // Both targets are cleared before a callback runs; the local copies serve the sending.
    const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(pointer.dragged, nullptr);
    // Settled before OnPointerUp, which may change the scene. Two nulls match as well, but Send
    // ignores a null object.
    const bool clicks = NearestWith<IPressReceiver>(hit) == pressed;
    Send(pressed, &IPressReceiver::OnPointerUp, pointer.data);
    if (clicks) Send(pressed, &IPressReceiver::OnPointerClick, pointer.data);
    if (std::exchange(pointer.dragging, false)) Send(dragged, &IDragReceiver::OnEndDrag, pointer.data);
}

void UiPointerRouter::Hover(Pointer& pointer, SceneObject* hit) {
    std::vector<Ref<SceneObject>>& hovered = pointer.hovered;
    // Compares the innermost object alone, as the rest of the chain follows from its parents.
    if (hovered.empty() ? !hit : hit && hovered.front() == hit) return;

    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, {});
    for (SceneObject* object = hit; object; object = object->Parent()) hovered.emplace_back(object);
    // Objects in both chains hear nothing: from one button to another in the same panel, the first
    // gets an exit and the second an enter, but the panel neither. Exits come before enters.
    for (SceneObject* object : before) {
        if (std::ranges::count(hovered, object, &Ref<SceneObject>::Get) == 0)
            Send(object, &IHoverReceiver::OnPointerExit, pointer.data);
    }
    for (SceneObject* object : hovered) {
        if (std::ranges::count(before, object, &Ref<SceneObject>::Get) == 0)
            Send(object, &IHoverReceiver::OnPointerEnter, pointer.data);
    }
}

}  // namespace engine
