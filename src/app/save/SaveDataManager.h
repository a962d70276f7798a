#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/RecordJson.h"
#include "engine/core/Signal.h"

namespace gb {

/// Texts, numbers and records in the device's preferences. Every write goes to the disk at once. One that fails is
/// logged and announced, never thrown, and is tried again with the next.
class SaveDataManager {
public:
    enum class Backup { None, Keep };

    void SetString(const std::string& key, std::string text);
    /// A missing key gives "" or 0.
    std::string GetString(const std::string& key) const;
    void SetInteger(const std::string& key, int value);
    int GetInteger(const std::string& key) const;

    /// With a backup, GetData has a second copy to fall back to.
    template <Record T>
    void SetData(const std::string& key, const T& record, Backup backup = Backup::None) {
        WriteRecord(key, ToJson(record), backup);
    }

    /// None when the key is missing or holds "{}". A text that does not parse is moved to a key of its own
    /// ("userData.damaged1"), and the backup, if there is one, takes its place.
    template <Record T>
    std::optional<T> GetData(const std::string& key) {
        std::optional<T> record;
        ReadRecord(key, [&](const std::string& text) { record = FromJson<T>(text); });
        return record;
    }

    bool HasKey(const std::string& key) const;
    bool IsDataExist(const std::string& key) const { return HasKey(key); }
    void Remove(const std::string& key);
    void RemoveAll();
    /// RemoveAll that reaches the disk only with the next write.
    void ResetAllData();

    /// Once for each run of failures.
    Signal<> onWriteFailed;
    /// The key, and whether the backup took its place.
    Signal<const std::string&, bool> onDamaged;

private:
    using Parser = std::function<void(const std::string&)>;

    void WriteRecord(const std::string& key, std::string json, Backup backup);
    void ReadRecord(const std::string& key, const Parser& parse);
    /// Moves the text aside when it does not parse.
    bool TryParse(const std::string& key, const Parser& parse);
    void Flush();

    bool isFailing = false;
};

}  // namespace gb
