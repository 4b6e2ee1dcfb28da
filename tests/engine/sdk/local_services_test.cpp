/*
 * Checks the local remote config and the local analytics against files in the test's data folder.
 * The config tests write a settings file and fetch it in a new run with a new SDK object, so a
 * remembered value can only come from what outlasts a restart. The analytics tests log events,
 * move the clock by hand and read the written lines back from the file.
 */
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/sdk/local_analytics_sdk.h"
#include "engine/sdk/local_game_services.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LocalRemoteConfigTest : public EngineTest {
protected:
    /// The outcome of a fetch at the start of a new run: the origin or "failed", and the value of "timer".
    std::string FetchAfresh() {
        Restart();
        LocalRemoteConfigSdk sdk(dataFolder.Path());
        std::string outcome;
        // Both callbacks append to one string, so a fetch that reported twice or in two ways would
        // show in the result.
        sdk.fetchCompleted.AddListener([&](ConfigOrigin origin) { outcome += EnumName(origin); });
        sdk.FetchConfigs({}, {}, [&](std::exception_ptr error) { outcome += error ? "failed" : ""; });
        // Nothing may be reported from inside FetchConfigs; the outcome arrives in the next frame.
        EXPECT_EQ(outcome, "");
        RunFrames();
        return fmt::format("{} {}", outcome, sdk.GetInt("timer", -1));
    }
    void Serve(const std::string& content) { dataFolder.Write("remote-settings.json", content); }
};

TEST_F(LocalRemoteConfigTest, ServesTheFileElseTheLastGoodFetchElseNothing) {
    EXPECT_EQ(FetchAfresh(), "Default -1");
    Serve(R"({"timer": 30})");
    EXPECT_EQ(FetchAfresh(), "Remote 30");
    // The samples are cut-off JSON, an empty file, JSON that is not an object, and a number too
    // large for a double. Such a file is an error and gives no value, not even the 30 fetched
    // before.
    for (const char* malformed : {R"({"timer": )", "", "[1]", R"({"timer": 1e999})"}) {
        Serve(malformed);
        EXPECT_EQ(FetchAfresh(), "failed -1") << malformed;
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("remote-settings.json")));
    }
    // With the file gone the earlier 30 returns, which also shows that the failed fetches did not
    // overwrite it.
    std::filesystem::remove(dataFolder.Path() + "/remote-settings.json");
    EXPECT_EQ(FetchAfresh(), "Cached 30");
}

TEST_F(LocalRemoteConfigTest, AValueOfTheWrongKindGivesTheDefault) {
    // 4294967326 is 2^32 + 30 and would pass for 30 if it were cut to 32 bits. One unusable value
    // does not fail the fetch, so the origin stays Remote.
    for (const char* value : {R"("30")", "1.5", "true", "null", "[30]", "4294967326", "18446744073709551615"}) {
        Serve(fmt::format(R"({{"timer": {}}})", value));
        EXPECT_EQ(FetchAfresh(), "Remote -1") << value;
    }
}

class LocalAnalyticsTest : public EngineTest {
protected:
    LocalAnalyticsTest() { sdk.SetCollectionEnabled(true); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    const std::string file = dataFolder.Path() + "/analytics.jsonl";
    LocalAnalyticsSdk sdk{dataFolder.Path()};
};

TEST_F(LocalAnalyticsTest, WritesALineForEachEventWhileCollecting) {
    sdk.SetSessionTimeout(std::chrono::seconds(60));
    sdk.LogEvent("Open", {});
    // A gap of exactly the timeout keeps the session; the later gap of 61 s starts a new one. A
    // session is named by the time it began, hence 121 in the last line.
    The<Clock>().Skip(60);
    sdk.LogEvent("Say\n", {{"count", 3}, {"word", "hi"}});
    The<Clock>().Skip(61);
    sdk.SetUserProperty("skin", "Lime");
    sdk.LogEvent("Back", {});
    sdk.SetCollectionEnabled(false);
    sdk.LogEvent("Private", {});

    // The line break in the name is escaped, so an event stays on one line. Parameters and user
    // properties are left out where there are none.
    EXPECT_THAT(Lines(), ElementsAre(R"({"event":"Open","session":0,"time":0})",
                                     R"({"event":"Say\n","parameters":{"count":3,"word":"hi"},"session":0,"time":60})",
                                     R"({"event":"Back","session":121,"time":121,"user":{"skin":"Lime"}})"));
}

TEST_F(LocalAnalyticsTest, AFullFileKeepsItsNewestLinesWhole) {
    // Each line is longer than 1000 characters, so the events add up to more than 600,000. The
    // limit is checked after every event because it must hold at all times, not just at the end.
    for (int i = 0; i < 600; ++i) {
        sdk.LogEvent(std::to_string(i) + std::string(1000, '.'), {});
        ASSERT_LE(std::filesystem::file_size(file), LocalAnalyticsSdk::kMaxFileSize);
    }
    const std::vector<std::string> lines = Lines();
    EXPECT_GT(lines.size(), 100u);
    // A line that lost its front when old ones were dropped would not begin like this.
    EXPECT_THAT(lines, testing::Each(testing::StartsWith(R"({"event":)")));
    EXPECT_THAT(lines.back(), HasSubstr("599."));
}

TEST_F(LocalAnalyticsTest, AnUnwritableFileCostsOneWarning) {
    // A directory in the file's place makes each write fail.
    std::filesystem::create_directory(file);
    sdk.LogEvent("One", {});
    sdk.LogEvent("Two", {});
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("analytics.jsonl")));
}

}  // namespace
