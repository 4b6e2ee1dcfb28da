#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

enum class DependencyStatus { Available, Missing, Outdated };

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

/// Usage statistics. Reached as `The<AnalyticsSdk>()`. All but the dependency check may be called from any thread.
class AnalyticsSdk {
public:
    static constexpr const char* kAppOpenEvent = "app_open";

    virtual ~AnalyticsSdk() = default;

    /// Answers on the main thread, on a later frame. Nothing else may be called unless the answer is Available.
    virtual void CheckAndFixDependencies(Delegate<DependencyStatus> onChecked) = 0;
    /// Comes before the calls below and those of the CrashReporter.
    virtual void CreateDefaultApp() = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// An event that follows a longer silence begins a new session.
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// May throw.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// Reached as `The<CrashReporter>()`. May be called from any thread.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
};

}  // namespace engine
