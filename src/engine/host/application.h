#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

/// The program's standing with the system around it. Reached as `The<Application>()`.
///
/// A change of focus or pause takes effect as the next frame starts, with the components' OnApplicationFocus and
/// OnApplicationPause hooks. Losing the focus releases every key and pointer.
class Application {
public:
    /// Has the system open the link. Without a window it is only recorded.
    void OpenLink(const std::string& url);
    const std::vector<std::string>& OpenedLinks() const { return openedLinks; }

    /// Puts an overlay, such as a full-screen ad, in front of the game, until Resume or until the delegate's target has
    /// gone. The game loses the focus and is paused: no hooks, steps, routines, tweens or tasks run, and of its clocks
    /// only real time goes on. Pointer callbacks, layout, drawing and destruction go on, so the overlay is ordinary UI
    /// that is drawn on top and covers the screen. `overlayFrame` gets each frame, with its length in real seconds.
    void Suspend(Delegate<float> overlayFrame) { overlay = std::move(overlayFrame); }
    void Resume() { overlay = nullptr; }
    bool IsSuspended() const { return static_cast<bool>(overlay); }

    /// Once this frame is on screen, the window logs at debug level how long after the start of the process.
    void NoteWhenShown(std::string what) { shownNotes.push_back(std::move(what)); }
    std::vector<std::string> TakeShownNotes() { return std::exchange(shownNotes, {}); }

    // For the window.

    void SetLinkOpener(Delegate<const std::string&> opener) { linkOpener = std::move(opener); }
    void SetWindowFocused(bool hasFocus) { windowFocused = hasFocus; }
    /// In the background the game is paused, and an overlay gets no frames either.
    void SetInBackground(bool hidden) { inBackground = hidden; }

    // For the frame.

    /// Makes the changes since the last frame take effect.
    void BeginFrame();
    bool IsPaused() const { return paused; }
    void RunOverlayFrame(float elapsed) const;

private:
    Delegate<const std::string&> linkOpener;
    std::vector<std::string> openedLinks;
    std::vector<std::string> shownNotes;
    Delegate<float> overlay;
    bool windowFocused = true;
    bool inBackground = false;
    bool focused = true;  // these two as the game was last told
    bool paused = false;
};

}  // namespace engine
