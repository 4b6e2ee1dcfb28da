#include "tarnvel/prefs/custom_debug.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "tarnvel/prefs/prefs_manager.h"

using Tarnvel::PrefsManager;

namespace {

constexpr std::string_view kSwitchKey = "CustomDebugLoggerEnabled";

struct CachedSwitch {
    bool on = PrefsManager::GetUserInt(kSwitchKey, 0) == 1;
};

}  // namespace

bool CustomDebug::IsLoggingEnabled() {
    return engine::The<CachedSwitch>().on;
}

void CustomDebug::SetLoggingEnabled(bool enabled) {
    engine::The<CachedSwitch>().on = enabled;
    PrefsManager::SetUserData(kSwitchKey, enabled);
}

std::string CustomDebug::JoinTexts(std::initializer_list<std::string> texts) {
    return fmt::format("{}", fmt::join(texts, ", "));
}

void CustomDebug::Write(engine::LogLevel level, std::string_view message) {
    if (IsLoggingEnabled()) engine::LogSink::Write(level, message);
}
