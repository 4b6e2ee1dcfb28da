#pragma once

#include <vector>

#include "engine/core/log_sink.h"

/// Collects the log while it lives. An error that the test has not taken by then fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The messages of that level since they were last taken.
    std::vector<std::string> TakeInfos() { return Take(engine::LogLevel::Info); }
    std::vector<std::string> TakeWarnings() { return Take(engine::LogLevel::Warning); }
    std::vector<std::string> TakeErrors() { return Take(engine::LogLevel::Error); }

private:
    std::vector<std::string> Take(engine::LogLevel level);

    std::vector<std::string> messages[3];
    engine::LogRedirect redirect;
};
