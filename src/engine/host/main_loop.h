#pragma once

#include <string>

#include "engine/host/engine.h"

namespace engine {

struct WindowOptions {
    std::string title;
    bool fullscreen = false;
};

/// Opens a window of the configured screen size and plays the project from its first scene, until the window is closed
/// or SIGINT or SIGTERM arrives. Throws a std::runtime_error if it cannot start, as when there is no display.
void RunInWindow(const EngineConfig& config, const WindowOptions& options);

}  // namespace engine
