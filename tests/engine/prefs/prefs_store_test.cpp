/*
 * Checks that saved preferences survive kills, locks, full disks and damaged files, either as a
 * whole or not at all. Values go through a store into prefs.db in a temporary folder, and are read
 * back by a new store or by a separate SQLite connection. Commit stands for the end of a frame,
 * and destroying a store also writes what was saved or set. Cases that kill or cripple the process
 * run in a child process, whose files the parent then inspects.
 */
#include "engine/prefs/prefs_store.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/assets/data_node.h"
#include "engine/prefs/internal/sqlite_database.h"
#include "support/log_capture.h"
#include "support/test_folders.h"

using namespace engine;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::HasSubstr;

namespace {

class PrefsStoreTest : public testing::Test {
protected:
    // Spends coins and adds skins in two separate saves without a Commit between them. If a store
    // wrote at each Save, a failure could leave the coins spent and the skins missing, which the
    // tests would see as a mixed wallet.
    static void Buy(PrefsStore& store, int coinsLeft, const std::string& skins) {
        store.SetInt("coins", coinsLeft);
        store.Save();
        store.SetString("skins", skins);
        store.Save();
    }
    // No Commit follows, so the wallet reaches the file only through the destructor of the store.
    void StoreWallet(int coins, const std::string& skins) {
        PrefsStore store(folder.Path());
        Buy(store, coins, skins);
    }
    static std::string Wallet(const PrefsStore& store) {
        // An empty store gives "0 ", since a missing number reads as 0 and a missing text as
        // nothing.
        return std::to_string(store.GetInt("coins")) + " " + store.GetString("skins");
    }
    std::string WalletAtNextStart() const { return Wallet(PrefsStore(folder.Path())); }
    /// As another program would see it.
    std::string WalletOnDisk() const {
        const SqliteDatabase database = Connect();
        // Sorting by key puts coins before skins, so the joined text has the form that Wallet()
        // gives, such as "50 a".
        const auto row = database.Prepare("SELECT group_concat(value, ' ') FROM (SELECT * FROM prefs ORDER BY key)");
        database.Step(row);
        // The text belongs to the statement, so it is copied into the result before the row goes
        // out of scope.
        return reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
    }
    SqliteDatabase Connect() const { return {file, SqliteDatabase::Access::ReadWrite}; }
    static void RunFrames(PrefsStore& store, int count) {
        for (int i = 0; i < count; ++i) store.Commit();
    }

    LogCapture log;
    TemporaryFolder folder;
    // Built from the folder's path, so it must stay declared after the folder.
    std::string file = folder.Path() + "/prefs.db";
};

TEST_F(PrefsStoreTest, KeepsKindsAndDeletionsAndGivesTheDefaultForAnotherKind) {
    // The folder does not exist yet, and its name holds characters that have a meaning in a URI.
    // The store must create it and take the name literally.
    const std::string odd = folder.Path() + "/new/100% a?b#c";
    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop: 23 characters, the zero and two bytes for the é make 26.
    const std::string text("12'); DROP TABLE prefs;\0é", 26);
    {
        PrefsStore store(odd);
        store.SetInt("wiped", 1);
        store.Save();
        store.Commit();
        // The key "wiped" is already in the file by now, so DeleteAll has to remove it from there
        // and not just from memory.
        store.DeleteAll();
        store.SetInt("int", -7);
        store.SetFloat("float", 3);
        store.SetString("text", text);
        store.SetInt("deleted", 1);
        store.DeleteKey("deleted");
    }
    // 4294967297 is one more than 2 to the power of 32 and would turn into 1 if it were cut to 32
    // bits. The blob holds the byte of the character "1". Both must be listed with an empty value
    // and read as the default, not as 1.
    SqliteDatabase(odd + "/prefs.db", SqliteDatabase::Access::ReadWrite)
        .Execute("INSERT INTO prefs VALUES('huge', 4294967297), ('blob', x'31')");

    const PrefsStore store(odd);
    EXPECT_EQ(store.All(), (PrefValues{{"int", -7}, {"float", 3.0f}, {"text", text}, {"huge", {}}, {"blob", {}}}));
    for (const char* key : {"float", "text", "huge", "blob", "absent"}) EXPECT_EQ(store.GetInt(key, 99), 99) << key;
    EXPECT_EQ(store.GetString("int", "default"), "default");
}

TEST_F(PrefsStoreTest, AKillKeepsTheFramesThatEndedAndNothingOfTheOneThatDidNot) {
    const auto play = [&] {
        PrefsStore store(folder.Path());
        Buy(store, 50, "a");
        store.Commit();
        Buy(store, 0, "a,b");
        // SIGKILL cannot be caught, so no destructor runs and the second purchase has no chance to
        // be written. Only the first, which a Commit ended, may be found afterwards.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(play(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(WalletAtNextStart(), "50 a");
}

TEST_F(PrefsStoreTest, ASaveThatFailsIsLoggedOnceAndLaterStoredWhole) {
    StoreWallet(50, "a");
    // The first obstacle holds the write lock, while others may still read. The second refuses
    // only the skins, and as FAIL does not undo earlier changes, coins that were already written
    // stay unless the store rolls them back itself.
    const std::pair<const char*, const char*> obstacles[] = {
        {"BEGIN IMMEDIATE", "COMMIT"},
        {"CREATE TRIGGER half BEFORE INSERT ON prefs WHEN new.key = 'skins' BEGIN SELECT RAISE(FAIL, 'no'); END",
         "DROP TRIGGER half"}};
    for (const auto& [obstruct, clear] : obstacles) {
        PrefsStore store(folder.Path());
        const std::string before = Wallet(store);
        const SqliteDatabase other = Connect();
        other.Execute(obstruct);
        // The wallet goes from "50 a" to "40 a,b" in the first pass and on to "30 a,b,b" in the
        // second.
        Buy(store, store.GetInt("coins") - 10, store.GetString("skins") + ",b");
        RunFrames(store, 200);
        // The obstacle stands for 200 frames, yet one error is all that may be logged.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("prefs.db")));
        EXPECT_EQ(WalletOnDisk(), before);

        other.Execute(clear);
        // Nothing is set or saved again here, so the store must retry by itself what it could not
        // write.
        RunFrames(store, 200);
        EXPECT_EQ(WalletOnDisk(), Wallet(store));
    }
}

TEST_F(PrefsStoreTest, AFullOrReadOnlyDiskIsLoggedAndTheProgressIsStillRead) {
    const auto fillDisk = [] {
        // A write beyond the size limit raises SIGXFSZ, which would end the process. Ignoring it
        // makes the write fail with an error instead, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, 0};
        setrlimit(RLIMIT_FSIZE, &nothing);
    };
    const auto forbidWriting = [&] {
        std::filesystem::permissions(file, std::filesystem::perms(0444));
        std::filesystem::permissions(folder.Path(), std::filesystem::perms(0555));
        // The permissions have to be changed first, since the process may no longer do so once it
        // has given up being root. Exit code 2 makes the test fail if that step is refused.
        if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(2);  // root may write anywhere
    };
    // Runs in a child process, where a failed expectation would not reach the parent, so the
    // result is passed as the exit code. _Exit skips the destructors, so the child neither saves
    // on the way out nor cleans up the folder that the parent still uses.
    const auto play = [&](const std::function<void()>& hinder) {
        hinder();
        PrefsStore store(folder.Path());
        const bool read = Wallet(store) == "50 a";
        Buy(store, 0, "a,b");
        RunFrames(store, 200);
        std::_Exit(read && Wallet(store) == "0 a,b" && log.TakeErrors().size() == 1 ? 0 : 1);
    };
    StoreWallet(50, "a");
    EXPECT_EXIT(play(fillDisk), ExitedWithCode(0), "");
    EXPECT_EQ(WalletAtNextStart(), "50 a");
    EXPECT_EXIT(play(forbidWriting), ExitedWithCode(0), "");
    // The size limit ended with the child, but permissions stay on the disk. The folder must be
    // writable again before files can be created or deleted in it.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(WalletAtNextStart(), "50 a");
}

TEST_F(PrefsStoreTest, AStoreThatIsLockedAtTheStartIsNeverSavedOver) {
    StoreWallet(50, "a");
    {
        // Held in an optional so that the lock can be released while the store lives on.
        std::optional<SqliteDatabase> other = Connect();
        other->Execute("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
        PrefsStore store(folder.Path());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("locked")));
        // From here on the store could write, but it has never seen the "50 a" in the file. Saving
        // "1 fresh" would wipe out progress that it failed to read.
        other.reset();
        Buy(store, 1, "fresh");
    }
    EXPECT_EQ(WalletAtNextStart(), "50 a");
}

TEST_F(PrefsStoreTest, ASecondCopyOfTheGameReadsButDoesNotMixItsProgressIn) {
    PrefsStore first(folder.Path());
    Buy(first, 50, "a");
    first.Commit();
    {
        PrefsStore second(folder.Path());
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("another copy")));
        EXPECT_EQ(Wallet(second), "50 a");
        Buy(first, 0, "a,b");
        first.Commit();
        // The value rests on the 50 coins that the second store read at its start, while the first
        // has since spent them. If it were written at the end of the scope, the file would show
        // "51 a,b".
        second.SetInt("coins", 51);
    }
    EXPECT_EQ(WalletOnDisk(), "0 a,b");
}

TEST_F(PrefsStoreTest, EachDamagedFileIsSetAsideUntouchedAndSavingGoesOn) {
    // A sound database whose table has the right name but other columns. Its bytes are kept for
    // the last case, and the file is removed so that a normal one can be made.
    Connect().Execute("CREATE TABLE prefs(other)");
    const std::string otherShape = ReadTextFile(file);
    std::filesystem::remove(file);
    StoreWallet(50, "a");
    const std::string sound = ReadTextFile(file);

    // The cases are plain text, a file cut in half, a file whose last 4096 bytes are overwritten,
    // and a table of another shape. Their order matters, because each file set aside takes the
    // next free ending.
    const std::pair<std::string, const char*> cases[] = {
        {"this is no database, though it is long enough to be taken for one", ".damaged"},
        {sound.substr(0, sound.size() / 2), ".damaged-2"},
        {sound.substr(0, sound.size() - 4096) + std::string(4096, 'x'), ".damaged-3"},
        {otherShape, ".damaged-4"}};
    for (const auto& [content, ending] : cases) {
        folder.Write("prefs.db", content);
        // The store starts empty after setting the file aside, and the next wallet is saved in its
        // place.
        EXPECT_EQ(WalletAtNextStart(), "0 ");
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
        StoreWallet(1, "b");
        EXPECT_EQ(WalletAtNextStart(), "1 b");
    }
    // Checked after all cases, so a later file that replaced an earlier one would be noticed.
    // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message.
    for (const auto& [content, ending] : cases) EXPECT_TRUE(ReadTextFile(file + ending) == content) << ending;
}

}  // namespace
