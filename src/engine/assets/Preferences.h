#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Singleton.h"

struct sqlite3;

namespace gb {

/// The device's key/value store: one SQLite file that only its owner can read. Changes are in memory until Flush.
/// The host owns it. Main thread only.
class Preferences : public Singleton<Preferences> {
public:
    /// The file is there but is not a readable store. It has been left as it was.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Makes the file when it is missing. Throws Damaged, or std::runtime_error when it cannot be opened or written.
    explicit Preferences(std::filesystem::path path);

    bool Contains(std::string_view key) const { return values.contains(key); }
    /// A missing key, or one of the other kind, gives "" or 0.
    std::string GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void Remove(const std::string& key);
    void RemoveAll();

    /// Writes every change or none, and returns once they would survive a power cut. On failure it throws
    /// std::runtime_error, and keeps the changes for the next flush.
    void Flush();

private:
    using Value = std::variant<std::string, int>;

    void CheckWhole();
    void ReadAll();
    void Write(const std::string& key);
    void Execute(const char* sql);
    void Require(bool worked) const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changed;
};

}  // namespace gb
