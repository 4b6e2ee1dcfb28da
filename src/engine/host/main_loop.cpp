/*
 * Runs the game in a window from start-up to quitting. RunInWindow sets up video, engine and
 * window, loads the first scene, then repeats one cycle: take in events, run a frame, present it,
 * and sleep until the scheduled start of the next. Signals only set a flag that the cycle tests
 * before each frame, so they end it by the same path as a closed window, with destructors run.
 */
#include "engine/host/main_loop.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <time.h>  // NOLINT(modernize-deprecated-headers): for the POSIX clock_gettime
#include <unistd.h>

#include "engine/assets/scene_loader.h"
#include "engine/core/log_sink.h"
#include "engine/core/worker_threads.h"
#include "engine/host/application.h"
#include "engine/host/frame_schedule.h"
#include "engine/host/internal/sdl_events.h"
#include "engine/host/internal/sdl_window.h"

namespace engine {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
}

/// Since the system started the process, loading of its libraries included; to a hundredth of a second.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')');  // the program's name may hold spaces
    // The text after the name starts at field 3, so the loop leaves field 22 in `field`: the start
    // time in clock ticks since boot. At 100 ticks a second, 12345 means 123.45 s.
    for (int number = 3; number <= 22 && stat >> field;) ++number;
    // Counts from boot, suspended time included, as the start time does; the two can be subtracted
    // only because they share that zero.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = stat ? std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK)) : 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

/// How steadily frames reach the screen: each second, a line in the debug log.
class PresentTimes {
public:
    using Time = std::chrono::steady_clock::time_point;

    void Presented(Time time) {
        if (frames == 0) secondStart = last = time;
        longest = std::max(longest, time - last);
        last = time;
        // The frame that opens a second is counted in `frames` but not reported. Presents at 0,
        // 0.5 and 1.0 s make `frames` 3 and log 2 frames, the longest 500 ms; the last one then
        // opens the next second, hence the reset to 1.
        if (++frames > 1 && time - secondStart >= std::chrono::seconds(1)) {
            LogSink::Debug("{} frames on screen in the last second; the longest took {:.1f} ms", frames - 1,
                           std::chrono::duration<double, std::milli>(longest).count());
            frames = 1;
            secondStart = time;
            longest = {};
        }
    }

private:
    int frames = 0;
    Time secondStart, last;
    std::chrono::steady_clock::duration longest{};
};

}  // namespace

void RunInWindow(const EngineConfig& config, const WindowOptions& options) {
    QuitOnSignals();
    // Declared in this order so that the window is destroyed first, then the engine, and video
    // last.
    const SdlVideo video;
    Engine engine(config);
    The<WorkerThreads>().lockstep = false;
    SdlWindow window(options, config.screenWidth, config.screenHeight);
    The<SceneLoader>().LoadScene(0);
    The<SceneLoader>().LoadRequested();
    if (!The<SceneLoader>().CurrentScene()) throw std::runtime_error("The game cannot start");

    PresentTimes presents;
    FrameSchedule schedule(std::chrono::steady_clock::now());
    // No frame has been timed yet, so the first is given one frame period as its elapsed time.
    for (double elapsed = window.FramePeriod(); !quitSignalled && PumpEvents(window);) {
        engine.Frame(elapsed);
        window.Present();
        presents.Presented(std::chrono::steady_clock::now());
        for (const std::string& note : The<Application>().TakeShownNotes()) {
            LogSink::Debug("{} on screen {:.2f} s after the start", note, SecondsSinceProcessStart());
        }
        elapsed = schedule.Advance(std::chrono::steady_clock::now(), window.FramePeriod());
        std::this_thread::sleep_until(schedule.FrameStart());
    }
}

}  // namespace engine
