// Long form: VORUZ_KILLS=1000 build/game-tests --gtest_filter='*Kill*'

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/data_node.h"
#include "engine/core/random_source.h"
#include "engine/scene/scene.h"
#include "game/progress/skins_manager.h"
#include "game/sturdiness/soak.h"
#include "support/driver_test.h"

namespace {

using engine::The;

// Plays the game in child processes that get killed, hindered or stopped, then opens the same data
// folder in the test's own process. What it finds there is compared with `coinsBySkinCount`, so
// that table must be filled before a child is forked.
class SavedProgress : public DriverTest {
protected:
    static constexpr int kSavings = 100'000;
    // Keeps the first of two copies from running on for good if the sign to stop does not come:
    // 3600 frames at most.
    static constexpr int kLongestFrames = 60 * 60;

    /// A fork that ends with the test, should the test end first. Its temporary files, which a kill leaves behind, go
    /// into a folder that the test removes.
    pid_t ForkAPlayer() const {
        // Returns twice, with 0 in the child. The child gets its own copy of the whole fixture, so
        // what it changes there does not reach the test.
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setenv("TMPDIR", playersTemporaryFiles.Path().c_str(), 1);
        }
        return child;
    }

    // Looked up anew on each call, since a new start builds a new scene. The game must be running.
    static SkinsManager& Skins() { return *The<engine::Scene>().Find<SkinsManager>(); }
    void StartAtTheMenu() {
        Start();
        Run("until screen == MenuScreen\nwait 0.1");
    }

    /// Coins for every skin, and the coins left after each purchase.
    void StartWithCoinsForAllSkins() {
        // The savings have to cover every skin, because a refused purchase is taken to mean that
        // all are owned.
        options.prefs = {fmt::format("00CharIntCoins={}", kSavings), "00UNS=Voruz", "00CUS=Voruz"};
        StartAtTheMenu();
        // The first entry is written before any purchase, so the count of 1 with all 100,000 coins
        // is in the table too.
        do {
            coinsBySkinCount[Skins().UnlockedSkinsCount()] = State()["prefs"]["00CharIntCoins"];
        } while (Skins().TryUnlockRandomSkin());
        // The prefs still hold the fresh savings, so this start undoes the purchases. Clearing
        // them afterwards lets later starts go on from what is saved.
        Start();
        options.prefs.clear();
    }

    /// Expects the progress that a new start finds to be whole: the coins fit the skins, and the skin worn is one of
    /// them. Gives the number of skins.
    int ExpectWholeProgress() {
        StartAtTheMenu();
        const Json prefs = State()["prefs"];
        // Coins and skins must belong to the same purchase. A count that was not seen before makes
        // `at` throw.
        EXPECT_EQ(prefs["00CharIntCoins"], coinsBySkinCount.at(Skins().UnlockedSkinsCount()));
        // A bought skin is put at the end of the list and worn at once, so `Voruz,Berry` goes with
        // `Berry`.
        EXPECT_THAT(prefs["00UNS"].get<std::string>(), testing::EndsWith(prefs["00CUS"].get<std::string>()));
        return Skins().UnlockedSkinsCount();
    }

    /// Buys skins and visits every screen, then plays. Gives the number of skins owned, which should be all.
    int ShopAndPlay() {
        while (Skins().TryUnlockRandomSkin()) Run("wait 0");
        for (const char* button : {"LevelsButton", "SkinsButton", "StoreButton"}) {
            Run(fmt::format("tap {}\nwait 0.5\ntap CloseButton\nwait 0.5", button));
        }
        // Health reaches 100 once the slime is in the level, so the key is not pressed too early.
        Run("tap PlayButton\nuntil health == 100\nkey down right\nwait 1");
        return Skins().UnlockedSkinsCount();
    }

    /// Runs `play` in a process of its own, which ends with the status that it returns. An exception ends it with
    /// 255. Gives that status.
    int InAProcessOfItsOwn(const std::function<int()>& play) {
        const pid_t child = ForkAPlayer();
        if (child == 0) {
            int status = 255;
            try {
                status = play();
                // The game is closed here by hand, because `_Exit` runs no destructors. That also
                // keeps the child from removing the temporary folders that the test still needs.
                driver.reset();
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
            std::_Exit(status);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status and gives -1, which no proper status
        // equals.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The coins left for each number of skins owned. The last key is the number of all skins.
    std::map<int, int> coinsBySkinCount;
    TemporaryFolder playersTemporaryFiles;

    /// Buys one skin a frame in a process of its own, which is killed that long after the given purchase began.
    void KillAShopper(int purchase, int microseconds) {
        // Nothing is written to this pipe. The child closes its end as the sign, and the reader
        // then sees the end of the stream.
        int began[2];
        ASSERT_EQ(pipe(began), 0);
        const pid_t shopper = ForkAPlayer();
        if (shopper == 0) {
            StartAtTheMenu();
            // The loop has no end, so the child stays in it until the kill and does not run on
            // into the test.
            for (int bought = 0;; ++bought) {
                // With `purchase` at 2, purchases 0 and 1 are done and a frame has followed each
                // before the sign is given.
                if (bought == purchase) close(began[1]);
                Skins().TryUnlockRandomSkin();
                Run("wait 0");
            }
        }
        // The pipe ends when all copies of the writing end are closed, so the test's own copy must
        // go before the read or it would wait for ever.
        close(began[1]);
        char nothing = 0;
        EXPECT_EQ(read(began[0], &nothing, 1), 0);
        close(began[0]);
        usleep(microseconds);
        kill(shopper, SIGKILL);
        int status = 0;
        waitpid(shopper, &status, 0);
        // Makes sure that the kill ended the child, and not a crash before it.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
};

TEST_F(SavedProgress, AKillLeavesEachPurchaseWholeOrNotAtAll) {
    const std::vector<std::string> fresh = {fmt::format("00CharIntCoins={}", kSavings), "00UNS=Voruz", "00CUS=Voruz"};
    StartWithCoinsForAllSkins();

    // The seed is fixed, so purchases and delays are drawn the same each run, though the point
    // that a kill hits still varies.
    engine::RandomSource random(1);
    int skins = 1;
    for (int round = SoakSetting("VORUZ_KILLS", 12); round > 0 && !HasFailure(); --round) {
        // The test's own game has to let go of the store before the child opens it.
        driver.reset();
        // Otherwise the child would begin with the fresh savings again after a round that sold the
        // last skin.
        options.prefs.clear();
        const int purchase = random.Range(0, 3);
        KillAShopper(purchase, random.Range(0, 600));

        StartAtTheMenu();
        const Json prefs = State()["prefs"];
        const int allSkins = coinsBySkinCount.rbegin()->first;
        // With 3 skins owned and `purchase` at 2, at least 5 must be there. The purchase under way
        // may count or not, so more is fine.
        EXPECT_GE(Skins().UnlockedSkinsCount(), std::min(skins + purchase, allSkins)) << "a finished purchase is lost";
        skins = Skins().UnlockedSkinsCount();
        // The coins show whether that last purchase was saved whole: they must be those left at
        // exactly this number of skins.
        EXPECT_EQ(prefs["00CharIntCoins"], coinsBySkinCount.at(skins));
        EXPECT_THAT(prefs["00UNS"].get<std::string>(), testing::EndsWith(prefs["00CUS"].get<std::string>()));
        // With nothing left to buy, the next kill would hit no purchase, so the savings start
        // afresh.
        if (skins == allSkins) {
            options.prefs = fresh;
            skins = 1;
            Start();
        }
    }
}

TEST_F(SavedProgress, AFullDiskOrAReadOnlyFolderIsLoggedAndPlayGoesOn) {
    const std::string prefsFile = dataFolder.Path() + "/prefs.db";
    const auto fillTheDisk = [&] {
        // Two purchases in, the saves may grow the log of the store by two more pages only.
        StartAtTheMenu();
        // These two purchases are made before the limit, so they must survive.
        for (int bought = 0; bought < 2; ++bought) Run("wait 0.1"), Skins().TryUnlockRandomSkin();
        Run("wait 0.1");
        // By default this signal ends the process. Ignored, it turns a write past the limit into
        // an ordinary error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // A page takes 4096 bytes and a header of 24 in the log, so the room left is 8240 bytes.
        const auto room = static_cast<rlim_t>(std::filesystem::file_size(prefsFile + "-wal") + 2 * (4096 + 24));
        const rlimit limit{room, room};
        // The hard limit is lowered too and holds for the rest of the process, which is one reason
        // to do this in a child.
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto forbidWriting = [&] {
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path()))
            chmod(file.path().c_str(), 0444);
        chmod(dataFolder.Path().c_str(), 0555);
        // The process may go on as another user, who must still be able to write temporary files.
        chmod(playersTemporaryFiles.Path().c_str(), 01777);
        // Rights are given up after the `chmod` calls, since those need the owner or root.
        if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(254);  // root may write anywhere
        StartAtTheMenu();
    };
    struct Hindrance {
        std::function<void()> hinder;
        const char* complaint;
        int leastSkinsKept, mostSkinsKept;
    };
    // A full disk keeps the first skin and the two bought before it, and perhaps some that still
    // fit, so 100 is a loose upper bound. A read-only folder keeps exactly the one skin from
    // before.
    const Hindrance hindrances[] = {{fillTheDisk, "Progress cannot be saved for now", 3, 100},
                                    {forbidWriting, "Progress will not be saved", 1, 1}};
    for (const auto& [hinder, complaint, leastSkinsKept, mostSkinsKept] : hindrances) {
        SCOPED_TRACE(complaint);
        StartWithCoinsForAllSkins();
        Run("wait 0.1");
        driver.reset();
        const int status = InAProcessOfItsOwn([&, &hinder = hinder, &complaint = complaint] {
            hinder();
            const int owned = ShopAndPlay();
            // The log taken here is the child's own copy, which the test cannot read. So its lines
            // are printed, and the verdict travels as the exit status.
            const std::vector<std::string> errors = log.TakeErrors();
            const bool logged = !errors.empty() && errors.front().find(complaint) != std::string::npos;
            for (const std::string& error : errors) fmt::print(stderr, "logged: {}\n", error);
            // All skins must be owned in the running game, even though not all of them were saved.
            return logged && owned == coinsBySkinCount.rbegin()->first ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << "the log of that process is above";
        // The rights are given back before the next start, which has to open and write the store.
        chmod(dataFolder.Path().c_str(), 0700);
        chmod(prefsFile.c_str(), 0600);
        const int skins = ExpectWholeProgress();
        EXPECT_GE(skins, leastSkinsKept);
        EXPECT_LE(skins, mostSkinsKept);
        driver.reset();
        std::filesystem::remove_all(dataFolder.Path());
        // The next hindrance needs an empty folder at the same path.
        std::filesystem::create_directory(dataFolder.Path());
    }
}

TEST_F(SavedProgress, ASecondCopyOfTheGamePlaysWithoutMixingItsProgressIn) {
    StartWithCoinsForAllSkins();
    driver.reset();
    // Both pipes carry their sign by being closed: one tells the test that the first copy is at
    // the menu, the other tells that copy to stop.
    int atTheMenu[2], stop[2];
    ASSERT_EQ(pipe(atTheMenu), 0);
    ASSERT_EQ(pipe(stop), 0);
    const pid_t first = ForkAPlayer();
    if (first == 0) {
        close(atTheMenu[0]);
        // A writing end left open in the child would keep `stop` from ever ending.
        close(stop[1]);
        StartAtTheMenu();
        close(atTheMenu[1]);
        // While the test holds its end, `read` now gives -1 at once instead of waiting, and the
        // frames go on. After the close it gives 0.
        fcntl(stop[0], F_SETFL, O_NONBLOCK);
        char nothing = 0;
        for (int frame = 0; read(stop[0], &nothing, 1) != 0 && frame < kLongestFrames; ++frame) {
            if (frame % 10 == 0) Skins().TryUnlockRandomSkin();
            Run("wait 0");
        }
        const int skins = Skins().UnlockedSkinsCount();
        driver.reset();
        // The number of skins is handed over as the exit status, which has room for 0 to 255.
        std::_Exit(skins);
    }
    close(atTheMenu[1]);
    close(stop[0]);
    char nothing = 0;
    // Waits until the first copy is at the menu, so the game started next is surely the second.
    EXPECT_EQ(read(atTheMenu[0], &nothing, 1), 0);

    StartAtTheMenu();
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("another copy of the game")));
    // The second copy can buy every skin for itself, but none of this may show up in the saved
    // progress.
    EXPECT_EQ(ShopAndPlay(), coinsBySkinCount.rbegin()->first);
    close(stop[1]);
    int status = 0;
    waitpid(first, &status, 0);
    // Both copies must be gone before the last check, so that its start is not taken for another
    // second copy.
    driver.reset();
    ASSERT_TRUE(WIFEXITED(status));
    // What is saved is the first copy's progress: the number of skins that it ended with.
    EXPECT_EQ(ExpectWholeProgress(), WEXITSTATUS(status));
}

TEST_F(SavedProgress, HostileValuesLeaveEveryScreenWorking) {
    // Numbers at and beyond sensible limits, an empty value, plain text, bare separators, a quote
    // that would break out of an SQL string, and one very long list of empty names.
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
        // All keys get the same value at once, whether they hold a number, a flag or a list.
        for (const char* key : {"CharIntCoins", "CharIntTickets", "CharIntExp", "CharIntLastPlayedLevel",
                                "CharIntMaxPlayedLevel", "CharBoolPrologueCompleted", "UNS", "CUS", "Lvl11trigger1"}) {
            options.prefs.push_back(fmt::format("00{}={}", key, value));
        }
        // This key is stored without the leading `00`.
        options.prefs.push_back("RemoteSettingsCache=" + value);
        StartAtTheMenu();
        for (const char* button : {"LevelsButton", "SkinsButton", "StoreButton"}) {
            Run(fmt::format("tap {}\nwait 0.5\ntap CloseButton\nwait 0.5", button));
        }
        Run("tap PlayButton\nuntil health == 100");
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(SavedProgress, ADamagedStoreIsReadOrSetAsideUntouchedAndPlayGoesOn) {
    const std::string prefsFile = dataFolder.Path() + "/prefs.db";
    options.prefs = {"00CharIntCoins=420",
                     "00UNS=Voruz,Berry",
                     "00CUS=Berry",
                     "00CharIntMaxPlayedLevel=4",
                     "00CharBoolPrologueCompleted=1",
                     "RemoteSettingsCache={\"inter_timer\": 20}"};
    // The start writes these prefs into the store, and closing the game completes the file that is
    // then copied as the sound one.
    StartAtTheMenu();
    driver.reset();
    options.prefs.clear();
    const std::string sound = engine::ReadTextFile(prefsFile);

    engine::RandomSource random(SoakSetting("VORUZ_DAMAGE_SEED", 1));
    const auto anywhere = [&] { return random.Range(0, static_cast<int>(sound.size())); };
    for (int round = SoakSetting("VORUZ_DAMAGED_STORES", 12); round > 0 && !HasFailure(); --round) {
        std::string damaged = sound;
        switch (random.Range(0, 4)) {
            case 0:
                damaged.resize(anywhere());
                break;
            case 1:
                // Dividing and multiplying by 4096 finds the start of a page: position 10,000
                // gives 8192. The whole page is then zeroed.
                damaged.replace(anywhere() / 4096 * 4096, 4096, 4096, '\0');
                break;
            case 2:
                damaged += std::string(random.Range(1, 5000), '\x5a');
                break;
            default:
                // One to eight single bytes are overwritten, possibly with the value that was
                // there.
                for (int bytes = random.Range(1, 9); bytes > 0; --bytes) {
                    damaged[anywhere()] = static_cast<char>(random.Range(0, 256));
                }
        }
        damaged.resize(std::min(damaged.size(), sound.size() + 5000));
        // This also removes a `.damaged` file from the round before, which would make the check
        // below take the wrong branch.
        std::filesystem::remove_all(dataFolder.Path());
        dataFolder.Write("prefs.db", damaged);

        StartAtTheMenu();
        for (const char* button : {"LevelsButton", "SkinsButton", "StoreButton"}) {
            Run(fmt::format("tap {}\nwait 0.5\ntap CloseButton\nwait 0.5", button));
        }
        Run("tap PlayButton\nuntil health == 100");
        driver.reset();
        const std::vector<std::string> errors = log.TakeErrors();
        // Two outcomes are accepted: the store is set aside byte for byte with a single error
        // logged, or it is used and no error is logged.
        if (std::filesystem::exists(prefsFile + ".damaged")) {
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("damaged")));
            // Comparing inside `EXPECT_TRUE` keeps the binary contents out of the failure message.
            EXPECT_TRUE(engine::ReadTextFile(prefsFile + ".damaged") == damaged) << "the damaged store was changed";
        } else {
            EXPECT_THAT(errors, testing::IsEmpty());
        }
    }
}

}  // namespace
