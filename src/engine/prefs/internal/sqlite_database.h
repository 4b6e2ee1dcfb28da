#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace engine {

/// Its message names the database file.
struct SqliteError : std::runtime_error {
    SqliteError(int resultCode, const std::string& message) : std::runtime_error(message), code(resultCode) {}

    int code;
};

/// An open SQLite database. Whatever fails throws a SqliteError.
class SqliteDatabase {
public:
    /// A `Snapshot` reads the main file as it lies there, with no locks and no side files.
    enum class Access { ReadWrite, ReadOnly, Snapshot };
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    SqliteDatabase(std::string databaseFile, Access access);

    sqlite3* Handle() const { return handle.get(); }
    void Execute(const char* sql) const;
    Statement Prepare(const char* sql) const;
    /// Whether it gave a row. After the last one, the statement is ready to run again.
    bool Step(const Statement& statement) const;

private:
    void Check(int result) const;

    std::string file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle{nullptr, sqlite3_close_v2};
};

}  // namespace engine
