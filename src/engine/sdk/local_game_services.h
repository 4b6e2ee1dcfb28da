#pragma once

#include <filesystem>

#include "engine/sdk/game_services_sdk.h"

namespace engine {

class LocalServicesRuntime final : public ServicesRuntime {
public:
    void Initialize(Completion onFinished) override;
};

/// Whoever plays on this device is the player, so a sign-in always succeeds.
class LocalPlayerAuthSdk final : public PlayerAuthSdk {
public:
    void SignInAnonymously(Completion onFinished) override;
};

/// Serves `remote-settings.json`, a JSON object, from the data folder. Without that file it serves the values last
/// fetched, which it keeps in the preference store. A file that is unreadable or malformed fails the fetch.
class LocalRemoteConfigSdk final : public RemoteConfigSdk {
public:
    explicit LocalRemoteConfigSdk(const std::filesystem::path& dataFolder)
        : file(dataFolder.empty() ? "" : dataFolder / "remote-settings.json") {}

    void FetchConfigs(const ConfigAttributes& user, const ConfigAttributes& app, Completion onFinished) override;
    int GetInt(const std::string& key, int fallback) const override;

private:
    /// Throws if the file is faulty.
    ConfigOrigin Fetch();

    const std::filesystem::path file;
    std::map<std::string, int> ints;
};

}  // namespace engine
