#pragma once

#include "engine/core/math.h"

namespace engine {

enum class SleepTimeout { SystemSetting, NeverSleep };

/// The surface that is drawn to, and what the program asks of the host about it. Reached as `The<Screen>()`.
/// Screen points are pixels from the bottom left.
struct Screen {
    Vec2 Size() const { return Vec2(width, height); }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

    /// In pixels, at least 1. The host keeps them up to date.
    int width = 1280;
    int height = 720;

    /// Frames a second while vertical sync is off; 0 or less leaves the choice to the host.
    int targetFrameRate = -1;
    int vSyncCount = 1;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace engine
