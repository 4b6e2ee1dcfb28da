#pragma once

#include <optional>

#include "engine/prefs/internal/folder_lock.h"
#include "engine/prefs/internal/sqlite_database.h"
#include "engine/prefs/prefs_store.h"

namespace engine {

/// The database behind the PrefsStore.
class PrefsFile {
public:
    /// Reads what it can into `values`, setting a damaged file aside. Gives none, and logs why, if this run must not
    /// write: saving on top of progress that it could not read, or that another copy is changing, would corrupt it.
    static std::unique_ptr<PrefsFile> Open(const std::string& folder, PrefValues& values);

    /// Stores the values of `keys` in one transaction, deleting those that have none. Fails at once if locked.
    void Write(const std::set<std::string>& keys, const PrefValues& values);
    /// From now on, waits briefly for a lock to clear: for when no frame can be held up.
    void WaitForLocks();

private:
    explicit PrefsFile(const std::string& folder);

    PrefValues Load();
    PrefValues LoadOrStartAfresh();
    PrefValues ReadWithoutWriting() const;
    void SetAside();

    std::string path;
    FolderLock lock;
    std::optional<SqliteDatabase> database;
};

}  // namespace engine
