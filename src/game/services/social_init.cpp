/*
 * Activates the app at once if the SDK is already up, and otherwise starts it and leaves the
 * activation to the callback.
 */
#include "game/services/social_init.h"

#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/sdk/social_sdk.h"

void SocialInit::OnCreate() {
    auto& sdk = engine::The<engine::SocialSdk>();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        sdk.Initialize(&SocialInit::InitCallback);
    }
}

void SocialInit::InitCallback() {
    auto& sdk = engine::The<engine::SocialSdk>();
    // The callback checks for itself whether the start-up succeeded.
    if (!sdk.IsInitialized()) return engine::LogSink::Info("The social SDK failed to initialise");
    sdk.ActivateApp();
    sdk.SetDataProcessingOptions({});
}
