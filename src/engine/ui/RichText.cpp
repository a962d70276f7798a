/*
 * Turns marked-up text into a flat list of characters, each with its size and perhaps a colour or
 * sprite. ReadRichText cuts the text at each '<' and offers what follows to the reader as a tag;
 * accepted tags change the reader's stacks or add a character, refused ones come out as plain
 * text.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Interface.h"

namespace gb {
namespace {

constexpr float LARGEST_SIZE = 400;

// Open colours and sizes are stacks whose top applies; beneath them lie the style's size and no
// colour. The style is held by reference and must outlive the reader.
class Reader {
public:
    explicit Reader(const TextStyle& style) : style(style) {}

    void AddPlain(std::string_view text) {
        const Font& font = Font::Of(style.font);
        for (char32_t code : DecodeUtf8(style.upperCase ? ToUpper(text) : text)) {
            if (code == '\r') continue;
            if (code == '\t') code = ' ';
            Add(code == '\n' || font.Has(code) ? code : '?');
        }
    }

    bool TakeTag(std::string_view tag) {
        // Without an '=' find gives npos, and adding one wraps to 0, so the value is then the
        // whole tag.
        const std::string value(Trim(tag.substr(tag.find('=') + 1)));
        if (tag.starts_with("color=") && Color::Parse(value)) {
            colors.push_back(*Color::Parse(value));
        } else if (tag.starts_with("size=") && std::atoi(value.c_str()) > 0) {
            sizes.push_back(std::min<float>(std::atoi(value.c_str()), LARGEST_SIZE));
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag.starts_with("sprite name=")) {
            const std::string& atlas = Interface::Instance().text.inlineSprites;
            if (atlas.empty()) throw std::logic_error("the engine was set up without an atlas of inline sprites");
            const SpriteRef sprite = Resources::Load<SpriteAtlas>(atlas)->Find(ReplaceAll(value, "\"", ""));
            // A sprite stands as one character with code 0. An unknown name adds nothing and
            // leaves the tag visible.
            if (sprite) Add(0).sprite = sprite;
            return sprite != nullptr;
        } else if (tag == "lt") {
            Add('<');
        } else {
            // Bold and italic tags are swallowed without effect.
            return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
        }
        return true;
    }

    std::vector<TextLayout::Character> characters;

private:
    TextLayout::Character& Add(char32_t code) {
        return characters.emplace_back(code, sizes.empty() ? style.fontSize : sizes.back(),
                                       colors.empty() ? std::nullopt : std::optional(colors.back()));
    }

    const TextStyle& style;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

}  // namespace

std::vector<TextLayout::Character> ReadRichText(std::string_view text, const TextStyle& style) {
    Reader reader(style);
    for (size_t open; style.richText && (open = text.find('<')) != text.npos;) {
        reader.AddPlain(text.substr(0, open));
        text.remove_prefix(open + 1);
        // A second '<' before any '>' means that the first was only a sign: it is shown, and the
        // second still gets its chance to open a tag.
        const size_t close = text.find_first_of("<>");
        if (close != text.npos && text[close] == '>' && reader.TakeTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            reader.AddPlain("<");
        }
    }
    reader.AddPlain(text);
    return std::move(reader.characters);
}

}  // namespace gb
