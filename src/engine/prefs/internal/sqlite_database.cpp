/*
 * Wraps SQLite's C calls so that failures become exceptions that name the file. Statements carry
 * their own finalizer and the handle its own closer, so both are released when an exception
 * passes.
 */
#include "engine/prefs/internal/sqlite_database.h"

#include <fmt/core.h>

namespace engine {
namespace {

std::string FileUri(const std::string& file) {
    std::string uri = "file:";
    // Escaping each byte keeps a ? in the path from starting the URI's parameters: it becomes %3F.
    // Bytes above 127 must be unsigned to give two digits.
    for (const unsigned char byte : file) uri += fmt::format("%{:02X}", byte);
    return uri;
}

}  // namespace

SqliteDatabase::SqliteDatabase(std::string databaseFile, Access access) : file(std::move(databaseFile)) {
    const std::string uri = FileUri(file) + (access == Access::Snapshot ? "?immutable=1" : "");
    const int mode = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    // Owned before the check, because a failed opening usually still gives a handle, which must be
    // closed and holds the message.
    handle.reset(opened);
    Check(result);
}

void SqliteDatabase::Execute(const char* sql) const {
    Check(sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr));
}

SqliteDatabase::Statement SqliteDatabase::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(Handle(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool SqliteDatabase::Step(const Statement& statement) const {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
    Check(sqlite3_reset(statement.get()));  // repeats the step's error, if it had one
    return false;
}

void SqliteDatabase::Check(int result) const {
    if (result != SQLITE_OK) throw SqliteError(result, fmt::format("{}: {}", file, sqlite3_errmsg(Handle())));
}

}  // namespace engine
