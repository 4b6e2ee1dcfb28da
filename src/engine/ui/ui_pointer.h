#pragma once

#include "engine/input/input_state.h"

namespace engine {

/// One finger or the mouse, as a callback sees it. Positions are pixels from the bottom left of the screen.
struct UiPointerData {
    PointerId pointerId = kMousePointer;
    Vec2 position{0};
    /// Since its last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

// A component gets pointer callbacks by deriving from these. A callback goes to the nearest object, from the topmost
// graphic under the pointer upwards, that has an enabled receiver of its kind; every such receiver there gets it.

/// A pointer stays with the object that it went down on, wherever it moves.
class IPressReceiver {
public:
    virtual void OnPointerDown(const UiPointerData&) {}
    /// Also when the pointer is cancelled, or another object's drag takes it over.
    virtual void OnPointerUp(const UiPointerData&) {}
    /// After OnPointerUp, if the pointer was lifted over this object.
    virtual void OnPointerClick(const UiPointerData&) {}

protected:
    ~IPressReceiver() = default;
};

/// A drag of the pressed object begins with the first move. One of another object, such as a scroll view around a
/// button, begins after a short way and ends the press without a click.
class IDragReceiver {
public:
    virtual void OnBeginDrag(const UiPointerData&) {}
    virtual void OnDrag(const UiPointerData&) {}
    virtual void OnEndDrag(const UiPointerData&) {}

protected:
    ~IDragReceiver() = default;
};

/// Unlike the others, these reach every object from the graphic upwards. A lifted finger leaves.
class IHoverReceiver {
public:
    virtual void OnPointerEnter(const UiPointerData&) {}
    virtual void OnPointerExit(const UiPointerData&) {}

protected:
    ~IHoverReceiver() = default;
};

class IWheelReceiver {
public:
    /// In notches, positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelReceiver() = default;
};

/// Marks a component as something that the player taps, for tools that list and press buttons.
class IUiButton {
public:
    virtual bool IsInteractable() const = 0;

protected:
    ~IUiButton() = default;
};

}  // namespace engine
