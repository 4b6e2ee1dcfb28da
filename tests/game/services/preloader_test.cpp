/*
 * Walks the preloader through start, sign-in and fetch against a scripted backend that keeps the
 * completions until a test answers them. A null exception pointer lets a step succeed and
 * `offline` makes it fail. Values then arrive through `Deliver`, and the tests look at the
 * provider's data, its announcement and the log lines.
 */
#include "game/services/preloader.h"

#include "game/services/auth_service.h"
#include "game/services/remote_config_provider.h"
#include "scripted_game_services.h"
#include "support/engine_test.h"
#include "tarnvel/prefs/custom_debug.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class PreloaderTest : public EngineTest {
protected:
    PreloaderTest() {
        // The frames run before the log is emptied, so the lines that a test reads come from its
        // own steps.
        CustomDebug::SetLoggingEnabled(true);
        RunFrames();
        log.TakeInfos();
    }

    const std::exception_ptr offline = std::make_exception_ptr(std::runtime_error("offline"));
    // Members are built in this order, so the backend is provided before either component is
    // spawned.
    ScriptedGameServices& backend = ScriptedGameServices::Provide();
    RemoteConfigProvider& settings = Spawn("name: Settings").AddComponent<RemoteConfigProvider>();
    Preloader& preloader = Spawn("name: Preloader").AddComponent<Preloader>();
};

TEST_F(PreloaderTest, FetchesAfterTheSignInEvenIfItHasGoneAndAnnouncesOnlyTheFirstResult) {
    std::vector<std::string> announced;
    settings.OnDataReady.AddListener([&](RemoteConfigProvider::RemoteData data) { announced.push_back(data.Print()); });
    // The start has been requested by now, and its completion must still work without the object
    // that asked for it.
    preloader.Object().DestroyNow();
    RunFrames();
    backend.start(nullptr);
    EXPECT_THAT(backend.fetches, IsEmpty());
    backend.signedIn.Invoke();
    EXPECT_EQ(backend.fetches.size(), 1u);

    // No value is delivered here, so `GetInt` returns the provider's own fallback, announced as
    // 120. The later 45 changes the data but is not announced.
    backend.Deliver({}, ConfigOrigin::Default);
    backend.Deliver({{"inter_timer", 45}}, ConfigOrigin::Remote);
    EXPECT_THAT(announced, ElementsAre(R"({"InterTimer":120})"));
    EXPECT_EQ(settings.Data().InterTimer, 45);
    EXPECT_THAT(log.TakeInfos(),
                ElementsAre(HasSubstr("using default values"), "OnFetchedRemoteData", HasSubstr("New settings")));
}

TEST_F(PreloaderTest, AFailedStartOrSignInEndsTheChainSilently) {
    backend.start(offline);
    EXPECT_THAT(backend.signIns, IsEmpty());

    std::exception_ptr result;
    // No sign-in was recorded after the failed start, so the request at index 0 belongs to this
    // call.
    AuthService::Authenticate({}, [&](std::exception_ptr error) { result = error; });
    backend.start(nullptr);
    backend.signIns.at(0)(offline);
    EXPECT_EQ(result, offline);
    EXPECT_THAT(backend.fetches, IsEmpty());
    EXPECT_THAT(log.TakeInfos(), IsEmpty());
}

TEST_F(PreloaderTest, ASecondSignInAddsNoSecondCallback) {
    backend.start(nullptr);
    // Both starts lead to a sign-in request, yet the single sign-in event below may cause one
    // fetch, not two.
    preloader.Preload();
    backend.start(nullptr);
    EXPECT_EQ(backend.signIns.size(), 2u);

    backend.signedIn.Invoke();
    EXPECT_EQ(backend.fetches.size(), 1u);
}

TEST_F(PreloaderTest, AFailedFetchOrAMissingProviderIsOnlyLogged) {
    backend.start(nullptr);
    backend.signedIn.Invoke();
    backend.fetches.at(0)(offline);
    // A failed fetch leaves the data as it was: 0, not the default of 120.
    EXPECT_EQ(settings.Data().InterTimer, 0);

    settings.Object().DestroyNow();
    backend.Deliver({});
    backend.signedIn.Invoke();
    const auto failed = HasSubstr("An error occurred while trying to fetch Remote Config");
    // One line is for the refused fetch and one for the sign-in without a provider. The delivery
    // in between logs nothing.
    EXPECT_THAT(log.TakeInfos(), ElementsAre(failed, failed));
}

}  // namespace
