/*
 * Compares the window's state and the overlay with what the game was last told, once a frame, and
 * announces just the differences. Several changes between two frames therefore merge into one, or
 * cancel out.
 */
#include "engine/host/application.h"

#include "engine/core/log_sink.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene.h"

namespace engine {

void Application::OpenLink(const std::string& url) {
    LogSink::Info("Opening {}", url);
    openedLinks.push_back(url);
    linkOpener(url);
}

void Application::BeginFrame() {
    shownNotes.clear();  // the window has taken them as the last frame went on screen
    const bool nowPaused = inBackground || IsSuspended();
    // A pause takes the focus away as well, so an overlay causes both notices, focus first.
    const bool nowFocused = windowFocused && !nowPaused;
    if (focused != nowFocused) {
        focused = nowFocused;
        // Engine::Frame starts the InputState's frame after this call, so the releases are queued
        // by then.
        if (!focused) The<InputState>().QueueReleaseAll();
        The<Scene>().NotifyFocus(focused);
    }
    if (paused != nowPaused) {
        paused = nowPaused;
        The<Scene>().NotifyPause(paused);
    }
}

void Application::RunOverlayFrame(float elapsed) const {
    if (!inBackground) Guarded("an overlay's frame", [&] { overlay(elapsed); });
}

}  // namespace engine
