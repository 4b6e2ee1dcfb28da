/*
 * Stores typed preferences through PrefsManager, restarts the engine fixture and reads them back,
 * both through the manager and from the PrefsStore behind it. The manager puts a prefix before its
 * keys, so a new prefix hides earlier entries without erasing them. CustomDebug takes its switch
 * from the same store when a run begins, so a restart has to come between storing the switch and
 * logging.
 */
#include "engine/prefs/prefs_store.h"
#include "support/engine_test.h"
#include "tarnvel/prefs/custom_debug.h"
#include "tarnvel/prefs/prefs_manager.h"

using namespace engine;
using namespace testing;
using Tarnvel::PrefsManager;

namespace {

enum class Setting { Volume };

using PrefsManagerTest = EngineTest;

TEST_F(PrefsManagerTest, StoresEachKindBehindThePrefixAcrossRuns) {
    PrefsManager::SetUserData("flag", true);
    PrefsManager::SetUserData("debt", -1);
    PrefsManager::SetUserData(Setting::Volume, 0.5f);
    PrefsManager::SetUserData(std::string("name"), "Blob");
    Restart();
    // true is kept as the number 1, and an enum key is stored under its enumerator's name, hence
    // 00Volume.
    EXPECT_EQ(The<PrefsStore>().All(),
              (PrefValues{{"00flag", 1}, {"00debt", -1}, {"00Volume", 0.5f}, {"00name", std::string("Blob")}}));
    EXPECT_TRUE(PrefsManager::GetUserBool("flag", false));
    // The stored -1 wins over the default true, yet does not count as true.
    EXPECT_FALSE(PrefsManager::GetUserBool("debt", true));
    EXPECT_TRUE(PrefsManager::GetUserBool("absent", true));
    EXPECT_EQ(PrefsManager::GetUserFloat(Setting::Volume, 0), 0.5f);

    PrefsManager::DeleteKey("name");
    EXPECT_EQ(PrefsManager::GetUserString("name", "nobody"), "nobody");
    PrefsManager::SetPrefix("01");
    EXPECT_FALSE(PrefsManager::HasKey("flag"));
    PrefsManager::DeleteAll();
    EXPECT_THAT(The<PrefsStore>().All(), IsEmpty()) << "whatever their prefix";
}

TEST_F(PrefsManagerTest, TheDebugLogWritesOnlyInARunThatFindsItsSwitchAtOne) {
    PrefsManager::SetUserData("CustomDebugLoggerEnabled", 2);
    CustomDebug::LogError("off");
    PrefsManager::SetUserData("CustomDebugLoggerEnabled", 1);
    CustomDebug::LogError("still off");
    Restart();
    CustomDebug::Log("a", 2, nullptr);
    CustomDebug::LogWithPrefix("empty");
    CustomDebug::LogColored({1, 0, 0, 0.5f}, "red");
    CustomDebug::SetLoggingEnabled(false);
    CustomDebug::Log("off again");
    // A null argument prints as nothing, and the colour's alpha of 0.5 is left out of the tag.
    EXPECT_THAT(log.TakeInfos(), ElementsAre("a, 2, ", "empty: ", "<color=#FF0000>red</color>"));
}

}  // namespace
