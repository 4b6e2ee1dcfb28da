#pragma once

#include <functional>
#include <iosfwd>
#include <set>

#include "common/temporary_folder.h"
#include "driver/arguments.h"
#include "driver/driver_options.h"
#include "driver/frame_stats.h"
#include "driver/stick_finger.h"

/// Runs the real game without a window, on a driven clock, by the commands that docs/tools.md lists.
/// While it lives, its engine is the running one, so a test may also reach into the game with `The<>`.
class Driver {
public:
    enum class OnFailure { Stop, GoOn };

    /// Starts the game and runs its first frame. Throws a std::runtime_error if it cannot.
    explicit Driver(const DriverOptions& options);

    /// The answer to one line: `{"ok":true,...}` or `{"ok":false,"error":"..."}`; null if it holds no command.
    Json Execute(std::string_view line);
    /// Answers each command with one flushed line. Returns the number of the line that it stopped at, or 0.
    int ExecuteAll(std::istream& commands, std::ostream& answers, OnFailure onFailure);

private:
    static constexpr int kLastScriptFinger = 999'999;
    static constexpr int kTapFinger = kLastScriptFinger + 1;
    static constexpr int kStickFinger = kLastScriptFinger + 2;

    struct Command;
    static const Command& FindCommand(const std::string& name);

    // The commands. Each returns the fields that it adds to the answer.
    Json Wait(Arguments& arguments);
    Json Until(Arguments& arguments);
    Json Key(Arguments& arguments);
    Json Finger(Arguments& arguments);
    Json Stick(Arguments& arguments);
    Json Tap(Arguments& arguments);
    Json Hurt(Arguments& arguments);
    Json Shot(Arguments& arguments);
    Json State(Arguments& arguments);
    Json Stats(Arguments& arguments);

    void RunFrames(int count);
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void TapButton(const std::string& name);
    void PlayIntoLevel(const std::string& level);

    TemporaryFolder scratch;
    engine::Engine running;
    FrameStats stats;
    int lag;
    std::set<int> fingersDown;
    StickFinger stickFinger{kStickFinger};
};
