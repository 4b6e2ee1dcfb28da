/*
 * Sends each log message to the current redirect or else to standard error, with its colour tags
 * resolved. One mutex guards both the writing and the change of receiver, so lines from several
 * threads do not mix and a receiver is not replaced by another thread while it runs.
 */
#include "engine/core/log_sink.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <unistd.h>

#include "engine/core/color.h"

namespace engine {
namespace {

// Recursive because a receiver runs with the lock held: if it logs or sets up a redirect itself, a
// plain mutex would deadlock.
std::recursive_mutex logMutex;
LogRedirect::Receiver redirect;

std::string TerminalColor(std::string_view value) {
    // The value may be quoted, so "red" with its quotes reads the same as without them.
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    const std::optional<Color> color = Color::Parse(value);
    if (!color) return {};
    const auto bytes = color->Bytes();
    return fmt::format("\x1b[38;2;{};{};{}m", bytes[0], bytes[1], bytes[2]);
}

}  // namespace

void LogSink::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(logMutex);
    // This comes before the Debug filter, so a receiver gets Debug messages whatever the
    // environment says.
    if (redirect) return redirect(level, message);
    if (level == LogLevel::Debug && !std::getenv("VORUZ_DEBUG")) return;
    constexpr const char* kLabels[] = {"debug", "info", "warning", "error"};
    const char* label = kLabels[static_cast<int>(level)];
    std::fprintf(stderr, "%s: %s\n", label, ResolveColorTags(message, isatty(STDERR_FILENO) != 0).c_str());
}

std::string LogSink::ResolveColorTags(std::string_view message, bool terminalColors) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    std::string result;
    while (!message.empty()) {
        // An opening tag without a '>' is no tag: its characters are copied as plain text.
        const std::size_t tagEnd = message.starts_with(kOpen) ? message.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            if (terminalColors) result += TerminalColor(message.substr(kOpen.size(), tagEnd - kOpen.size()));
            message.remove_prefix(tagEnd + 1);
        } else if (message.starts_with(kClose)) {
            if (terminalColors) result += "\x1b[0m";
            message.remove_prefix(kClose.size());
        } else {
            result += message.front();
            message.remove_prefix(1);
        }
    }
    return result;
}

LogRedirect::LogRedirect(Receiver receiver) {
    const std::lock_guard lock(logMutex);
    // The former receiver is kept for the destructor to put back, so nested redirects must end in
    // the reverse order of their creation.
    previous = std::exchange(redirect, std::move(receiver));
}

LogRedirect::~LogRedirect() {
    const std::lock_guard lock(logMutex);
    redirect = std::move(previous);
}

void LogCurrentException(std::string_view where) {
    try {
        // Rethrowing recovers the exception's type. This needs an exception in flight: outside a
        // handler, a bare throw ends the program.
        throw;
    } catch (const std::exception& error) {
        LogSink::Error("Exception in {}: {}", where, error.what());
    } catch (...) {
        LogSink::Error("Unknown exception in {}", where);
    }
}

}  // namespace engine
