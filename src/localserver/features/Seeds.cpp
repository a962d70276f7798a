/*
 * Loads the server's own records from a folder of JSON files into storage, then creates the
 * leaderboards that one of those records names. The old records are removed first, so the folder
 * alone decides what exists afterwards.
 */
#include "localserver/features/Seeds.h"

#include "engine/core/Files.h"
#include "localserver/features/Leaderboards.h"
#include "localserver/features/Storage.h"

namespace gb::server {
namespace {

namespace fs = std::filesystem;

// The version is joined to the name at compile time, so each build reads and plants configurations
// under its own collection.
constexpr const char* CONFIG_COLLECTION = "config_" GEARBOUT_VERSION;

// Parsing and dumping again stores a uniform text and proves that it is an object. The check
// throws inside the try block, so its message gets the file's name as well.
std::string ReadSeed(const fs::path& file) {
    const std::string text = ReadFile(file);
    try {
        const Json seed = ParseJson(text);
        if (!seed.is_object()) throw std::runtime_error("expected a JSON object");
        return DumpJson(seed);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace

void PlantSeeds(World& world, const fs::path& folder) {
    // Checked before the deletion, so a wrong path leaves the present records untouched.
    if (!fs::is_directory(folder)) throw std::runtime_error("the server's records are missing: " + folder.string());
    world.db.Run("DELETE FROM storage WHERE owner = ''");
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        const fs::path& file = entry->path();
        if (file.extension() != ".json") continue;
        // A file at the top has depth 0 and becomes a configuration. Deeper down only the nearest
        // folder counts: "private/leaderboards.json" becomes key "leaderboards" in collection
        // "private".
        const std::string collection = entry.depth() == 0 ? CONFIG_COLLECTION : file.parent_path().filename().string();
        const auto readers =
            collection == PRIVATE_COLLECTION ? api::ReadPermission::Server : api::ReadPermission::Public;
        StoreObject(world, {collection, file.stem(), ReadSeed(file), readers, api::WritePermission::Server});
    }

    CreateBoard(world, GLOBAL_LEADERBOARD);
    // Has to follow the loop, as it reads a record planted there. If that record or its "ids" is
    // absent, the list is empty and only the global board is created.
    for (const Json& id : LoadObject(world, {PRIVATE_COLLECTION, "leaderboards"}).value("ids", Json::array())) {
        CreateBoard(world, id);
    }
}

}  // namespace gb::server
