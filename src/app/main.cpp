/*
 * Turns the environment and the command line into an engine configuration, then runs the game in a
 * window. Options start from the values of AppConfig(), and what parsing leaves is written back
 * before the loop starts. An exception on the way is logged and becomes a failing exit code.
 */
#include <chrono>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/app_config.h"
#include "engine/core/log_sink.h"
#include "engine/host/main_loop.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string DefaultDataFolder() {
    // An unset variable and an empty one both arrive as "", so either falls through to HOME:
    // /home/me gives /home/me/.local/share/voruz.
    if (const std::string data = Environment("XDG_DATA_HOME"); !data.empty()) return data + "/voruz";
    if (const std::string home = Environment("HOME"); !home.empty()) return home + "/.local/share/voruz";
    engine::LogSink::Warning("Progress will not be saved: HOME is not set, and no --data-dir was given");
    return {};
}

int Run(int argc, char** argv) {
    engine::EngineConfig config = AppConfig();
    engine::WindowOptions window{"Voruz"};
    std::pair size(config.screenWidth, config.screenHeight);

    CLI::App app("Voruz: steer the slime with the arrows or WASD, and jump with the space bar.");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--data-dir", config.dataFolder, "Where progress is kept ($XDG_DATA_HOME/voruz)")->type_name("DIR");
    app.add_option("--size", size, "The window's size (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(engine::kShortestScreenSide, engine::kLongestScreenSide))
        ->option_text("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    // Returns from Run() on a bad option or --help, so no window opens.
    CLI11_PARSE(app, argc, argv);

    // Waits until after parsing, so that the warning about lost progress is not given when
    // --data-dir names a folder.
    if (config.dataFolder.empty()) config.dataFolder = DefaultDataFolder();
    std::tie(config.screenWidth, config.screenHeight) = size;
    config.seed = std::random_device()();
    config.utcAtStart = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    engine::RunInWindow(config, window);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        engine::LogSink::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
