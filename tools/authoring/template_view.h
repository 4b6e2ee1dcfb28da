#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/host/engine.h"

struct ViewOptions {
    /// In world units; by default, all that the template holds.
    std::optional<engine::Rect> area;
    /// The most pixels that the picture may have along either side.
    int longestSide = 1920;
};

/// Draws a template to a PNG with a running, editing engine whose scene is empty. Over the art go a grid with rulers,
/// the outlines of colliders and other components, and a named cross for each empty object
/// directly below the root. Returns the area shown; whatever is wrong is a std::runtime_error.
engine::Rect ViewTemplate(engine::Engine& editor, const std::string& templatePath, const std::string& pngFile,
                          const ViewOptions& options);
