/*
 * Writes each event as a JSON line to a size-limited file, with its time, its session and the user
 * properties set so far. LogEvent does the work under the mutex, and Now, Append and DropOlderHalf
 * rely on that lock when it calls them. Nothing is written until collection is enabled.
 */
#include "engine/sdk/local_analytics_sdk.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/core/task_scheduler.h"

namespace engine {

void LocalAnalyticsSdk::CheckAndFixDependencies(Delegate<DependencyStatus> onChecked) {
    // Takes a first clock reading on the main thread, so that a worker's event does not start from
    // time 0.
    Now();
    The<TaskScheduler>().Post([onChecked] { onChecked(DependencyStatus::Available); });
}

void LocalAnalyticsSdk::SetSessionTimeout(std::chrono::seconds timeout) {
    const std::lock_guard lock(mutex);
    sessionTimeout = timeout;
}

void LocalAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    const std::lock_guard lock(mutex);
    userProperties[name] = value;
}

void LocalAnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collecting || file.empty()) return;
    const std::lock_guard lock(mutex);
    const std::int64_t now = Now();
    // The gap must exceed the timeout: with 1800 seconds, events at 1000 and 2800 share a session,
    // while one at 2801 instead of 2800 starts a new one.
    if (!lastEventTime || now - *lastEventTime > sessionTimeout.count()) sessionStart = now;
    lastEventTime = now;

    nlohmann::json event{{"event", name}, {"time", now}, {"session", sessionStart}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    if (!userProperties.empty()) event["user"] = userProperties;
    Append(event.dump() + '\n');
}

/// UTC seconds. Only the main thread may read the clock, so a worker gets the main thread's last reading.
std::int64_t LocalAnalyticsSdk::Now() {
    if (std::this_thread::get_id() == mainThread) lastClockReading = static_cast<std::int64_t>(The<Clock>().UtcTime());
    return lastClockReading;
}

void LocalAnalyticsSdk::Append(const std::string& line) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    // A file that does not exist yet has no size and needs no trimming.
    if (!missing && size + line.size() > kMaxFileSize) DropOlderHalf();

    std::ofstream out(file, std::ios::app);
    out << line << std::flush;
    if (!out && !std::exchange(warned, true)) LogSink::Warning("{}: cannot be written; events are lost", file.string());
}

void LocalAnalyticsSdk::DropOlderHalf() {
    std::ifstream in(file);
    in.seekg(-static_cast<std::streamoff>(kMaxFileSize / 2), std::ios::end);
    // The seek to the last 131072 bytes may land inside a line, so the rest of that line is
    // skipped and the kept text starts with a whole one.
    in.ignore(kMaxFileSize, '\n');
    const std::string kept(std::istreambuf_iterator<char>(in), {});
    std::ofstream(file) << kept;
}

}  // namespace engine
