/*
 * Makes one atlas from a folder in three stages: ReadFolder collects the sprites of its SVG files,
 * RasteriseAll turns them into bitmaps with several processes at once, and PackAtlas writes the
 * sheet and its index. Errors are caught along the way and thrown again with the file or folder in
 * front.
 */
#include "content/atlas/BuildAtlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "content/Process.h"
#include "content/ScratchFile.h"
#include "content/atlas/PackAtlas.h"
#include "content/atlas/SpriteSource.h"
#include "engine/core/Files.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

constexpr int PARALLEL_PROCESSES = 4;

std::vector<SpriteSource> ReadFolder(const fs::path& folder) {
    // The map finds names drawn twice and also sorts the sprites, so their order does not depend
    // on how the directory is listed.
    std::map<std::string, SpriteSource> byName;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        for (const SpriteSource& source : ReadSprites(entry.path())) {
            if (const auto [earlier, added] = byName.emplace(source.name, source); !added) {
                throw std::runtime_error(fmt::format("{}: \"{}\" is also drawn by {}.", source.file.string(),
                                                     source.name, earlier->second.file.string()));
            }
        }
    }
    if (byName.empty()) throw std::runtime_error(fmt::format("{}: it holds no SVG file.", folder.string()));
    std::vector<SpriteSource> sources;
    sources.reserve(byName.size());
    for (auto& [name, source] : byName) sources.push_back(std::move(source));
    return sources;
}

AtlasSprite Rasterise(const SpriteSource& source, const std::string& scratchStem) {
    // Both scratch files go when this function returns or throws; by then the picture has been
    // decoded into memory.
    const ScratchFile svg{scratchStem + ".svg"};
    const ScratchFile png{scratchStem + ".png"};
    // Rounds up so that no part of a texel is cut off: 33 units at a scale of 1.5 are 49.5, which
    // gives 50.
    const auto texels = [&](float units) { return std::to_string(std::lround(std::ceil(units * source.scale))); };
    try {
        WriteFile(svg.path, source.svg);
        RunProcess({"rsvg-convert", "--width", texels(source.size[0]), "--height", texels(source.size[1]), "--output",
                    png.path, svg.path});
        return {source.name, Bitmap::Decode(ReadFile(png.path), source.name), source.size, source.border};
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", source.file.string(), error.what()));
    }
}

std::vector<AtlasSprite> RasteriseAll(const std::vector<SpriteSource>& sources, const fs::path& outputStem) {
    // Sized in advance, so each worker writes to its own element and needs no lock.
    std::vector<AtlasSprite> sprites(sources.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < sources.size(); i = next++) {
            // The index keeps the workers' scratch files apart: sprite 3 of Atlas/Menu uses
            // Menu.3.svg and Menu.3.png beside the output.
            sprites[i] = Rasterise(sources[i], fmt::format("{}.{}", fs::absolute(outputStem).string(), i));
        }
    };
    std::vector<std::future<void>> workers;
    workers.reserve(PARALLEL_PROCESSES);
    for (int i = 0; i < PARALLEL_PROCESSES; ++i) workers.push_back(std::async(std::launch::async, work));
    // Rethrows a worker's exception. The remaining futures then wait for their workers as they are
    // destroyed, before the sprites that those write to are gone.
    for (std::future<void>& worker : workers) worker.get();
    return sprites;
}

}  // namespace

void BuildAtlas(const fs::path& sourceFolder, const fs::path& outputStem) {
    const std::vector<AtlasSprite> sprites = RasteriseAll(ReadFolder(sourceFolder), outputStem);
    try {
        PackAtlas(sprites, outputStem);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", sourceFolder.string(), error.what()));
    }
}

}  // namespace gb
