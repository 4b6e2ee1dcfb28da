#pragma once

#include <cstdint>
#include <vector>

#include "driver/json.h"
#include "engine/host/engine.h"

/// Measures frames for the `stats` command.
class FrameStats {
public:
    /// Runs one frame of a step's length.
    void Measure(engine::Engine& engine);
    /// The figures since the last call.
    Json Take();

private:
    std::vector<double> microseconds;
    std::vector<std::int64_t> allocations;
    double solverSeconds = 0;
    int mostDrawCalls = 0;
};
