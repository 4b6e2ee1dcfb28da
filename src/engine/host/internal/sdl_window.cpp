/*
 * Owns the SDL side of a run: the video system, the window, its renderer and the backend that
 * draws. An SdlVideo must exist before an SdlWindow and outlive it. The window writes its size in
 * pixels into the Screen, and reads back from there how often to present, whether to use vertical
 * sync and whether the display may sleep.
 */
#include "engine/host/internal/sdl_window.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log_sink.h"
#include "engine/host/application.h"

namespace engine {
namespace {

[[noreturn]] void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// With no display SDL falls back, without a word, on a driver that shows nothing.
bool FellBackOnBlindDriver() {
    const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Valid only after SDL_Init has succeeded; before that the driver's name is null, which a
    // string_view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A blind driver is accepted when it was asked for by name, as for a run without a display.
    return !(askedFor && *askedFor) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

void OpenLink(const std::string& url) {
    // A link that cannot be opened costs a warning, and the game goes on.
    if (SDL_OpenURL(url.c_str()) != 0) LogSink::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

SdlVideo::SdlVideo() {
    // Leaves interrupt and terminate signals to the program; SDL would otherwise turn them into
    // quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // or each finger would press twice
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");
    if (FellBackOnBlindDriver()) {
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error(
            "There is no display to open a window on. Start from a desktop, or set DISPLAY or WAYLAND_DISPLAY.");
    }
}

SdlVideo::~SdlVideo() {
    SDL_Quit();
}

SdlWindow::SdlWindow(const WindowOptions& options, int width, int height) {
    // Hidden at first, because choosing a renderer may make SDL replace the window.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Window, renderer and backend are made in the order of their members, each from the one
    // before, and so are destroyed in reverse.
    window.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window) ThrowSdlError("Cannot open a window");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) ThrowSdlError("Cannot draw in the window");
    backend.emplace(renderer.get());

    Guarded("setting the window's icon", [this] { SetWindowIcon(window.get()); });
    SDL_ShowWindow(window.get());
    // The system may not grant the requested size, so the Screen gets the real one before the
    // first frame.
    MeasureScreen();
    The<Application>().SetLinkOpener(&OpenLink);
}

void SdlWindow::MeasureScreen() {
    int width = 0, height = 0, pointsWide = 0, pointsHigh = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    SDL_GetWindowSize(window.get(), &pointsWide, &pointsHigh);
    // Without a usable size the last one stays, which also keeps the division below from dividing
    // by zero.
    if (std::min({width, height, pointsWide, pointsHigh}) < 1) return;
    The<Screen>().width = width;
    The<Screen>().height = height;
    // A window 1280 points wide with 2560 pixels across gives 2.
    pixelsPerPoint = Vec2(width, height) / Vec2(pointsWide, pointsHigh);
}

Vec2 SdlWindow::ToScreenPoint(int x, int y) const {
    // The half aims at the middle of the point. At one pixel per point and a height of 720, y = 0
    // becomes 719.5 and y = 719 becomes 0.5.
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
    return {fromTop.x, The<Screen>().Size().y - fromTop.y};
}

// Vertical sync alone would not do: many drivers ignore it, and none waits for a hidden window.
double SdlWindow::FramePeriod() const {
    const Screen& screen = The<Screen>();
    if (screen.vSyncCount <= 0) return screen.targetFrameRate > 0 ? 1.0 / screen.targetFrameRate : Clock::kStep;
    // Zeroed, so that a failed query looks like an unknown refresh rate and falls back on the
    // clock's step.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // A count of 2 on a 60 Hz display gives 1/30 of a second.
    return screen.vSyncCount * (mode.refresh_rate > 0 ? 1.0 / mode.refresh_rate : Clock::kStep);
}

void SdlWindow::Present() {
    // Applied even while minimized, when nothing is drawn.
    ApplyScreenSettings();
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) return;
    backend->Draw(The<DrawList>());
    SDL_RenderPresent(renderer.get());
}

void SdlWindow::ApplyScreenSettings() {
    const Screen& screen = The<Screen>();
    // The renderer is made without vertical sync, which matches the initial false; after that SDL
    // is called just on a change.
    if (const bool wanted = screen.vSyncCount > 0; vSync != wanted) {
        vSync = wanted;
        SDL_RenderSetVSync(renderer.get(), vSync);
    }
    // Both do nothing when it is so already.
    screen.sleepTimeout == SleepTimeout::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace engine
