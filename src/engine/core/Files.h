#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Each throws std::runtime_error, naming the file and the reason.
namespace gb {

std::string ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// The file is whole or as it was, even after a power cut. Missing folders are made.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// The built content, found from the program's own place so that the working directory does not matter.
std::filesystem::path ContentFolder();

}  // namespace gb
