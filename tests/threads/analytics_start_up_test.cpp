/*
 * Runs the analytics start-up while its worker threads are free to interleave, and reads the
 * outcome from the file that the local SDK writes. The constructor provides the services, creates
 * the component and sets the start-up going without waiting for it, so each test begins while it
 * may still be under way. Join is the point after which its work is known to be done.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/task_scheduler.h"
#include "engine/core/worker_threads.h"
#include "engine/sdk/local_analytics_sdk.h"
#include "game/services/analytics_init.h"
#include "support/test_folders.h"

using namespace engine;

/// The start-up on free-running threads, with no more of the engine than it needs.
class AnalyticsStartUp : public testing::Test {
protected:
    AnalyticsStartUp() {
        Runtime::Provide<AnalyticsSdk>(std::make_shared<LocalAnalyticsSdk>(dataFolder.Path()));
        Runtime::Provide<CrashReporter>(crashReporter);
        The<Scene>().CreateObject("Analytics").AddComponent<AnalyticsInit>();
        // Has to come before the hooks below, which set the start-up going.
        The<WorkerThreads>().lockstep = false;
        The<Scene>().RunFirstFrameHooks();
        The<TaskScheduler>().RunPending();
    }
    ~AnalyticsStartUp() override { The<Scene>().Clear(); }

    std::string Events() const {
        std::ifstream in(dataFolder.Path() + "/analytics.jsonl");
        // A file that does not exist yet reads as an empty string, so this can be asked at any
        // moment.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Declared before runtime and so destroyed after it: the folder outlives everything that may
    // still write to it.
    TemporaryFolder dataFolder;
    std::shared_ptr<LocalCrashReporter> crashReporter = std::make_shared<LocalCrashReporter>();
    Runtime runtime;
};

TEST_F(AnalyticsStartUp, NoEventOvertakesIt) {
    // Reports again and again while the start-up runs, until one event has reached the file. The
    // count only keeps a start-up that never finishes from hanging the test.
    for (int i = 0; i < 100'000 && Events().find("Eager") == std::string::npos; ++i) {
        AnalyticsInit::Instance()->SetUserProperty("mood", "keen");
        AnalyticsInit::Report("Eager");
        std::this_thread::yield();
    }
    The<WorkerThreads>().Join();
    AnalyticsInit::Report("Late");

    EXPECT_THAT(Events(), testing::AllOf(testing::StartsWith(R"({"event":"app_open")"), testing::HasSubstr("Late")));
}

TEST_F(AnalyticsStartUp, FinishesWithoutItsComponent) {
    // Takes the component away while its start-up may still be running on a worker, which has to
    // finish without it.
    The<Scene>().Clear();
    The<WorkerThreads>().Join();

    EXPECT_TRUE(crashReporter->collecting);
    EXPECT_THAT(Events(), testing::HasSubstr("app_open"));
}
