#pragma once

#include <optional>

#include "engine/host/main_loop.h"
#include "engine/render/internal/sdl_backend.h"
#include "engine/render/screen.h"

namespace engine {

/// SDL's video system, for as long as this lives. Throws a std::runtime_error if there is no display.
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

/// The window of a running engine. It shows the draw list, does what the Screen asks, and opens links.
class SdlWindow {
public:
    SdlWindow(const WindowOptions& options, int width, int height);

    /// Gives the Screen the window's present size in pixels.
    void MeasureScreen();
    /// From the window's own coordinates, which on a dense display are not pixels.
    Vec2 ToScreenPoint(int x, int y) const;
    /// The seconds from one frame to the next that the Screen asks for.
    double FramePeriod() const;

    void Present();
    void DropTextures() { backend->DropTextures(); }

private:
    void ApplyScreenSettings();

    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    std::optional<SdlBackend> backend;
    Vec2 pixelsPerPoint{1};
    bool vSync = false;
};

}  // namespace engine
