/*
 * Stands in for the game-services backend on the local device, answering each request from a
 * posted task. Start-up and sign-in simply succeed. A settings fetch reads the file, or the cached
 * copy when there is no file, and replaces the integers that GetInt looks up.
 */
#include "engine/sdk/local_game_services.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/core/task_scheduler.h"
#include "engine/prefs/prefs_store.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kCacheKey = "RemoteSettingsCache";

std::map<std::string, int> IntsOf(const json& settings) {
    std::map<std::string, int> ints;
    for (const auto& [key, value] : settings.items()) {
        // Comparing as double drops integers that do not fit an int: 3000000000 would come back as
        // a different number. A value written as 5.0 is not an integer to the parser and is
        // dropped too.
        if (value.is_number_integer() && value.get<double>() == value.get<int>()) ints[key] = value.get<int>();
    }
    return ints;
}

}  // namespace

void LocalServicesRuntime::Initialize(Completion onFinished) {
    The<TaskScheduler>().Post([onFinished] { onFinished(nullptr); });
}

void LocalPlayerAuthSdk::SignInAnonymously(Completion onFinished) {
    The<TaskScheduler>().Post([this, onFinished] {
        signedIn.Invoke();
        onFinished(nullptr);
    });
}

void LocalRemoteConfigSdk::FetchConfigs(const ConfigAttributes&, const ConfigAttributes&, Completion onFinished) {
    The<TaskScheduler>().Post([this, onFinished] {
        ConfigOrigin origin{};
        try {
            origin = Fetch();
        } catch (const std::exception& error) {
            LogSink::Warning("{}: {}", file.string(), error.what());
            // The current exception can only be taken inside this handler. The settings in force
            // are untouched if reading or parsing failed.
            return onFinished(std::current_exception());
        }
        fetchCompleted.Invoke(origin);
        onFinished(nullptr);
    });
}

int LocalRemoteConfigSdk::GetInt(const std::string& key, int fallback) const {
    const auto found = ints.find(key);
    return found != ints.end() ? found->second : fallback;
}

ConfigOrigin LocalRemoteConfigSdk::Fetch() {
    PrefsStore& prefs = The<PrefsStore>();
    if (!std::filesystem::exists(file)) {
        // With exceptions off, a damaged cache parses to a discarded value, which is not an
        // object, so the fetch still succeeds with origin Default.
        const json cached = json::parse(prefs.GetString(kCacheKey, ""), nullptr, /*allow_exceptions=*/false);
        if (!cached.is_object()) return ConfigOrigin::Default;
        ints = IntsOf(cached);
        return ConfigOrigin::Cached;
    }

    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot be read");
    const json settings = json::parse(in);
    if (!settings.is_object()) throw std::runtime_error("expected a JSON object");
    ints = IntsOf(settings);
    // Cached only after the file has parsed, so a faulty file cannot replace the last good values.
    prefs.SetString(kCacheKey, json(ints).dump());
    prefs.Save();
    return ConfigOrigin::Remote;
}

}  // namespace engine
