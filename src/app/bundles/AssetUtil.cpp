/*
 * Finds and checks the bundle folder, fills it with the bundles that ship with the game, and wraps
 * the file system calls used for it. CopyInitialFile reads the built-in list, copies file by file
 * and records the list last, so a stored list means that no write failed. IsBuiltInBundleBroken
 * goes through the same list to test what is on disk.
 */
#include "app/bundles/AssetUtil.h"

#include <fnmatch.h>

#include "app/config/Parameter.h"
#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ZipSource.h"
#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "platform/Activity.h"

namespace gb {
namespace fs = std::filesystem;
namespace {

std::optional<BundleCRCList> BuiltInList() {
    try {
        return FromJson<BundleCRCList>(Resources::Library().Source()->Read(Parameter::INITIAL_TO_COPY_FILE));
    } catch (const std::exception& error) {
        Log::Error("The list of built-in bundles cannot be read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> BuiltInBundle(const std::string& name) {
    // Appending an absolute path would discard what stands before it, and resource paths are
    // relative, so relative_path drops a leading slash: "/a/" becomes "a/".
    const fs::path folder = fs::path(Parameter::BUNDLE_FOLDER).relative_path() / Parameter::DEFAULT_BUNDLE;
    return Resources::FindText((folder / name).string());
}

bool IsReadableBundle(const std::string& path) {
    try {
        // Opening is the whole test; the constructor throws on a file it cannot read as a zip.
        const ZipSource bundle(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string AssetUtil::GetBundlePath() {
    return Activity::Instance().PersistentDataPath().string() + Parameter::BUNDLE_FOLDER;
}

std::string AssetUtil::GetBundlePath(const std::string& bundleName) {
    RequireFileName(bundleName);
    return GetBundlePath() + bundleName;
}

void AssetUtil::RequireFileName(const std::string& name) {
    // The explicit length of 3 makes the zero character part of the set; without it the view would
    // end there. So "a/b" and ".." are refused, while "..a" passes.
    const bool isPlain = name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
    if (!isPlain || name.empty() || name == "." || name == "..") {
        throw std::runtime_error("\"" + name + "\" cannot be the name of a bundle's file");
    }
}

Task<bool> AssetUtil::CopyInitialFile(std::string targetFolder) {
    defaultToCopy.reset();
    const std::optional<BundleCRCList> list = BuiltInList();
    // Without a readable list there is nothing to copy: the result is true, but defaultToCopy
    // stays empty.
    if (!list) co_return true;
    for (const CRCData& file : list->files) {
        RequireFileName(file.fileName);
        const std::string bytes = BuiltInBundle(file.fileName).value_or("");
        try {
            // A bundle that is absent or empty in the resources is skipped, and the copy goes on.
            if (!bytes.empty()) WriteFile(bytes, fs::path(targetFolder) / file.fileName);
        } catch (const std::runtime_error& error) {
            Log::Error("The built-in bundles could not be copied: {}", error.what());
            // Files written before the failure stay in the folder, and the next run overwrites
            // them.
            co_return false;
        }
        co_await NextFrame();
    }
    Orvel::Save().SetData(Parameter::BUNDLE_CRC_KEY, *list);
    defaultToCopy = list;
    co_return true;
}

bool AssetUtil::IsBuiltInBundleBroken() {
    // An unreadable list counts as empty, so the answer is then false.
    const BundleCRCList list = BuiltInList().value_or(BundleCRCList());
    return std::ranges::any_of(list.files, [](const CRCData& file) {
        // Manifests are left out because they are not opened as zip files.
        return !file.fileName.ends_with(".manifest") && !IsReadableBundle(GetBundlePath(file.fileName));
    });
}

void AssetUtil::CreateDirectory(const std::string& path) {
    fs::create_directories(path);
}

void AssetUtil::WriteFile(const std::string& bytes, const std::string& path) {
    // The qualifier is needed: a plain WriteFile would find this member and call itself without
    // end. The two functions also take their arguments in opposite order.
    gb::WriteFile(path, bytes);
}

void AssetUtil::DeleteFile(const std::string& path) {
    // Removing a file that does not exist is no error.
    fs::remove(path);
}

bool AssetUtil::DirectoryExists(const std::string& path) {
    return fs::is_directory(path);
}

std::vector<std::string> AssetUtil::DirectoryGetFiles(const std::string& path, const std::string& pattern) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        // Only the file name is matched, not its folder, and subfolders are not searched.
        const bool matches = fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0;
        if (matches && entry.is_regular_file()) files.push_back(entry.path());
    }
    // The directory iterator promises no order, so sorting keeps the result stable.
    std::ranges::sort(files);
    return files;
}

void AssetUtil::DirectoryDelete(const std::string& path, bool recursive) {
    // Without the recursive flag, a folder that still holds something makes remove throw.
    recursive ? fs::remove_all(path) : fs::remove(path);
}

bool AssetUtil::FileExists(const std::string& path) {
    return fs::is_regular_file(path);
}

std::string AssetUtil::FileReadBytes(const std::string& path) {
    return ReadFile(path);
}

void AssetUtil::FileMove(const std::string& source, const std::string& target) {
    // An existing target file is replaced, but a move to another file system throws.
    fs::rename(source, target);
}

}  // namespace gb
