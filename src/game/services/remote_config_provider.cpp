/*
 * Fetches the remote settings and republishes them as plain data. A completed fetch reaches
 * ApplyRemoteConfig through the SDK's event, which stores the values and then raises OnDataReady;
 * the completion passed to FetchConfigs goes straight to the SDK.
 */
#include "game/services/remote_config_provider.h"

#include "tarnvel/prefs/custom_debug.h"

using engine::ConfigOrigin;

namespace {

constexpr int kDefaultInterTimer = 120;

engine::RemoteConfigSdk& Sdk() {
    return engine::The<engine::RemoteConfigSdk>();
}

}  // namespace

std::string RemoteConfigProvider::RemoteData::Print() const {
    // Doubled braces print as single ones, so a timer of 90 gives {"InterTimer":90}.
    return fmt::format(R"({{"InterTimer":{}}})", InterTimer);
}

void RemoteConfigProvider::FetchConfigs(engine::Completion onFinished) {
    Sdk().FetchConfigs(userAttributes().Listed(), appAttributes().Listed(), std::move(onFinished));
}

void RemoteConfigProvider::OnCreate() {
    Sdk().fetchCompleted.AddListener(this, &RemoteConfigProvider::ApplyRemoteConfig);
}

void RemoteConfigProvider::OnDestroy() {
    // The event belongs to the SDK, so the listener must not stay behind when this component goes.
    Sdk().fetchCompleted.RemoveListener(this, &RemoteConfigProvider::ApplyRemoteConfig);
}

void RemoteConfigProvider::ApplyRemoteConfig(ConfigOrigin origin) {
    // The origin decides only the message; the values are read and announced in the same way for
    // each.
    switch (origin) {
        case ConfigOrigin::Remote:
            CustomDebug::Log("New settings loaded this session; update values accordingly.");
            break;
        case ConfigOrigin::Cached:
            CustomDebug::Log("No settings loaded this session; using cached values from a previous session.");
            break;
        case ConfigOrigin::Default:
            CustomDebug::Log("No settings loaded this session and no local cache file exists; using default values.");
            break;
    }
    // Stored before the event is raised, because AdManager reads Data() in its listener instead of
    // the argument.
    _fetchedRemoteData.InterTimer = Sdk().GetInt("inter_timer", kDefaultInterTimer);
    OnDataReady.Invoke(_fetchedRemoteData);
}
