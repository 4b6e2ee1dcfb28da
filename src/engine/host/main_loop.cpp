#include "engine/host/main_loop.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/assets/scene_loader.h"
#include "engine/core/worker_threads.h"
#include "engine/host/frame_schedule.h"
#include "engine/host/internal/sdl_events.h"
#include "engine/host/internal/sdl_window.h"

namespace engine {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
}

}  // namespace

void RunInWindow(const EngineConfig& config, const WindowOptions& options) {
    QuitOnSignals();
    const SdlVideo video;
    Engine engine(config);
    The<WorkerThreads>().lockstep = false;
    SdlWindow window(options, config.screenWidth, config.screenHeight);
    The<SceneLoader>().LoadScene(0);
    The<SceneLoader>().LoadRequested();
    if (!The<SceneLoader>().CurrentScene()) throw std::runtime_error("The game cannot start");

    FrameSchedule schedule(std::chrono::steady_clock::now());
    for (double elapsed = window.FramePeriod(); !quitSignalled && PumpEvents(window);) {
        engine.Frame(elapsed);
        window.Present();
        elapsed = schedule.Advance(std::chrono::steady_clock::now(), window.FramePeriod());
        std::this_thread::sleep_until(schedule.FrameStart());
    }
}

}  // namespace engine
