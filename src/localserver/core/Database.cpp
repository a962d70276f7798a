/*
 * Runs SQL over one SQLite connection. The public templates hand a literal and its arguments to
 * Execute, which takes a cached statement from Prepared, binds, steps to the end and copies the
 * rows out, so no result points into SQLite's memory. SQLite's result codes go through Check,
 * which turns a failure into an exception, and Transact relies on that exception to roll back.
 */
#include "localserver/core/Database.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace gb::server {
namespace {

constexpr int BUSY_MILLISECONDS = 3000;

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Only integers keep their type. Other values are read as text, and NULL, which gives a
        // null pointer, becomes "". Row's accessors throw when asked for the other type.
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            row.values.emplace_back(int64_t{sqlite3_column_int64(statement, column)});
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.values.emplace_back(text ? std::string(text, sqlite3_column_bytes(statement, column)) : "");
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : fileName(file), connection(nullptr, sqlite3_close) {
    // O_EXCL makes this succeed only for a missing file, which then exists with mode 0600 before
    // SQLite opens it. An existing file keeps its mode.
    if (const int created = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600); created >= 0) close(created);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can return a handle even when opening fails. Owning it before the check gets it
    // closed, and lets Check read its error message.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
    // A commit is in the system's hands when it returns, so it outlives the process however that ends.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const std::string& sql) {
    Check(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at the start, so the work cannot fail halfway when its first write
    // needs it. SQLite does not nest transactions: a Transact inside the work throws here.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // After some errors, such as a full disk, SQLite has already rolled back. Another ROLLBACK
        // would then throw and hide the first error.
        if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
        throw;
    }
}

std::vector<Row> Database::Execute(const char* sql, const std::vector<SqlValue>& parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    // Resets the statement on every way out, including a throw, so that it holds no lock and can
    // be run again.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset(statement, sqlite3_reset);
    int index = 0;
    for (const SqlValue& value : parameters) {
        const auto* text = std::get_if<std::string>(&value);
        // SQLite counts parameters from 1, hence the increment before use.
        Check(text ? sqlite3_bind_text(statement, ++index, text->data(), text->size(), SQLITE_TRANSIENT)
                   : sqlite3_bind_int64(statement, ++index, std::get<int64_t>(value)));
    }
    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    if (result != SQLITE_DONE) Check(result);
    return rows;
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    // The key is the literal's address, not its text, so the pointer must stay valid and its
    // content unchanged for the life of the Database.
    if (const auto found = statements.find(sql); found != statements.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    statements.try_emplace(sql, statement, sqlite3_finalize);
    return statement;
}

int Database::ChangedRows() const {
    // SQLite updates this count only for INSERT, UPDATE and DELETE. After a statement such as
    // BEGIN it is still the earlier count, so the result of Run means nothing there.
    return sqlite3_changes(connection.get());
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    // SQLite calls a full disk an I/O error when the journal is what did not fit.
    const bool isFull = (result & 0xff) == SQLITE_FULL || sqlite3_system_errno(connection.get()) == ENOSPC;
    throw std::runtime_error(
        fmt::format("{}: {}", fileName, isFull ? "the disk is full" : sqlite3_errmsg(connection.get())));
}

}  // namespace gb::server
