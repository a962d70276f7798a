/*
 * Packs bitmaps into one sheet with a JSON index. Equal images are merged first, then LayOutCells
 * places one padded cell for each distinct image, and the index maps every sprite name to the rect
 * inside its cell. Duplicate names and a failed layout throw before either file is written. The
 * list of images points into the caller's sprites, which must stay in place meanwhile.
 */
#include "content/atlas/PackAtlas.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "content/atlas/AtlasLayout.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace gb {
namespace {

/// One texel of the quarter-size mipmap. Cells are aligned to it and padded by it.
constexpr int PADDING = 4;
constexpr int CHANNELS = 4;
// Alpha's place in a texel, and so also the number of colour channels before it.
constexpr int ALPHA = 3;

glm::ivec2 SizeOf(const Bitmap& image) {
    return {image.width, image.height};
}

glm::ivec2 CellSize(const Bitmap& image) {
    // Rounds up to a multiple of 4 and adds 4 on each side: a width of 10 becomes 12, then 20.
    // Cells of such sizes keep every corner on a multiple of 4.
    return (SizeOf(image) + PADDING - 1) / PADDING * PADDING + 2 * PADDING;
}

/// Gives every transparent texel the colour of the nearest visible one.
Bitmap BleedColours(Bitmap image) {
    std::vector<bool> coloured(image.pixels.size() / CHANNELS);
    std::vector<glm::ivec2> queue;
    // Marks a texel as coloured and queues it, once only; false means that it already was.
    const auto claim = [&](glm::ivec2 texel) {
        if (coloured[texel.y * image.width + texel.x]) return false;
        coloured[texel.y * image.width + texel.x] = true;
        queue.push_back(texel);
        return true;
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y)[ALPHA] > 0) claim({x, y});
        }
    }
    // A breadth-first walk from all visible texels at once, so colour reaches each transparent one
    // from a nearest source in steps along rows and columns. With no visible texel the queue is
    // empty and the image stays as it is.
    for (size_t next = 0; next < queue.size(); ++next) {
        const glm::ivec2 from = queue[next];
        for (const glm::ivec2& step : {glm::ivec2(-1, 0), glm::ivec2(1, 0), glm::ivec2(0, -1), glm::ivec2(0, 1)}) {
            // A step over the edge is clamped back to the texel it came from, which is already
            // claimed.
            const glm::ivec2 to = glm::clamp(from + step, glm::ivec2(0), SizeOf(image) - 1);
            // Copies the three colour channels only, so the texel stays transparent.
            if (claim(to)) std::copy_n(image.At(from.x, from.y), ALPHA, image.At(to.x, to.y));
        }
    }
    return image;
}

void FillCell(Bitmap& sheet, glm::ivec2 corner, const Bitmap& image) {
    const glm::ivec2 cell = CellSize(image);
    for (int y = 0; y < cell.y; ++y) {
        // Clamping repeats the edge texels into the padding. For a width of 10 in a cell of 20, x
        // from 0 to 3 takes column 0, and x from 14 to 19 takes column 9.
        const int row = std::clamp(y - PADDING, 0, image.height - 1);
        for (int x = 0; x < cell.x; ++x) {
            const int column = std::clamp(x - PADDING, 0, image.width - 1);
            std::copy_n(image.At(column, row), CHANNELS, sheet.At(corner.x + x, corner.y + y));
        }
    }
}

/// Returns each sprite's index in `images`, to which it adds those not yet there.
std::vector<size_t> ShareImages(const std::vector<AtlasSprite>& sprites, std::vector<const Bitmap*>& images) {
    std::vector<size_t> indices;
    for (const AtlasSprite& sprite : sprites) {
        const auto found = std::ranges::find_if(images, [&](const Bitmap* image) {
            // Equal widths and equal pixel data imply equal heights.
            return image->width == sprite.image.width && image->pixels == sprite.image.pixels;
        });
        indices.push_back(found - images.begin());
        if (found == images.end()) images.push_back(&sprite.image);
    }
    return indices;
}

}  // namespace

void PackAtlas(const std::vector<AtlasSprite>& sprites, const std::filesystem::path& outputStem) {
    std::vector<const Bitmap*> images;
    const std::vector<size_t> imageOfSprite = ShareImages(sprites, images);
    std::vector<glm::ivec2> cells;
    cells.reserve(images.size());
    for (const Bitmap* image : images) cells.push_back(CellSize(*image));
    const AtlasLayout layout = LayOutCells(cells);

    Json index = Json::object();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const AtlasSprite& sprite = sprites[i];
        if (index.contains(sprite.name)) {
            throw std::runtime_error(fmt::format("Two sprites are named \"{}\".", sprite.name));
        }
        // Skips the padding, so the rect covers the image alone.
        const glm::ivec2 corner = layout.corners[imageOfSprite[i]] + PADDING;
        index[sprite.name] = {{"rect", {corner.x, corner.y, sprite.image.width, sprite.image.height}},
                              {"size", sprite.size},
                              {"border", sprite.border}};
    }

    Bitmap sheet(layout.size.x, layout.size.y);
    for (size_t i = 0; i < images.size(); ++i) FillCell(sheet, layout.corners[i], BleedColours(*images[i]));
    WriteFile(outputStem.string() + ".png", sheet.EncodePng());
    WriteFile(outputStem.string() + ".json", DumpJson({{"sprites", index}}));
}

}  // namespace gb
