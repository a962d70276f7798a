/*
 * Reads typefaces through SDL_ttf, and gives their measures in ems and their shapes as coverage
 * bitmaps. A Font opens its bytes twice: one face at MEASURING_SIZE for Advance, Kerning and the
 * cap height, another at Coverage::PIXELS_PER_EM for Rasterize. Advances and kernings are kept
 * after the first request.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include "engine/assets/Resources.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Interface.h"

namespace gb {

/// The library measures in whole pixels, so it is asked at a size where one hardly counts.
constexpr float MEASURING_SIZE = 1000;

// One open SDL_ttf font at one size. The library counts its TTF_Init calls, so each face pairs its
// own with a TTF_Quit, and only the last one shuts the library down.
class Font::Face {
public:
    Face(const std::string& bytes, int pixelsPerEm, const std::string& name) {
        TTF_Init();
        // SDL reads from `bytes` without copying, so they must outlive the face. The 1 lets
        // SDL_ttf close the stream itself.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelsPerEm);
        if (!font) {
            // The destructor does not run after a throw from the constructor, so the count is
            // given back here.
            TTF_Quit();
            throw std::runtime_error(name + " is not a readable font");
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    // A copy would close the same font twice.
    Face(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    struct Metrics {
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    };

    Metrics Measure(char32_t character) const {
        Metrics m;
        TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
        return m;
    }

    /// Between two bars, which kern with nothing, so that overhangs at the ends do not count.
    int Width(const std::u32string& characters) const {
        int width = 0;
        TTF_SizeUTF8(font, EncodeUtf8(U"|" + characters + U"|").c_str(), &width, nullptr);
        return width;
    }

    TTF_Font* font;
};

std::shared_ptr<Font> Font::Load(AssetLibrary& library, const std::string& path) {
    const std::string file = path + std::string(EXTENSION);
    return std::make_shared<Font>(library.Source()->Read(file), file);
}

Font& Font::Of(Typeface typeface) {
    const std::string& folder = Interface::Instance().text.fontFolder;
    if (folder.empty()) throw std::logic_error("the engine was set up without a font folder");
    return *Resources::Load<Font>(folder + EnumName(typeface));
}

// The members are built in the order of their declaration: `bytes` before the faces that point
// into it, and forMeasures before the cap height. They are destroyed in reverse, so the bytes
// outlast both faces.
Font::Font(std::string fileBytes, const std::string& name)
    : bytes(std::move(fileBytes)),
      forMeasures(std::make_unique<Face>(bytes, MEASURING_SIZE, name)),
      forShapes(std::make_unique<Face>(bytes, Coverage::PIXELS_PER_EM, name)),
      capHeight(forMeasures->Measure('H').top / MEASURING_SIZE) {}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(forMeasures->font, character) != 0;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) entry->second = forMeasures->Measure(character).advance / MEASURING_SIZE;
    return entry->second;
}

// Only the library's shaper reads these fonts' kerning, so it is found from the widths of shaped texts.
float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace(uint64_t{left} << 32 | right);
    // After an f the shaper would measure a ligature, which is not what gets drawn.
    if (isNew && left != 'f') {
        const Face& face = *forMeasures;
        // The bars cancel out and leave the kerning. If two bars take 500 and A and V 600 each, a
        // shaped pair of 1600 gives 1600 - 1100 - 1100 + 500 = -100, or -0.1 em.
        entry->second =
            (face.Width({left, right}) - face.Width({left}) - face.Width({right}) + face.Width({})) / MEASURING_SIZE;
    }
    return entry->second;
}

Font::Coverage Font::Rasterize(char32_t character) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(forShapes->font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    const Face::Metrics metrics = forShapes->Measure(character);
    // A character that reaches left of its origin moves the baseline's start to the right: a left
    // of -5 gives 5.
    const glm::ivec2 origin(std::max(0, -metrics.left), std::max(TTF_FontAscent(forShapes->font), metrics.top));
    // Drops empty rows but keeps a spare one at either end. With the baseline at 100, a top of 90
    // and a bottom of -10, rows 9 to 110 remain.
    const int firstRow = std::clamp(origin.y - metrics.top - 1, 0, surface->h);
    const int endRow = std::clamp(origin.y - metrics.bottom + 1, firstRow, surface->h);

    Coverage coverage{.size = {surface->w, endRow - firstRow}, .origin = {origin.x, origin.y - firstRow}};
    for (int y = firstRow; y < endRow; ++y) {
        // The pitch is in bytes and may exceed the width, so the row is found before the cast to
        // pixels.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        // The text is rendered in white, and its coverage is in the alpha, the top byte of each
        // ARGB pixel.
        for (int x = 0; x < surface->w; ++x) coverage.pixels.push_back(row[x] >> 24);
    }
    return coverage;
}

}  // namespace gb
