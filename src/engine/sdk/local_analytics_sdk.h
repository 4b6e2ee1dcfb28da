#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/sdk/analytics_sdk.h"

namespace engine {

/// Appends one JSON line an event to `analytics.jsonl`. A file that cannot be written costs one warning.
class LocalAnalyticsSdk final : public AnalyticsSdk {
public:
    /// A file that would outgrow this loses its older half.
    static constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{256} * 1024;

    /// With an empty folder name nothing is written.
    explicit LocalAnalyticsSdk(const std::filesystem::path& dataFolder)
        : file(dataFolder.empty() ? "" : dataFolder / "analytics.jsonl") {}

    void CheckAndFixDependencies(Delegate<DependencyStatus> onChecked) override;
    void CreateDefaultApp() override {}
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSessionTimeout(std::chrono::seconds timeout) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::int64_t Now();
    void Append(const std::string& line);
    void DropOlderHalf();

    const std::filesystem::path file;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> collecting = false;
    std::atomic<std::int64_t> lastClockReading = 0;

    std::mutex mutex;  // guards the file and all below
    std::map<std::string, std::string> userProperties;
    std::chrono::seconds sessionTimeout = std::chrono::minutes(30);
    std::int64_t sessionStart = 0;
    std::optional<std::int64_t> lastEventTime;
    bool warned = false;
};

/// Has nowhere to send a report, so it only records its switch.
class LocalCrashReporter final : public CrashReporter {
public:
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }

    std::atomic<bool> collecting = false;
};

}  // namespace engine
