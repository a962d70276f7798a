#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gb::server {

using SqlValue = std::variant<int64_t, std::string>;

/// A row of a result. NULL reads as empty text.
struct Row {
    std::vector<SqlValue> values;

    const std::string& Text(size_t column) const { return std::get<std::string>(values.at(column)); }
    template <class Type = int64_t>
    Type Number(size_t column) const {
        return static_cast<Type>(std::get<int64_t>(values.at(column)));
    }
};

/// The SQLite file. Statements are literals and everything else is a bound parameter. Failures throw
/// std::runtime_error.
class Database {
public:
    /// Creates a missing file, for its owner's eyes only.
    explicit Database(const std::filesystem::path& file);

    template <size_t N, class... Args>
    std::vector<Row> All(const char (&sql)[N], const Args&... args) {
        return Execute(sql, {Bindable(args)...});
    }
    template <size_t N, class... Args>
    std::optional<Row> First(const char (&sql)[N], const Args&... args) {
        std::vector<Row> rows = All(sql, args...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }
    /// Returns whether a row was changed.
    template <size_t N, class... Args>
    bool Run(const char (&sql)[N], const Args&... args) {
        All(sql, args...);
        return ChangedRows() > 0;
    }

    /// Several statements without parameters.
    void RunScript(const std::string& sql);

    /// Stores all of the work's changes or, when it throws, none.
    void Transact(const std::function<void()>& work);

private:
    template <class Type>
    static SqlValue Bindable(const Type& value) {
        if constexpr (std::is_integral_v<Type> || std::is_enum_v<Type>) {
            return static_cast<int64_t>(value);
        } else {
            return std::string(value);
        }
    }

    std::vector<Row> Execute(const char* sql, const std::vector<SqlValue>& parameters);
    sqlite3_stmt* Prepared(const char* sql);
    int ChangedRows() const;
    void Check(int result) const;

    std::string fileName;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
};

}  // namespace gb::server
