#pragma once

#include "engine/sdk/game_services_sdk.h"

/// Starts the game-services backend and signs the player in anonymously.
class AuthService {
public:
    /// `onSignedIn` of the first call to get past the backend's start hears every sign-in of the run; that of a later
    /// call is not used. `onFinished` gets whatever went wrong.
    static void Authenticate(engine::Delegate<> onSignedIn, engine::Completion onFinished = {});

private:
    void SignIn(engine::Delegate<> onSignedIn, engine::Completion onFinished);

    bool _isAddedCallback = false;
};
