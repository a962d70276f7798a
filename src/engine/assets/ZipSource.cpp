/*
 * The constructor unpacks every entry into a map from name to bytes and closes the archive again.
 * Read and Names then work from that map alone, so later changes to the file on disk have no
 * effect. Read hands out a copy of the bytes.
 */
#include "engine/assets/ZipSource.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <zip.h>

namespace gb {

/// Unpacked. A downloaded file must not be able to ask for all the memory there is.
constexpr size_t LARGEST_BUNDLE = 256 << 20;

ZipSource::ZipSource(const std::filesystem::path& path) : name(path.string()) {
    const auto require = [&](bool isSound) {
        if (!isSound) throw std::runtime_error(name + " is not a readable bundle");
    };
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    require(zip != nullptr);
    size_t total = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
        const char* entryName = zip_get_name(zip.get(), i, 0);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip.get(), i, 0), zip_fclose);
        require(entryName && entry);
        // Made before the first read, so that an entry without content is still found by Contains.
        std::string& bytes = files[entryName];
        char block[1 << 14];
        // The checksum is compared by the read that finds the end.
        while (const zip_int64_t count = zip_fread(entry.get(), block, sizeof block)) {
            // A failed read gives -1, which enters the loop and is refused before it can touch
            // `total`. The limit covers all entries together and counts bytes really unpacked,
            // before they are stored.
            require(count > 0 && (total += count) <= LARGEST_BUNDLE);
            bytes.append(block, count);
        }
    }
}

std::string ZipSource::Read(std::string_view file) const {
    const auto found = files.find(file);
    if (found == files.end()) throw std::runtime_error(fmt::format("{} is missing from {}", file, name));
    return found->second;
}

std::vector<std::string> ZipSource::Names() const {
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const auto& [file, bytes] : files) names.push_back(file);
    return names;
}

}  // namespace gb
