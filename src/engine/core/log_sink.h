#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// Debug lines reach standard error only while the environment variable VORUZ_DEBUG is set.
enum class LogLevel { Debug, Info, Warning, Error };

/// The program's log, written to standard error. Safe to use from any thread.
class LogSink {
public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    /// Turns `<color=...>` tags into terminal colours, or drops them.
    static std::string ResolveColorTags(std::string_view message, bool terminalColors);
};

/// While it lives, messages go to its receiver, tags and all, in place of standard error.
class LogRedirect {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogRedirect(Receiver receiver);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Receiver previous;
};

/// Logs the exception that is being handled. `where` says what it interrupted.
void LogCurrentException(std::string_view where);

/// Runs `call`; an exception from it is logged and goes no further.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException(where);
    }
}

}  // namespace engine
