/*
 * Turns queued device events into input that stays fixed for a frame. BeginFrame drops what
 * belonged to the last frame, applies the queue in order, and then derives the touches from the
 * contacts. Keys that are down, contacts and the pointer's position carry over between frames.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

float InputState::Axis(std::string_view name) const {
    // An arrow and its letter together count once, and opposite keys cancel out: Right with A
    // gives 1 - 1 = 0.
    const auto either = [this](Key arrow, Key letter) { return Held(arrow) || Held(letter) ? 1.0f : 0.0f; };
    if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
    throw std::invalid_argument("there is no input axis named '" + std::string(name) + "'");
}

bool InputState::ButtonPressed(std::string_view name) const {
    if (name == "Jump") return keysPressed[static_cast<std::size_t>(Key::Space)];
    throw std::invalid_argument("there is no input button named '" + std::string(name) + "'");
}

bool InputState::PointerHeld() const {
    return std::ranges::any_of(touches, [](const Touch& touch) { return !IsOver(touch.phase); });
}

bool InputState::Held(Key key) const {
    // A key pressed and released between two frames is no longer in `keysDown`, but `keysPressed`
    // still makes it held for this frame.
    return (keysDown | keysPressed)[static_cast<std::size_t>(key)];
}

void InputState::BeginFrame() {
    keysPressed.reset();
    pointerEvents.clear();
    wheel = Vec2(0);
    typedText.clear();

    for (const auto& queued : queue) std::visit([this](const auto& event) { Apply(event); }, queued);
    queue.clear();
    UpdateTouches();
}

void InputState::Apply(const KeyEvent& event) {
    const auto key = static_cast<std::size_t>(event.key);
    // Only the change from up to down is a press, so repeated down events add none. A release
    // leaves the press standing until the next frame.
    if (event.down && !keysDown[key]) keysPressed[key] = true;
    keysDown[key] = event.down;
}

void InputState::Apply(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    // Contacts that have ended but still wait to be shown are passed over, so a second quick tap
    // of the same finger gets a contact of its own.
    const auto contact = std::ranges::find_if(
        contacts, [&](const Contact& each) { return each.down && each.touch.pointer == event.pointer; });

    // Events out of turn are dropped: a device still reports the release of a pointer that was cancelled.
    if (contact != contacts.end()) {
        if (event.kind == Down) return;
        contact->touch.position = event.position;
        contact->touch.phase = event.kind == Move ? TouchPhase::Moved
                               : event.kind == Up ? TouchPhase::Ended
                                                  : TouchPhase::Canceled;
        contact->down = event.kind == Move;
    } else if (event.kind == Down) {
        contacts.push_back({{event.pointer, TouchPhase::Stationary, event.position}});
    } else if (event.kind != Move || event.pointer != kMousePointer) {
        // Only a mouse move without a button gets past this branch; it still updates the position
        // and is reported.
        return;
    }
    pointerPosition = event.position;
    pointerEvents.push_back(event);
}

void InputState::Apply(const ReleaseAllEvent&) {
    keysDown.reset();
    // Presses queued earlier in the same frame are dropped too; those queued after the release
    // still count.
    keysPressed.reset();
    for (const Contact& contact : contacts) {
        // Cancelling a contact that is down changes it in place and adds none, so the loop's
        // iterators stay valid.
        if (contact.down)
            Apply(PointerEvent{contact.touch.pointer, PointerEvent::Kind::Cancel, contact.touch.position});
    }
}

// Shows each contact's beginning and end in separate frames. A tap that went down and up between
// two frames appears as Began now and stays in `contacts`; the next frame shows Ended and erases
// it.
void InputState::UpdateTouches() {
    touches.clear();
    for (auto contact = contacts.begin(); contact != contacts.end();) {
        Touch& touch = touches.emplace_back(contact->touch);
        if (!std::exchange(contact->shown, true)) {
            touch.phase = TouchPhase::Began;  // whatever else it did waits for the next frame
        } else if (contact->down) {
            // The copy in `touches` keeps its phase; resetting the stored one makes Moved last a
            // single frame.
            contact->touch.phase = TouchPhase::Stationary;
        }
        contact = IsOver(touch.phase) ? contacts.erase(contact) : contact + 1;
    }
}

}  // namespace engine
