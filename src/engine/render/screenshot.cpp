/*
 * Draws the shared DrawList into a hidden SDL window and reads the pixels back as a Bitmap, which
 * can be saved as a PNG. The Canvas is kept from one picture to the next and rebuilt when the
 * Screen's size has changed. Its members depend on each other in the order of their declaration:
 * video, window, renderer, backend; they are destroyed in reverse.
 */
#include "engine/render/screenshot.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/runtime.h"
#include "engine/render/internal/sdl_backend.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

/// SDL's video system, on the driver that needs no display unless another one is running or asked for.
class OffscreenVideo {
public:
    OffscreenVideo() {
        // At default priority these hints yield to an environment variable or to a value set with
        // a higher priority.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
        // SDL counts the users of a subsystem, so this joins video that is already running, and
        // the destructor gives back just this one use.
        const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
        if (status != 0) Fail("start offscreen video");
    }
    ~OffscreenVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;
};

}  // namespace

/// A hidden window, for which SDL picks GL where there is any, and else draws in software.
struct Screenshot::Canvas {
    explicit Canvas(const Screen& screen)
        : size(screen.Size()),
          window(SDL_CreateWindow("", 0, 0, screen.width, screen.height, SDL_WINDOW_HIDDEN)),
          renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr),
          backend(renderer.get()) {
        // Without a window the renderer is null too, so one test covers both.
        if (!renderer) Fail("make an offscreen canvas");
    }

    OffscreenVideo video;
    Vec2 size;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    SdlBackend backend;
};

Screenshot::Screenshot() = default;

Screenshot::~Screenshot() = default;

Bitmap Screenshot::Take() {
    const Screen& screen = The<Screen>();
    if (canvas && canvas->size != screen.Size()) canvas.reset();
    if (!canvas) canvas = std::make_unique<Canvas>(screen);
    canvas->backend.Draw(The<DrawList>());

    Bitmap bitmap(screen.width, screen.height);
    // RGBA32 is the byte order R, G, B, A on either endianness, so alpha is the fourth byte of a
    // pixel.
    if (SDL_RenderReadPixels(canvas->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(),
                             bitmap.width * 4) != 0) {
        Fail("read the frame");
    }
    // Makes the picture opaque, whatever alpha the drawing left in the frame.
    for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = 255;
    return bitmap;
}

void Screenshot::SavePng(const std::string& file) {
    Bitmap bitmap = Take();
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0) Fail("write " + file);
}

}  // namespace engine
