#pragma once

#include <initializer_list>

#include "engine/core/color.h"
#include "engine/core/log_sink.h"

/// A debug log that writes only while its persisted switch is on. It joins its values with ", ".
class CustomDebug {
public:
    CustomDebug() = delete;

    /// The stored switch is read once in a run.
    static bool IsLoggingEnabled();
    static void SetLoggingEnabled(bool enabled);

    static void Log(const auto&... values) { Write(engine::LogLevel::Info, Join(values...)); }
    static void LogError(const auto&... values) { Write(engine::LogLevel::Error, Join(values...)); }
    static void LogWithPrefix(std::string_view prefix, const auto&... values) {
        Log(fmt::format("{}: {}", prefix, Join(values...)));
    }
    static void LogColored(const engine::Color& color, const auto&... values) {
        Log(fmt::format("<color=#{}>{}</color>", color.Hex(), Join(values...)));
    }

private:
    static std::string Join(const auto&... values) { return JoinTexts({TextOf(values)...}); }
    static std::string TextOf(const auto& value) { return fmt::format("{}", value); }
    static std::string TextOf(std::nullptr_t) { return {}; }
    static std::string JoinTexts(std::initializer_list<std::string> texts);
    static void Write(engine::LogLevel level, std::string_view message);
};
