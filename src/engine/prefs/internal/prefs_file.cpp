/*
 * Keeps key and value pairs in an SQLite table, under a folder lock that helps decide whether this
 * run may write. Open gives either a file that is ready for Write, or none and whatever values
 * could still be read. Loading checks the content before changing it: damaged content is moved
 * aside and a new database begun, while other errors lead to reading without writing. Write passes
 * its errors on to the caller.
 */
#include "engine/prefs/internal/prefs_file.h"

#include <filesystem>
#include <utility>

#include "engine/core/log_sink.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Access = SqliteDatabase::Access;

constexpr int kLockWaitMilliseconds = 200;

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The size is asked for after the text, because fetching the text may convert the value and so
    // change its length. Passing it keeps text with zero bytes whole.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PrefValue ColumnValue(sqlite3_stmt* row, int column) {
    // Read before the value is fetched, since a conversion would make the type unreliable.
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT) return ColumnText(row, column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
    const sqlite3_int64 number = sqlite3_column_int64(row, column);
    // A number that does not fit, such as 3000000000, gives a default PrefValue instead of a
    // cut-off int.
    if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
    return {};
}

void BindText(sqlite3_stmt* statement, int place, const std::string& text) {
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so `text` must live
    // until the statement has run.
    sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int place, const PrefValue& value) {
    if (const auto* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, place, *number);
    if (const auto* number = std::get_if<float>(&value)) sqlite3_bind_double(statement, place, *number);
    if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, place, *text);
}

PrefValues ReadValues(const SqliteDatabase& database) {
    PrefValues values;
    const auto rows = database.Prepare("SELECT key, value FROM prefs");
    while (database.Step(rows)) values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
    return values;
}

bool PassesIntegrityCheck(const SqliteDatabase& database) {
    // The 1 ends the check at the first problem. A sound database gives the single row "ok".
    const auto verdict = database.Prepare("PRAGMA integrity_check(1)");
    return database.Step(verdict) && ColumnText(verdict.get(), 0) == "ok";
}

/// Whether the content is at fault, not the circumstances. A plain error comes from a table of another shape.
bool MeansDamage(const SqliteError& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

}  // namespace

PrefsFile::PrefsFile(const std::string& folder) : path(fs::path(folder) / "prefs.db"), lock(folder) {}

std::unique_ptr<PrefsFile> PrefsFile::Open(const std::string& folder, PrefValues& values) {
    std::error_code reportedOnOpening;
    // Must come before the constructor, whose lock opens the folder itself.
    fs::create_directories(folder, reportedOnOpening);
    std::unique_ptr<PrefsFile> file(new PrefsFile(folder));

    if (file->lock.HeldElsewhere()) {
        LogSink::Warning("Progress will not be saved: another copy of the game is using {}", file->path);
    } else {
        try {
            values = file->LoadOrStartAfresh();
            return file;
        } catch (const std::runtime_error& error) {
            // A failed rename in SetAside ends here too, as a filesystem_error is also a
            // runtime_error.
            LogSink::Error("Progress will not be saved: {}", error.what());
        }
    }
    values = file->ReadWithoutWriting();
    return nullptr;
}

PrefValues PrefsFile::LoadOrStartAfresh() {
    try {
        return Load();
    } catch (const SqliteError& error) {
        if (!MeansDamage(error)) throw;
        LogSink::Error("The saved progress is damaged: {}", error.what());
    }
    SetAside();
    // The old files are out of the way, so this creates a new database. If it fails as well, the
    // error goes to Open and there is no third try.
    return Load();
}

PrefValues PrefsFile::Load() {
    database.emplace(path, Access::ReadWrite);
    WaitForLocks();
    // Closing would fold the log into the file, which must stay as it is until it is known to be sound.
    sqlite3_db_config(database->Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Thrown with this code so that MeansDamage recognises it and the file is set aside.
    if (!PassesIntegrityCheck(*database)) throw SqliteError(SQLITE_CORRUPT, path + ": it fails the integrity check");

    // Only after the check, as this may write. A `prefs` table with other columns is left alone
    // here, and the query in ReadValues then fails with SQLITE_ERROR, which counts as damage.
    database->Execute("PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    PrefValues values = ReadValues(*database);
    database->Execute("PRAGMA journal_mode=WAL");

    // The content has now been read in full, so closing may fold the log in again. With the
    // timeout back at 0, Write fails at once on a lock and does not hold up a frame.
    sqlite3_db_config(database->Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(database->Handle(), 0);
    return values;
}

PrefValues PrefsFile::ReadWithoutWriting() const {
    // The usual way sees the newest saves, but needs side files, which a read-only or full disk refuses.
    for (const Access access : {Access::ReadOnly, Access::Snapshot}) {
        try {
            return ReadValues(SqliteDatabase(path, access));
        } catch (const SqliteError&) {
            continue;  // the cause is in the log already
        }
    }
    return {};
}

void PrefsFile::SetAside() {
    // The database must be closed before its files are renamed. After a failed Load the setting
    // against folding in the log still holds, so closing leaves the damaged file as it was.
    database.reset();
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    // Each side file keeps its ending behind the new name, so that SQLite still finds it there.
    // The main file goes last, so a failure midway cannot leave an old log beside a new database.
    for (const char* ending : {"-shm", "-wal", ""}) {
        if (fs::exists(path + ending)) fs::rename(path + ending, aside + ending);
    }
    LogSink::Warning("It is kept as {}, and play starts afresh", aside);
}

void PrefsFile::WaitForLocks() {
    sqlite3_busy_timeout(database->Handle(), kLockWaitMilliseconds);
}

void PrefsFile::Write(const std::set<std::string>& keys, const PrefValues& values) {
    const auto store = database->Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    const auto erase = database->Prepare("DELETE FROM prefs WHERE key = ?");
    try {
        // IMMEDIATE takes the write lock here, so a lock held elsewhere shows before the first key
        // is handled.
        database->Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            const auto& statement = entry == values.end() ? erase : store;
            BindText(statement.get(), 1, key);
            if (entry != values.end()) BindValue(statement.get(), 2, entry->second);
            database->Step(statement);
        }
        database->Execute("COMMIT");
    } catch (const SqliteError&) {
        // A failed BEGIN opens no transaction, and SQLite ends one by itself on some errors.
        // ROLLBACK would then fail too and hide the first error.
        if (!sqlite3_get_autocommit(database->Handle())) database->Execute("ROLLBACK");
        throw;
    }
}

}  // namespace engine
