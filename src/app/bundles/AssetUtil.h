#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/bundles/BundleRecords.h"
#include "engine/flow/Task.h"

namespace gb {

/// The bundle folder, and file operations. Each throws std::runtime_error when the disk refuses.
class AssetUtil {
public:
    /// Ends with a slash.
    static std::string GetBundlePath();
    static std::string GetBundlePath(const std::string& bundleName);
    /// Throws unless `name` is a plain file name, which cannot lead out of a folder.
    static void RequireFileName(const std::string& name);

    /// Copies the bundles that ship with the game, then stores their list and keeps it as `defaultToCopy`. False when
    /// the disk refused a file: the list is then left as it was, so that the next start copies again.
    static Task<bool> CopyInitialFile(std::string targetFolder);
    /// Whether a bundle that ships with the game is missing from the bundle folder, or unreadable there.
    static bool IsBuiltInBundleBroken();

    static void CreateDirectory(const std::string& path);
    static void WriteFile(const std::string& bytes, const std::string& path);
    static void DeleteFile(const std::string& path);

    static bool DirectoryExists(const std::string& path);
    /// Sorted paths of the files whose names match a pattern such as "*.manifest".
    static std::vector<std::string> DirectoryGetFiles(const std::string& path, const std::string& pattern = "*");
    static void DirectoryCreate(const std::string& path) { CreateDirectory(path); }
    static void DirectoryDelete(const std::string& path, bool recursive);
    static bool FileExists(const std::string& path);
    static void FileCreate(const std::string& path) { WriteFile("", path); }
    static void FileWriteText(const std::string& path, const std::string& text) { WriteFile(text, path); }
    static void FileWriteBytes(const std::string& path, const std::string& bytes) { WriteFile(bytes, path); }
    static std::string FileReadText(const std::string& path) { return FileReadBytes(path); }
    static std::string FileReadBytes(const std::string& path);
    static void FileDelete(const std::string& path) { DeleteFile(path); }
    static void FileMove(const std::string& source, const std::string& target);

    static inline std::optional<BundleCRCList> defaultToCopy;
};

}  // namespace gb
