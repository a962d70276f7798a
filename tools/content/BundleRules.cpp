/*
 * Makes the build rules for the bundles: one zip for each top-level name under the sources, and a
 * list with the names and checksums. The checksums and the list's text are worked out while the
 * rules are made; the files are written only when a rule's action runs.
 */
#include "content/BundleRules.h"

#include <memory>
#include <set>

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include "content/Checks.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace gb {
namespace fs = std::filesystem;
namespace {

constexpr const char* BUNDLE_VERSION = "1";
/// Every entry's date, so that the same sources give the same bytes.
constexpr time_t ENTRY_TIME = 946'728'000;

void WriteZip(const fs::path& folder, const fs::path& output) {
    // If anything below throws, zip_discard drops the archive without writing its changes.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    const auto require = [&](bool worked) {
        if (!worked) throw std::runtime_error("cannot write " + output.string());
    };
    require(zip != nullptr);
    for (const fs::path& file : FilesIn(folder)) {
        if (file.extension() == ".json") CheckJsonFile(file);
        // This only notes the path; libzip reads the file's data in zip_close.
        zip_source_t* source = zip_source_file(zip.get(), file.c_str(), 0, 0);
        const zip_int64_t entry = zip_file_add(zip.get(), file.lexically_relative(folder).c_str(), source, 0);
        require(entry >= 0 && zip_file_set_mtime(zip.get(), entry, ENTRY_TIME, 0) == 0);
    }
    // The archive is written here, so a source that cannot be read fails at this point. After a
    // failed close the handle is still owned and gets discarded.
    require(zip_close(zip.get()) == 0);
    (void)zip.release();  // NOLINT(bugprone-unused-return-value): zip_close has freed it
}

std::string VersionTag(const fs::path& folder) {
    uLong crc = 0;
    for (const fs::path& file : FilesIn(folder)) {
        const std::string bytes = ReadFile(file);
        // Each file continues the checksum of those before it, so the result depends on their
        // order as well as their bytes.
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    }
    // Padded to eight digits: 0x1a2b becomes "00001a2b".
    return fmt::format("{:08x}", crc);
}

}  // namespace

std::vector<Rule> BundleRules(const BuildFolders& folders) {
    const fs::path sources = folders.content / "Bundle";
    std::set<fs::path> names;
    // Keeps the first part of each relative path: "cars/a.json" and "cars/b.json" both give
    // "cars", which the set holds once. The set also puts the rules and the list in sorted order.
    for (const fs::path& file : FilesIn(sources)) names.insert(*file.lexically_relative(sources).begin());

    std::vector<Rule> rules;
    Json files = Json::array();
    for (const fs::path& name : names) {
        const fs::path output = folders.output / "Bundle" / "default" / name;
        // The action captures copies, because it may run after this function's locals are gone.
        rules.push_back({{sources / name}, {output}, [=] { WriteZip(sources / name, output); }});
        files.push_back({{"fileName", name}, {"crc", VersionTag(sources / name)}});
    }
    const fs::path list = folders.output / "toCopy";
    const std::string text = DumpJson({{"bundleVersion", BUNDLE_VERSION}, {"files", files}});
    rules.push_back({{sources}, {list}, [=] { WriteFile(list, text); }});
    return rules;
}

}  // namespace gb
