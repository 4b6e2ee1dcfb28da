#pragma once

#include <fstream>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "support/log_capture.h"
#include "support/test_folders.h"

/// Plays the real game by the driver's commands. Resources come from what the test writes, then tests/assets, then the
/// shipped assets. All in the header, because only the programs that link the driver can use it.
class DriverTest : public testing::Test {
protected:
    DriverTest() {
        options.dataFolder = dataFolder.Path();
        options.assetFolders = {assetFolder.Path(), ProjectPath("tests/assets")};
    }

    /// Starts the game with `options`, from its first scene or else with that template. Called again, it is a restart.
    void Start(const std::string& templatePath = {}) {
        options.start = templatePath;
        driver.emplace(options);
    }
    void WriteAsset(const std::string& path, const std::string& yaml) { assetFolder.Write(path + ".yaml", yaml); }

    /// Runs commands, one a line, and returns the last answer. The first that fails ends the test.
    Json Run(const std::string& commands) {
        std::istringstream lines(commands);
        return Run(lines, "the commands");
    }
    /// The same for a file below the project's root.
    Json RunScript(const std::string& path) {
        std::ifstream lines(ProjectPath(path));
        if (!lines) throw std::runtime_error("cannot read " + path);
        return Run(lines, path);
    }
    Json State() { return Run("state"); }
    /// The error with which a command fails; empty if it succeeds.
    std::string ErrorOf(const std::string& command) { return driver.value().Execute(command).value("error", ""); }

    LogCapture log;
    TemporaryFolder assetFolder;
    TemporaryFolder dataFolder;
    DriverOptions options;
    std::optional<Driver> driver;

private:
    Json Run(std::istream& lines, const std::string& source) {
        Json last;
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (Json answer = driver.value().Execute(line); !answer.is_null()) last = std::move(answer);
            if (!last.contains("error")) continue;
            throw std::runtime_error(
                fmt::format("line {} of {}, '{}': {}", number, source, line, last["error"].get<std::string>()));
        }
        return last;
    }
};
