/*
 * Passes values on to Preferences and turns a failed flush into a log entry and a signal. Records
 * are JSON text: WriteRecord can store a second copy beside the main one, and ReadRecord tries the
 * main text first, then that copy. Text that does not parse is moved to a numbered key instead of
 * being lost.
 */
#include "app/save/SaveDataManager.h"

#include <utility>

#include "engine/assets/Preferences.h"

namespace gb {

namespace {

std::string BackupKey(const std::string& key) {
    return key + ".lastGood";
}

// Counts up to the first free key, so earlier damaged texts are kept: with "userData.damaged1"
// taken, the result is "userData.damaged2".
std::string UnusedDamagedKey(const std::string& key) {
    for (int number = 1;; ++number) {
        std::string candidate = key + ".damaged" + std::to_string(number);
        if (!Preferences::Instance().Contains(candidate)) return candidate;
    }
}

}  // namespace

void SaveDataManager::SetString(const std::string& key, std::string text) {
    Preferences::Instance().SetString(key, std::move(text));
    Flush();
}

std::string SaveDataManager::GetString(const std::string& key) const {
    return Preferences::Instance().GetString(key);
}

void SaveDataManager::SetInteger(const std::string& key, int value) {
    Preferences::Instance().SetInt(key, value);
    Flush();
}

int SaveDataManager::GetInteger(const std::string& key) const {
    return Preferences::Instance().GetInt(key);
}

bool SaveDataManager::HasKey(const std::string& key) const {
    return Preferences::Instance().Contains(key);
}

void SaveDataManager::Remove(const std::string& key) {
    if (!HasKey(key)) return;
    Preferences::Instance().Remove(key);
    Flush();
}

void SaveDataManager::RemoveAll() {
    ResetAllData();
    Flush();
}

void SaveDataManager::ResetAllData() {
    Preferences::Instance().RemoveAll();
}

void SaveDataManager::WriteRecord(const std::string& key, std::string json, Backup backup) {
    // Needs no flush of its own, because the one in SetString covers both copies.
    if (backup == Backup::Keep) Preferences::Instance().SetString(BackupKey(key), json);
    SetString(key, std::move(json));
}

void SaveDataManager::ReadRecord(const std::string& key, const Parser& parse) {
    if (!HasKey(key) || GetString(key) == "{}" || TryParse(key, parse)) return;
    // TryParse has already moved the main text aside. A backup that does not parse is moved aside
    // in the same way, and both keys are then missing.
    const bool isRestored = HasKey(BackupKey(key)) && TryParse(BackupKey(key), parse);
    if (isRestored) Preferences::Instance().SetString(key, GetString(BackupKey(key)));
    Flush();
    onDamaged.Emit(key, isRestored);
}

bool SaveDataManager::TryParse(const std::string& key, const Parser& parse) {
    try {
        parse(GetString(key));
        return true;
    } catch (const std::runtime_error& error) {
        const std::string aside = UnusedDamagedKey(key);
        Log::Warning("The stored \"{}\" cannot be read ({}); it is kept as \"{}\".", key, error.what(), aside);
        // The copy must come before the removal, which would leave nothing to copy.
        Preferences::Instance().SetString(aside, GetString(key));
        Preferences::Instance().Remove(key);
        return false;
    }
}

void SaveDataManager::Flush() {
    try {
        Preferences::Instance().Flush();
        isFailing = false;
    } catch (const std::runtime_error& error) {
        Log::Error("Saving failed: {}", error.what());
        // The exchange yields the old flag, so three failures in a row emit once; a flush that
        // succeeds rearms the signal.
        if (!std::exchange(isFailing, true)) onWriteFailed.Emit();
    }
}

}  // namespace gb
