#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log_sink.h"

/// Gathers faults while it lives, each once: those it is given, and every error in the log.
class ErrorCollector {
public:
    void Add(std::string_view error) {
        std::string plain = engine::LogSink::ResolveColorTags(error, false);
        if (std::ranges::find(errors, plain) == errors.end()) errors.push_back(std::move(plain));
    }
    const std::vector<std::string>& Errors() const { return errors; }

private:
    std::vector<std::string> errors;
    engine::LogRedirect redirect{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            Add(message);
        } else {
            fmt::print(stderr, "{}\n", engine::LogSink::ResolveColorTags(message, false));
        }
    }};
};
