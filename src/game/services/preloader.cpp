/*
 * Runs the start-up chain of sign-in, fetch and clean-up, each step started by the callback of the
 * one before. The provider is looked up anew at each step and may be missing, which is logged.
 */
#include "game/services/preloader.h"

#include "game/services/auth_service.h"
#include "game/services/remote_config_provider.h"
#include "tarnvel/prefs/custom_debug.h"

namespace {

void ReportFailedFetch() {
    CustomDebug::Log("An error occurred while trying to fetch Remote Config");
}

}  // namespace

void Preloader::Login() {
    AuthService::Authenticate(&Preloader::OnAuthentification);
}

void Preloader::OnAuthentification() {
    // The sign-in listener stays registered, so a later sign-in in the same run fetches the
    // settings again.
    FetchRemoteConfig();
}

void Preloader::FetchRemoteConfig() {
    RemoteConfigProvider* provider = RemoteConfigProvider::Instance();
    if (!provider) return ReportFailedFetch();

    // Added before the fetch is requested, so that its result finds the listener in place.
    provider->OnDataReady.AddListener([](RemoteConfigProvider::RemoteData) { OnFetchedRemoteData(); });
    provider->FetchConfigs([](const std::exception_ptr& error) {
        if (error) ReportFailedFetch();
    });
}

void Preloader::OnFetchedRemoteData() {
    engine::LogSink::Info("OnFetchedRemoteData");
    // The ad service's listener goes too. It was added earlier, so it has already run.
    if (RemoteConfigProvider* provider = RemoteConfigProvider::Instance()) {
        provider->OnDataReady.RemoveAllListeners();
    } else {
        CustomDebug::Log("No RemoteConfigProvider to remove the listeners from");
    }
}
