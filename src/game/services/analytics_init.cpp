/*
 * Brings up the analytics and crash-report SDKs and passes the game's events on to them. The first
 * frame asks for a dependency check; if that succeeds, a worker starts both SDKs and then sets a
 * shared atomic flag. The logging methods test that flag first, so game code may call them at any
 * time without waiting for the start-up.
 */
#include "game/services/analytics_init.h"

#include <future>

#include "engine/core/enum_names.h"
#include "engine/core/worker_threads.h"

using engine::AnalyticsSdk;
using engine::The;

namespace {

constexpr std::chrono::minutes kSessionTimeout{1};

void RunAsWorkerTask(const std::function<void()>& task) {
    // get() waits for the task and rethrows what it threw, so the steps of StartSdks run one after
    // another although each has a thread of its own.
    std::async(std::launch::async, task).get();
}

void StartSdks(AnalyticsSdk& analytics, engine::CrashReporter& crashReporter) {
    // The app comes first; collection is switched on for both SDKs only once it has been created.
    analytics.CreateDefaultApp();
    RunAsWorkerTask([&] { crashReporter.SetCollectionEnabled(true); });
    RunAsWorkerTask([&] {
        analytics.SetCollectionEnabled(true);
        analytics.LogEvent(AnalyticsSdk::kAppOpenEvent, {});
        analytics.SetSessionTimeout(kSessionTimeout);
    });
}

}  // namespace

void AnalyticsInit::Report(const std::string& eventName) {
    if (AnalyticsInit* service = Instance()) service->LogEvent(eventName);
}

void AnalyticsInit::LogEvent(const std::string& eventName, const std::vector<engine::AnalyticsParameter>& parameters) {
    if (!*isCheckedAndFixedDependenses) return;
    // A failure to send is logged and goes no further, so an event cannot interrupt the game code
    // that reports it.
    try {
        The<AnalyticsSdk>().LogEvent(eventName, parameters);
    } catch (...) {
        engine::LogSink::Info("Error to send event");
    }
}

void AnalyticsInit::LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) {
    LogEvent(eventName, {{parameterName, value}});
}

void AnalyticsInit::LogEvent(const std::string& eventName, const std::string& parameterName, std::int64_t value) {
    LogEvent(eventName, {{parameterName, value}});
}

void AnalyticsInit::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    if (*isCheckedAndFixedDependenses) The<AnalyticsSdk>().SetUserProperty(propertyName, propertyValue);
}

void AnalyticsInit::OnFirstFrame() {
    The<AnalyticsSdk>().CheckAndFixDependencies({this, &AnalyticsInit::OnDependenciesChecked});
}

void AnalyticsInit::OnDependenciesChecked(engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available) {
        engine::LogSink::Error("Could not resolve all analytics dependencies: {}", engine::EnumName(status));
        return;
    }
    // The SDKs are looked up here, on the calling thread, and the flag's pointer is copied; the
    // worker never touches this component.
    The<engine::WorkerThreads>().Run([&analytics = The<AnalyticsSdk>(), &crashReporter = The<engine::CrashReporter>(),
                                      ready = isCheckedAndFixedDependenses] {
        // If this throws, the flag stays false and later events go on being dropped.
        StartSdks(analytics, crashReporter);
        *ready = true;
    });
}
