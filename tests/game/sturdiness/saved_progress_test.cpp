// Long form: VORUZ_KILLS=1000 build/game-tests --gtest_filter='*Kill*'

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random_source.h"
#include "engine/scene/scene.h"
#include "game/progress/skins_manager.h"
#include "game/sturdiness/soak.h"
#include "support/driver_test.h"

namespace {

using engine::The;

class SavedProgress : public DriverTest {
protected:
    static constexpr int kSavings = 100'000;

    static SkinsManager& Skins() { return *The<engine::Scene>().Find<SkinsManager>(); }
    void StartAtTheMenu() {
        Start();
        Run("until screen == MenuScreen\nwait 0.1");
    }

    /// Buys one skin a frame in a process of its own, which is killed that long after the given purchase began.
    void KillAShopper(int purchase, int microseconds) {
        int began[2];
        ASSERT_EQ(pipe(began), 0);
        const pid_t shopper = fork();
        if (shopper == 0) {
            StartAtTheMenu();
            for (int bought = 0;; ++bought) {
                if (bought == purchase) close(began[1]);
                Skins().TryUnlockRandomSkin();
                Run("wait 0");
            }
        }
        close(began[1]);
        char nothing = 0;
        EXPECT_EQ(read(began[0], &nothing, 1), 0);
        close(began[0]);
        usleep(microseconds);
        kill(shopper, SIGKILL);
        int status = 0;
        waitpid(shopper, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
};

TEST_F(SavedProgress, AKillLeavesEachPurchaseWholeOrNotAtAll) {
    const std::vector<std::string> fresh = {fmt::format("00CharIntCoins={}", kSavings), "00UNS=Voruz", "00CUS=Voruz"};
    options.prefs = fresh;
    StartAtTheMenu();
    std::map<int, int> coinsBySkinCount;
    do {
        coinsBySkinCount[Skins().UnlockedSkinsCount()] = State()["prefs"]["00CharIntCoins"];
    } while (Skins().TryUnlockRandomSkin());
    Start();

    engine::RandomSource random(1);
    int skins = 1;
    for (int round = SoakSetting("VORUZ_KILLS", 12); round > 0 && !HasFailure(); --round) {
        driver.reset();
        options.prefs.clear();
        const int purchase = random.Range(0, 3);
        KillAShopper(purchase, random.Range(0, 600));

        StartAtTheMenu();
        const Json prefs = State()["prefs"];
        const int allSkins = coinsBySkinCount.rbegin()->first;
        EXPECT_GE(Skins().UnlockedSkinsCount(), std::min(skins + purchase, allSkins)) << "a finished purchase is lost";
        skins = Skins().UnlockedSkinsCount();
        EXPECT_EQ(prefs["00CharIntCoins"], coinsBySkinCount.at(skins));
        EXPECT_THAT(prefs["00UNS"].get<std::string>(), testing::EndsWith(prefs["00CUS"].get<std::string>()));
        if (skins == allSkins) {
            options.prefs = fresh;
            skins = 1;
            Start();
        }
    }
}

TEST_F(SavedProgress, HostileValuesLeaveEveryScreenWorking) {
    const std::string values[] = {
        "-1",
        "2147483647",
        "-2147483648",
        "",
        "text",
        ",,,",
        "<size=1e30>\xff'; DROP TABLE prefs;",
        std::string(100'000, ','),
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 40));
        options.prefs.clear();
        for (const char* key : {"CharIntCoins", "CharIntTickets", "CharIntExp", "CharIntLastPlayedLevel",
                                "CharIntMaxPlayedLevel", "CharBoolPrologueCompleted", "UNS", "CUS", "Lvl11trigger1"}) {
            options.prefs.push_back(fmt::format("00{}={}", key, value));
        }
        options.prefs.push_back("RemoteSettingsCache=" + value);
        StartAtTheMenu();
        for (const char* button : {"LevelsButton", "SkinsButton", "StoreButton"}) {
            Run(fmt::format("tap {}\nwait 0.5\ntap CloseButton\nwait 0.5", button));
        }
        Run("tap PlayButton\nuntil health == 100");
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
