#pragma once

#include "engine/sdk/game_services_sdk.h"
#include "game/startup/to_singleton.h"

/// Keeps the game's remote settings, and announces every fetch result.
class RemoteConfigProvider final : public ToSingleton<RemoteConfigProvider> {
public:
    struct RemoteData {
        /// As JSON.
        std::string Print() const;

        /// Seconds between interstitials.
        int InterTimer = 0;
    };
    /// What a fetch tells the backend about the player, and about the program.
    struct userAttributes {
        engine::ConfigAttributes Listed() const { return {}; }
    };
    struct appAttributes {
        engine::ConfigAttributes Listed() const { return {{"appVersion", appVersion}}; }

        std::string appVersion;
    };

    /// What was last applied; all zero before that.
    const RemoteData& Data() const { return _fetchedRemoteData; }
    void FetchConfigs(engine::Completion onFinished);

    engine::EventSlot<RemoteData> OnDataReady;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ApplyRemoteConfig(engine::ConfigOrigin origin);

    RemoteData _fetchedRemoteData;
};
