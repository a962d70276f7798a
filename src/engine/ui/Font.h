#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace gb {

class AssetLibrary;

/// Display is for titles, buttons and numbers; Body for sentences. Each is a resource named after it, in the font
/// folder of the engine's TextSources.
GB_ENUM(Typeface, Display, Body);

/// The measures and shapes of a typeface. Measures are in ems, and the same at every size.
class Font {
public:
    static constexpr std::string_view EXTENSION = ".otf";
    static std::shared_ptr<Font> Load(AssetLibrary& library, const std::string& path);
    static Font& Of(Typeface typeface);

    /// How much of each pixel a character covers, row by row from the top left.
    struct Coverage {
        static constexpr int PIXELS_PER_EM = 128;

        glm::ivec2 size;
        /// Where the baseline starts, from the top left.
        glm::ivec2 origin;
        std::vector<uint8_t> pixels;
    };

    /// Throws std::runtime_error that starts with `name`.
    Font(std::string fileBytes, const std::string& name);
    ~Font();

    bool Has(char32_t character) const;
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight; }
    Coverage Rasterize(char32_t character) const;

private:
    class Face;

    std::string bytes;
    std::unique_ptr<Face> forMeasures;
    std::unique_ptr<Face> forShapes;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;
    float capHeight = 0;
};

}  // namespace gb
