/*
 * Reads are served from a map that the constructor fills once from SQLite; setters change the map
 * and note the key in `changed`. Flush walks that set inside one transaction, and Write looks each
 * key up in the map again to choose between replacing and deleting its row. So the map holds the
 * wanted state, and `changed` only says where the file may differ from it. SQLite failures turn
 * into exceptions in Require, which reads the connection's latest error and so has to run before
 * another call on that connection.
 */
#include "engine/assets/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>

namespace gb {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The result code is dropped: a failed prepare leaves the pointer null, and callers pass that test
// to Require.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

// The length comes from SQLite, not from a terminator, so text with zero bytes inside survives.
// The pointer is fetched first because fetching may convert the value, and the length must be that
// of the converted one.
std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

// Made here because SQLite would make it readable by everybody. Its journal takes the file's permissions. A file put
// back by hand has the permissions of whoever copied it, so they are narrowed on every open.
void CreatePrivately(const std::filesystem::path& file) {
    // Without O_TRUNC an existing store keeps its content; the mode given here counts only when
    // the file is new.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
    (void)fchmod(descriptor, 0600);  // left as it is where that is not allowed
    // Closed before SQLite opens the file: on POSIX, closing any descriptor of a file drops the
    // locks that the process holds on it.
    close(descriptor);
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)), database(nullptr, sqlite3_close) {
    CreatePrivately(file);
    sqlite3* opened = nullptr;
    // No SQLITE_OPEN_CREATE, as the file exists by now. An empty file is a valid database without
    // tables.
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Taken over before the result is checked, because a failed open can still give a handle,
    // which must be closed and from which Require reads the reason.
    database.reset(opened);
    Require(result == SQLITE_OK);
    // A journal that is emptied, not deleted, needs no sync of the folder to make a commit last.
    Execute("PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = FULL");
    // Comes before the CREATE TABLE, so that no table is added to a store that fails the check.
    CheckWhole();
    // `value` has no declared type, so SQLite converts nothing: the text "12" stays text and the
    // number 12 stays an integer, which ReadAll relies on to tell them apart.
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    ReadAll();
}

std::string Preferences::GetString(std::string_view key) const {
    const auto found = values.find(key);
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : "";
}

int Preferences::GetInt(std::string_view key) const {
    const auto found = values.find(key);
    const int* number = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : 0;
}

void Preferences::SetString(const std::string& key, std::string value) {
    values[key] = std::move(value);
    changed.insert(key);
}

void Preferences::SetInt(const std::string& key, int value) {
    values[key] = value;
    changed.insert(key);
}

void Preferences::Remove(const std::string& key) {
    // A key that was set and removed between two flushes is still noted; its DELETE then matches
    // no row, which SQLite counts as success.
    if (values.erase(key) > 0) changed.insert(key);
}

void Preferences::RemoveAll() {
    // The keys must be noted before the map is cleared, or Flush would not know which rows to
    // delete.
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

void Preferences::Flush() {
    if (changed.empty()) return;
    try {
        // IMMEDIATE takes the write lock now, so a competing writer makes this line fail and not a
        // later one.
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : changed) Write(key);
        Execute("COMMIT");
    } catch (...) {
        // The result is ignored, since there is nothing to roll back when BEGIN itself failed. The
        // exception already carries its message, so this call cannot overwrite the reason.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    changed.clear();
}

// A damaged page can lie where reading passes it by and only a write would find it, after the player has played on.
void Preferences::CheckWhole() {
    // The check stops at the first problem; a sound database gives the single row "ok".
    const Statement check = Prepare(database.get(), "PRAGMA quick_check(1)");
    Require(check != nullptr);
    const int step = sqlite3_step(check.get());
    Require(step == SQLITE_ROW);
    const std::string verdict = TextAt(check.get(), 0);
    if (verdict != "ok") throw Damaged(fmt::format("{} is damaged: {}", file.string(), verdict));
}

void Preferences::ReadAll() {
    const Statement rows = Prepare(database.get(), "SELECT key, value FROM preferences");
    Require(rows != nullptr);
    int step = 0;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        // The type is asked before the value is fetched, because fetching may convert it. Whatever
        // is not an integer is kept as text.
        const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        values[TextAt(rows.get(), 0)] = isNumber ? Value(sqlite3_column_int(rows.get(), 1)) : TextAt(rows.get(), 1);
    }
    // The loop also ends on an error, and then the map would hold only some of the rows.
    Require(step == SQLITE_DONE);
}

void Preferences::Write(const std::string& key) {
    const auto found = values.find(key);
    const bool isGone = found == values.end();
    const Statement statement = Prepare(
        database.get(), isGone ? "DELETE FROM preferences WHERE key = ?" : "REPLACE INTO preferences VALUES (?, ?)");
    Require(statement != nullptr);
    const auto bindText = [&](int index, const std::string& text) {
        // SQLITE_STATIC makes no copy. That holds here because the key and the map's text outlive
        // the statement, and nothing changes them before it has run.
        sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    };
    bindText(1, key);
    if (!isGone) {
        if (const int* number = std::get_if<int>(&found->second)) {
            sqlite3_bind_int(statement.get(), 2, *number);
        } else {
            bindText(2, std::get<std::string>(found->second));
        }
    }
    Require(sqlite3_step(statement.get()) == SQLITE_DONE);
}

void Preferences::Execute(const char* sql) {
    Require(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

// SQLITE_ERROR counts as damage because the SQL is fixed: a `preferences` table that lacks the
// `value` column, for example, makes the SELECT fail that way. Other codes, such as a full disk or
// a locked file, give the plain error.
void Preferences::Require(bool worked) const {
    if (worked) return;
    const int code = sqlite3_errcode(database.get());
    const char* reason = sqlite3_errmsg(database.get());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        throw Damaged(fmt::format("{} is damaged: {}", file.string(), reason));
    }
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), reason));
}

}  // namespace gb
