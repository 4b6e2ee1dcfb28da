#pragma once

#include <exception>
#include <map>
#include <string>

#include "engine/core/event_slot.h"

// The game-services backend. Each interface is reached through `The<>()`, and answers on the main thread.

namespace engine {

/// Called once, on a later frame, when a request has ended: with its error, or with none.
using Completion = Delegate<std::exception_ptr>;

class ServicesRuntime {
public:
    virtual ~ServicesRuntime() = default;

    /// Must have succeeded before a sign-in. May be asked for again.
    virtual void Initialize(Completion onFinished) = 0;
};

class PlayerAuthSdk {
public:
    virtual ~PlayerAuthSdk() = default;

    /// A success raises `signedIn` first.
    virtual void SignInAnonymously(Completion onFinished) = 0;

    EventSlot<> signedIn;
};

/// Where the settings in force came from.
enum class ConfigOrigin { Default, Cached, Remote };

/// Facts about the player or the program, by which a backend may choose what to serve.
using ConfigAttributes = std::map<std::string, std::string>;

class RemoteConfigSdk {
public:
    virtual ~RemoteConfigSdk() = default;

    /// A success raises `fetchCompleted` first; a failure leaves the settings as they were.
    virtual void FetchConfigs(const ConfigAttributes& user, const ConfigAttributes& app, Completion onFinished) = 0;
    /// `fallback` when the key is absent or holds no int.
    virtual int GetInt(const std::string& key, int fallback) const = 0;

    EventSlot<ConfigOrigin> fetchCompleted;
};

}  // namespace engine
