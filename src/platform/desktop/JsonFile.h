#pragma once

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RecordJson.h"

// How the desktop's stand-ins keep a record in the data folder. None of their files is worth stopping the game for.
namespace gb {

inline void SetAside(const std::filesystem::path& file, const std::exception& reason) {
    Log::Warning("Setting {} aside: {}", file.string(), reason.what());
    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".unreadable", ignored);
}

/// The defaults when the file is missing. An unreadable one is logged and set aside.
template <Record T>
T LoadJsonFile(const std::filesystem::path& file) {
    try {
        return std::filesystem::exists(file) ? FromJsonFile<T>(ReadFile(file), file.string()) : T{};
    } catch (const std::exception& error) {
        SetAside(file, error);
        return {};
    }
}

/// False, and logged, when it cannot be written.
template <Record T>
bool SaveJsonFile(const std::filesystem::path& file, const T& record) {
    try {
        WriteFile(file, ToJson(record), FileAccess::OwnerOnly);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace gb
