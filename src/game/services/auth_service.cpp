/*
 * Joins two asynchronous steps, the backend's start and the anonymous sign-in, and passes a
 * failure of either to the completion.
 */
#include "game/services/auth_service.h"

#include "engine/core/runtime.h"

using engine::The;

void AuthService::Authenticate(engine::Delegate<> onSignedIn, engine::Completion onFinished) {
    The<engine::ServicesRuntime>().Initialize(
        [onSignedIn = std::move(onSignedIn), onFinished = std::move(onFinished)](const std::exception_ptr& error) {
            // Without a backend no sign-in is tried.
            if (error) return onFinished(error);
            The<AuthService>().SignIn(onSignedIn, onFinished);
        });
}

void AuthService::SignIn(engine::Delegate<> onSignedIn, engine::Completion onFinished) {
    auto& auth = The<engine::PlayerAuthSdk>();
    // exchange returns the old value, so only the first call adds its listener, and does so before
    // signing in, in time to hear the result.
    if (!std::exchange(_isAddedCallback, true)) auth.signedIn.AddListener(std::move(onSignedIn));
    auth.SignInAnonymously(std::move(onFinished));
}
