/*
 * Plays three SDK interfaces with one object, so that a test decides when and how a request ends.
 * Calling a kept completion with null reports success, and with an exception reports failure.
 * Config values come separately, through `Deliver`.
 */
#pragma once

#include "engine/core/runtime.h"
#include "engine/sdk/game_services_sdk.h"

/// The whole game-services backend. It keeps each request until the test answers it.
struct ScriptedGameServices final : engine::ServicesRuntime, engine::PlayerAuthSdk, engine::RemoteConfigSdk {
    // The same object is registered under each interface, and the runtime's share keeps the
    // returned reference valid.
    static ScriptedGameServices& Provide() {
        const auto backend = std::make_shared<ScriptedGameServices>();
        engine::Runtime::Provide<engine::ServicesRuntime>(backend);
        engine::Runtime::Provide<engine::PlayerAuthSdk>(backend);
        engine::Runtime::Provide<engine::RemoteConfigSdk>(backend);
        return *backend;
    }

    // A new start request replaces the one before, while sign-ins and fetches pile up in order.
    void Initialize(engine::Completion onFinished) override { start = onFinished; }
    void SignInAnonymously(engine::Completion onFinished) override { signIns.push_back(onFinished); }
    void FetchConfigs(const engine::ConfigAttributes&, const engine::ConfigAttributes&,
                      engine::Completion onFinished) override {
        fetches.push_back(onFinished);
    }
    int GetInt(const std::string& key, int fallback) const override {
        return values.contains(key) ? values.at(key) : fallback;
    }

    void Deliver(std::map<std::string, int> settings, engine::ConfigOrigin origin = engine::ConfigOrigin::Remote) {
        // The whole map is replaced before the event, so listeners already read the new values,
        // and a missing key gives the fallback.
        values = std::move(settings);
        fetchCompleted.Invoke(origin);
    }

    engine::Completion start;
    std::vector<engine::Completion> signIns;
    std::vector<engine::Completion> fetches;
    std::map<std::string, int> values;
};
