/*
 * Collects log messages by level; Take hands them over and leaves the level empty, and errors that
 * nobody took by the end fail the test.
 */
#include "support/log_capture.h"

#include <utility>

#include <gtest/gtest.h>

LogCapture::LogCapture()
    : redirect([this](engine::LogLevel level, std::string_view message) {
          messages[static_cast<int>(level)].emplace_back(message);
      }) {}

LogCapture::~LogCapture() {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "unexpected error in the log: " << error;
}

std::vector<std::string> LogCapture::Take(engine::LogLevel level) {
    return std::exchange(messages[static_cast<int>(level)], {});
}
