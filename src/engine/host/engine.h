#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class TypeRegistry;

/// The screen sizes that may be asked for, in pixels.
inline constexpr int kShortestScreenSide = 16;
inline constexpr int kLongestScreenSide = 8192;

struct EngineConfig {
    /// Searched in order.
    std::vector<std::string> assetFolders;
    /// Where progress is kept; nowhere if empty.
    std::string dataFolder;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::uint32_t seed = 0;
    /// Seconds since 1970.
    double utcAtStart = 0;
    /// Authoring: only components that ask for it get hooks, and nothing is simulated.
    bool editing = false;
    /// Adds the program's own components and data assets.
    std::function<void(TypeRegistry&)> registerTypes;
    /// Provides the Runtime with the interfaces of engine/sdk that the program uses.
    std::function<void(const EngineConfig&)> provideSdks;
};

/// One run of the engine: it sets the systems up, takes them through each frame and tears them down. It has no window
/// and no clock of its own; whoever calls Frame supplies both. It starts with an empty scene.
class Engine {
public:
    /// Throws a DataError if the project settings are faulty.
    explicit Engine(const EngineConfig& config);
    /// Calls the quit hooks, then destroys the scene.
    ~Engine();

    /// Runs one frame, `elapsed` real seconds after the last.
    void Frame(double elapsed);

private:
    void GameFrame(double elapsed);
    void PausedFrame(double elapsed);
    void RoutePointers();
    void LayOutAndDraw();
    void Step();

    Runtime runtime;
};

}  // namespace engine
