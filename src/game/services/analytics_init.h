#pragma once

#include <atomic>

#include "engine/sdk/analytics_sdk.h"
#include "game/startup/to_singleton.h"

/// Starts analytics and crash reports on worker threads, and is the game's one entry for analytics events. Whatever
/// comes before the start-up has finished is dropped.
class AnalyticsInit final : public ToSingleton<AnalyticsInit> {
public:
    /// Logs the event by name alone, if the service exists.
    static void Report(const std::string& eventName);

    void LogEvent(const std::string& eventName, const std::vector<engine::AnalyticsParameter>& parameters = {});
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value);
    void LogEvent(const std::string& eventName, const std::string& parameterName, std::int64_t value);
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);

private:
    void OnFirstFrame() override;
    void OnDependenciesChecked(engine::DependencyStatus status);

    /// Shared with the worker that sets it, which may outlive this component.
    std::shared_ptr<std::atomic<bool>> isCheckedAndFixedDependenses = std::make_shared<std::atomic<bool>>(false);
};
