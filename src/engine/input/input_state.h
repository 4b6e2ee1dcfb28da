#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { Left, Right, Up, Down, A, D, W, S, Space, Count };

/// A finger's number, which is never negative, or kMousePointer.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

/// What a finger, or the mouse with its primary button, did. Only the mouse also moves while it is up.
struct PointerEvent {
    /// A Cancel is a release that the player did not mean: it ends a press or a drag, but is no click.
    enum class Kind { Down, Move, Up, Cancel };

    PointerId pointer = kMousePointer;
    Kind kind = Kind::Move;
    Vec2 position{0};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A pointer that is down, or that came up in this frame.
struct Touch {
    PointerId pointer;
    TouchPhase phase;
    Vec2 position;
};

/// The player's input, which stands still during a frame. Reached as `The<InputState>()`.
///
/// Positions are screen pixels from the bottom left, y up. What is pressed and released between two frames counts as
/// held for one frame, so that no tap is lost.
class InputState {
public:
    /// -1, 0 or 1. "Horizontal" and "Vertical" are the arrows and WASD; any other name throws.
    float Axis(std::string_view name) const;
    /// Whether the button went down in this frame. "Jump" is the space bar; any other name throws.
    bool ButtonPressed(std::string_view name) const;

    /// Where the mouse or a finger was last seen, whichever acted last.
    Vec2 PointerPosition() const { return pointerPosition; }
    /// Whether the mouse's primary button or any finger is down.
    bool PointerHeld() const;
    /// Oldest first. The mouse is among them while its button is down.
    std::span<const Touch> Touches() const { return touches; }
    /// This frame's, in order. Each Down is followed, in this frame or a later one, by exactly one Up or Cancel.
    std::span<const PointerEvent> PointerEvents() const { return pointerEvents; }
    /// Notches that the wheel turned in this frame; y is positive away from the player.
    Vec2 Wheel() const { return wheel; }
    /// UTF-8 typed in this frame. Backspace is '\b' and Enter is '\n'.
    const std::string& TypedText() const { return typedText; }

    // For devices. What they report is queued, and shows in the next frame.

    void QueueKey(Key key, bool down) { queue.emplace_back(KeyEvent{key, down}); }
    void QueuePointer(const PointerEvent& event) { queue.emplace_back(event); }
    void QueueWheel(Vec2 notches) { queue.emplace_back(WheelEvent{notches}); }
    void QueueText(std::string text) { queue.emplace_back(TextEvent{std::move(text)}); }
    /// Releases every key and cancels every pointer, as when the focus is lost.
    void QueueReleaseAll() { queue.emplace_back(ReleaseAllEvent{}); }

    /// Takes in what was queued.
    void BeginFrame();

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct WheelEvent {
        Vec2 notches;
    };
    struct TextEvent {
        std::string text;
    };
    struct ReleaseAllEvent {};
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const WheelEvent& event) { wheel += event.notches; }
    void Apply(const TextEvent& event) { typedText += event.text; }
    void Apply(const ReleaseAllEvent&);
    void UpdateTouches();
    bool Held(Key key) const;

    /// A pointer from its Down until a frame has shown its end.
    struct Contact {
        Touch touch;
        bool shown = false;
        bool down = true;
    };

    std::vector<std::variant<KeyEvent, PointerEvent, WheelEvent, TextEvent, ReleaseAllEvent>> queue;
    Keys keysDown, keysPressed;
    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    std::vector<PointerEvent> pointerEvents;
    Vec2 pointerPosition{0};
    Vec2 wheel{0};
    std::string typedText;
};

}  // namespace engine
