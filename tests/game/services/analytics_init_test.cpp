/*
 * Checks how the analytics and social services start, and that their failures stay inside them.
 * The analytics double keeps the callback of the dependency check, so a test decides when and how
 * it is answered. A good answer starts the SDK on worker threads, and events sent before that are
 * dropped. The social tests count activations and look at whether the SDK was set up again.
 */
#include "game/services/analytics_init.h"

#include "engine/sdk/local_analytics_sdk.h"
#include "engine/sdk/local_social_sdk.h"
#include "game/services/social_init.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct ScriptedAnalytics final : AnalyticsSdk {
    // Only stores the callback; the start-up goes on when a test calls it.
    void CheckAndFixDependencies(Delegate<DependencyStatus> onChecked) override { answer = onChecked; }
    void CreateDefaultApp() override { Record("app"); }
    void SetCollectionEnabled(bool enabled) override { Record(fmt::format("collect {}", enabled)); }
    void SetSessionTimeout(std::chrono::seconds timeout) override {
        Record(fmt::format("timeout {}", timeout.count()));
    }
    void SetUserProperty(const std::string& name, const std::string& value) override { Record(name + "=" + value); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        // Throws before recording, so a refused event leaves no trace in the calls.
        if (name == failingEvent) throw std::runtime_error("refused");
        Record(parameters.empty() ? name : name + " with " + parameters[0].name);
    }
    void Record(const std::string& call) {
        // Marks calls made off the thread that built this object. The list has no lock, so the
        // workers must be done before the test's own thread records or reads.
        calls.push_back(std::this_thread::get_id() == mainThread ? call : "worker: " + call);
    }

    Delegate<DependencyStatus> answer;
    std::string failingEvent;
    std::vector<std::string> calls;
    std::thread::id mainThread = std::this_thread::get_id();
};

class AnalyticsInitTest : public EngineTest {
protected:
    AnalyticsInitTest() {
        Runtime::Provide<AnalyticsSdk>(sdk);
        Runtime::Provide<CrashReporter>(crashReporter);
        // The component is added while the members are built, before the doubles are provided. The
        // first frames therefore run only here, and they leave the dependency check waiting for
        // its answer.
        RunFrames();
    }

    std::shared_ptr<ScriptedAnalytics> sdk = std::make_shared<ScriptedAnalytics>();
    std::shared_ptr<LocalCrashReporter> crashReporter = std::make_shared<LocalCrashReporter>();
    AnalyticsInit& analytics = Spawn("name: Analytics").AddComponent<AnalyticsInit>();
};

TEST_F(AnalyticsInitTest, DropsEventsUntilTheWorkersHaveStartedTheSdk) {
    analytics.LogEvent("Early");
    analytics.SetUserProperty("early", "yes");
    // The start-up is complete when this returns, so the next event is already accepted.
    sdk->answer(DependencyStatus::Available);
    AnalyticsInit::Report("OpenStore");
    analytics.LogEvent("Scored", "points", 3);
    analytics.SetUserProperty("skin", "Lime");

    // The early event and property are missing: they are dropped, not queued.
    EXPECT_THAT(sdk->calls, ElementsAre("worker: app", "worker: collect true", "worker: app_open", "worker: timeout 60",
                                        "OpenStore", "Scored with points", "skin=Lime"));
    EXPECT_TRUE(crashReporter->collecting);
}

TEST_F(AnalyticsInitTest, StaysSilentAfterAFailedCheck) {
    sdk->answer(DependencyStatus::Outdated);
    analytics.LogEvent("OpenStore");

    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::EndsWith("Outdated")));
    EXPECT_THAT(sdk->calls, IsEmpty());
    EXPECT_FALSE(crashReporter->collecting);
}

TEST_F(AnalyticsInitTest, StaysSilentAfterAStartUpThatThrew) {
    sdk->failingEvent = AnalyticsSdk::kAppOpenEvent;
    sdk->answer(DependencyStatus::Available);
    analytics.LogEvent("OpenStore");

    // The app_open event throws, so the timeout is never set, and the service does not count as
    // started for the later event.
    EXPECT_THAT(sdk->calls, ElementsAre("worker: app", "worker: collect true"));
}

TEST_F(AnalyticsInitTest, AFailedSendOrAMissingServiceNeverReachesTheCaller) {
    sdk->failingEvent = "OpenStore";
    sdk->answer(DependencyStatus::Available);
    AnalyticsInit::Report("OpenStore");
    analytics.Object().DestroyNow();
    // With the component gone, the static call does nothing and logs nothing, so a single message
    // is expected.
    AnalyticsInit::Report("OpenStore");

    EXPECT_THAT(log.TakeInfos(), ElementsAre("Error to send event"));
}

using SocialInitTest = EngineTest;

TEST_F(SocialInitTest, StartsTheSdkOnceAndReportsEveryActivation) {
    const auto sdk = std::make_shared<LocalSocialSdk>();
    Runtime::Provide<SocialSdk>(sdk);
    Spawn("name: First").AddComponent<SocialInit>();
    EXPECT_EQ(sdk->activations, 0);
    RunFrames();
    EXPECT_EQ(sdk->activations, 1);
    // An optional tells options set to an empty list apart from options never set; exchanging it
    // clears it for the second start.
    EXPECT_THAT(std::exchange(sdk->dataProcessingOptions, {}), testing::Optional(IsEmpty()));

    Spawn("name: Second").AddComponent<SocialInit>();
    RunFrames();
    EXPECT_EQ(sdk->activations, 2);
    // The SDK is already initialised, so the second component only reports an activation.
    EXPECT_FALSE(sdk->dataProcessingOptions);
}

TEST_F(SocialInitTest, OnlyLogsAFailedStart) {
    struct BrokenSocial final : SocialSdk {
        bool IsInitialized() const override { return false; }
        // Finishes at once while IsInitialized stays false, which is how a failed start looks to
        // the component.
        void Initialize(Delegate<> onFinished) override { onFinished(); }
        void ActivateApp() override { ADD_FAILURE(); }
        void SetDataProcessingOptions(const std::vector<std::string>&) override { ADD_FAILURE(); }
    };
    Runtime::Provide<SocialSdk>(std::make_shared<BrokenSocial>());
    Spawn("name: Social").AddComponent<SocialInit>();

    // No frame is run here, so the start must happen while the component is being added.
    EXPECT_THAT(log.TakeInfos(), ElementsAre(HasSubstr("failed to initialise")));
}

}  // namespace
