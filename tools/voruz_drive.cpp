/*
 * Runs the game by text commands, with the answers going to standard output. main fills a
 * DriverOptions from the command line, and Drive builds the Driver from it and feeds it a script
 * or standard input. The options must be complete by then, the screen size included, which is
 * parsed apart and copied back. Failures that throw are logged and end in a failing exit code.
 */
#include <csignal>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "driver/driver.h"
#include "engine/core/log_sink.h"

namespace {

constexpr int kLongestLag = 3600;

int Drive(const DriverOptions& options, const std::string& script) {
    Driver driver(options);
    // ExecuteAll gives 0 when nothing failed. On standard input a failed command does not end the
    // run, but still shows in the exit code.
    if (script.empty()) return driver.ExecuteAll(std::cin, std::cout, Driver::OnFailure::GoOn) == 0 ? 0 : EXIT_FAILURE;

    std::ifstream commands(script);
    if (!commands) throw std::runtime_error("cannot read " + script);
    const int failedLine = driver.ExecuteAll(commands, std::cout, Driver::OnFailure::Stop);
    if (failedLine != 0) throw std::runtime_error(fmt::format("{}:{}: this command failed", script, failedLine));
    return EXIT_SUCCESS;
}

}  // namespace

// Outside the try, only building the options can throw, and that is a fault of this file.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    DriverOptions options;
    // Starts from the defaults in DriverOptions, so leaving out --size changes nothing;
    // "1920x1080" becomes (1920, 1080).
    std::pair size(options.screenWidth, options.screenHeight);
    std::string script;

    CLI::App app("Plays Voruz without a window, one command a line. docs/tools.md lists the commands.");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("SCRIPT", script, "Ends at its first failure (standard input, which goes on)")
        ->check(CLI::ExistingFile);
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept (a temporary folder)")->option_text("DIR");
    app.add_option("--size", size, "The screen's size (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(engine::kShortestScreenSide, engine::kLongestScreenSide))
        ->option_text("WxH");
    app.add_option("--seed", options.seed, "Of the random numbers (0)")->option_text("N");
    // Without allow_extra_args(false), a repeatable option would also take the words after it: in
    // "--pref a=1 run.txt", run.txt has to remain the script.
    app.add_option("--pref", options.prefs, "Stored before the start; may be repeated")
        ->allow_extra_args(false)
        ->option_text("KEY=VALUE");
    CLI::Option* level =
        app.add_option("--level", options.level, "Hand over at this level's first frame")->option_text("prologue|C-N");
    app.add_option("--lag", options.lag, "Frames that pass after each until (0)")
        ->check(CLI::Range(0, kLongestLag))
        ->option_text("FRAMES");
    app.add_option("--assets", options.assetFolders, "A folder that comes before the shipped assets")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    // Both this and --level choose where the run begins, so CLI11 rejects them together.
    app.add_option("--start", options.start, "Start with this template in place of the first scene")
        ->excludes(level)
        ->option_text("PATH");
    CLI11_PARSE(app, argc, argv);
    std::tie(options.screenWidth, options.screenHeight) = size;

    // By default, writing to a closed pipe kills the process at once, with no destructors run.
    // Ignored, the signal leaves a failed write on std::cout, and Drive can return and destroy its
    // Driver.
    std::signal(SIGPIPE, SIG_IGN);  // when the reader goes, the run still ends tidily
    try {
        return Drive(options, script);
    } catch (const std::exception& error) {
        engine::LogSink::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
