#pragma once

#include <memory>
#include <string>

#include "engine/render/picture.h"

namespace engine {

/// Rasterises the last frame's draw list without a window or a display, at the size of the Screen.
/// Reached as `The<Screenshot>()`. Failures are thrown as std::runtime_error.
class Screenshot {
public:
    Screenshot();
    ~Screenshot();

    Bitmap Take();
    void SavePng(const std::string& file);

private:
    struct Canvas;
    std::unique_ptr<Canvas> canvas;
};

}  // namespace engine
