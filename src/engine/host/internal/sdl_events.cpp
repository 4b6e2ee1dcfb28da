/*
 * Drains SDL's event queue and translates it into the engine's own terms. Keys, text and pointers
 * are queued in the InputState, and changes of focus or visibility are noted in the Application;
 * both act on them when the next frame begins. Positions are turned from SDL's top-left origin
 * into screen pixels counted from the bottom. PumpEvents must therefore run before Engine::Frame
 * for a frame to see the latest input.
 */
#include "engine/host/internal/sdl_events.h"

#include <limits>

#include "engine/host/application.h"
#include "engine/host/internal/sdl_window.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

// By place on the keyboard, so that WASD lies under the same fingers on every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_A, Key::A},         {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_W, Key::W},       {SDL_SCANCODE_S, Key::S},         {SDL_SCANCODE_SPACE, Key::Space}};

void HandleKey(const SDL_KeyboardEvent& event) {
    InputState& input = The<InputState>();
    const bool down = event.state == SDL_PRESSED;
    // SDL sends no text event for backspace or return, so their characters are queued by hand.
    // Unlike the keys below, they also repeat while held down.
    if (down && event.keysym.sym == SDLK_BACKSPACE) input.QueueText("\b");
    if (down && (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER)) input.QueueText("\n");
    for (const auto& [scancode, key] : kKeys) {
        // Repeats are dropped here, so a held key goes down once.
        if (scancode == event.keysym.scancode && !event.repeat) input.QueueKey(key, down);
    }
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, const SdlWindow& window) {
    // Other buttons do nothing, so the left one alone drives the mouse pointer.
    if (event.button != SDL_BUTTON_LEFT) return;
    const Kind kind = event.state == SDL_PRESSED ? Kind::Down : Kind::Up;
    The<InputState>().QueuePointer({kMousePointer, kind, window.ToScreenPoint(event.x, event.y)});
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
    // SDL's finger ids have 64 bits; the mask keeps the low ones that fit a PointerId as a
    // non-negative number.
    const PointerId finger = event.fingerId & std::numeric_limits<PointerId>::max();
    // SDL gives fingers as fractions of the window from its top left. On a screen 720 high, a y of
    // 0.25 becomes 540.
    The<InputState>().QueuePointer({finger, kind, Vec2(event.x, 1 - event.y) * The<Screen>().Size()});
}

void HandleWindowChange(const SDL_WindowEvent& event) {
    Application& application = The<Application>();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return application.SetWindowFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return application.SetWindowFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return application.SetInBackground(true);
        // Any of these three means that the window can be seen again. Events without a case leave
        // the state as it was.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return application.SetInBackground(false);
    }
}

void Handle(const SDL_Event& event, SdlWindow& window) {
    InputState& input = The<InputState>();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return input.QueueText(event.text.text);
        case SDL_MOUSEMOTION:
            return input.QueuePointer(
                {kMousePointer, Kind::Move, window.ToScreenPoint(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button, window);
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions that smooth wheels and touch pads send.
            return input.QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger);
        case SDL_WINDOWEVENT:
            // Measured on any window event, so a resize or a move to a denser display needs no
            // case of its own.
            window.MeasureScreen();
            return HandleWindowChange(event.window);
        // After a device reset the textures' contents are lost and they have to be made again.
        case SDL_RENDER_DEVICE_RESET:
            return window.DropTextures();
    }
}

}  // namespace

bool PumpEvents(SdlWindow& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Returns at once; events still waiting behind the quit are not handled.
        if (event.type == SDL_QUIT) return false;
        Handle(event, window);
    }
    return true;
}

}  // namespace engine
