/*
 * Turns an SVG file into self-contained drawings, one for each variant in its metadata, or a
 * single one named after the file. For each sprite, MakeSprite has LoadDrawing fill in the
 * variables, prefix the ids and pull in used files; it then expands the shades, saves the text and
 * reads the measures. The order matters, since each step works on what the one before it left.
 * Problems are thrown with the file's name.
 */
#include "content/atlas/SpriteSource.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace gb {
namespace {

namespace fs = std::filesystem;
using Variables = std::map<std::string, std::string>;

constexpr int MAX_USE_DEPTH = 8;

[[noreturn]] void Fail(const fs::path& file, const std::string& problem) {
    throw std::runtime_error(fmt::format("{}: {}", file.lexically_normal().string(), problem));
}

pugi::xml_document Load(const fs::path& file) {
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        throw std::runtime_error(fmt::format("{}:{}: {}.", file.lexically_normal().string(),
                                             LineAt(text, result.offset), result.description()));
    }
    return document;
}

// Removes the attribute first, since appending alone would leave two of the same name.
void Set(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

Variables VariablesOf(pugi::xml_node variant, const fs::path& file) {
    Variables variables;
    if (const pugi::xml_attribute name = variant.attribute("paint")) {
        // Found from the drawing's folder: a file in Atlas/Menu reads Atlas/Shared/paints.xml.
        const pugi::xml_document paints = Load(file.parent_path() / "../Shared/paints.xml");
        const pugi::xml_node paint = paints.document_element().find_child_by_attribute("name", name.value());
        if (!paint) {
            Fail(file, fmt::format("there is no paint named \"{}\".", name.value()));
        }
        for (const pugi::xml_attribute attribute : paint.attributes()) {
            variables[attribute.name()] = attribute.value();
        }
    }
    // Runs after the paint, so a variant's own attributes override the paint's.
    for (const pugi::xml_attribute attribute : variant.attributes()) {
        variables[attribute.name()] = attribute.value();
    }
    return variables;
}

std::string Substitute(std::string text, const Variables& variables, const fs::path& file) {
    constexpr std::string_view OPENING = "var(--";
    for (size_t start = text.find(OPENING); start != std::string::npos; start = text.find(OPENING, start)) {
        const size_t nameStart = start + OPENING.size();
        const std::string name = text.substr(nameStart, text.find(')', start) - nameStart);
        const auto found = variables.find(name);
        if (found == variables.end()) {
            Fail(file, fmt::format("no variant or paint gives a value to var(--{}).", name));
        }
        // The length covers the opening, the name and the closing bracket: var(--fill) is 6 + 4 +
        // 1 characters.
        text.replace(start, OPENING.size() + name.size() + 1, found->second);
        // Moves past the inserted value, so a value that itself holds var(-- is not expanded and
        // cannot loop for ever.
        start += found->second.size();
    }
    return text;
}

/// Keeps the ids of a used file apart from those of the file that uses it.
std::string ScopeId(std::string_view attribute, std::string value, const std::string& prefix) {
    // With the prefix "wheel0-", the id "rim" becomes "wheel0-rim", the href "#rim" becomes
    // "#wheel0-rim", and "url(#rim)" becomes "url(#wheel0-rim)". An href to another file stays as
    // it is, for InlineFile to resolve.
    if (attribute == "id") {
        value.insert(0, prefix);
    } else if (attribute == "href" && value.starts_with('#')) {
        value.insert(1, prefix);
    } else if (value.starts_with("url(#")) {
        value.insert(value.find('#') + 1, prefix);
    }
    return value;
}

// Declared early because it and InlineFile call each other, one level deeper each time.
pugi::xml_document LoadDrawing(const fs::path& file, const Variables& variables, int depth);

/// Turns <use href="other.svg"> into a group that holds the other file's drawing, in that file's coordinates.
void InlineFile(pugi::xml_node use, const fs::path& file, const Variables& variables, int depth) {
    const fs::path other = file.parent_path() / use.attribute("href").value();
    if (!fs::exists(other)) {
        Fail(file, fmt::format("it uses \"{}\", which does not exist.", use.attribute("href").value()));
    }
    // A circle shows only as a depth that keeps growing, so a limit takes the place of a list of
    // visited files. The sprite's own file has depth 0.
    if (depth == MAX_USE_DEPTH) {
        Fail(file, "files use each other in a circle.");
    }
    use.remove_attribute("href");
    // The element stays as a group, so its other attributes, such as a transform, still apply to
    // what is put inside.
    use.set_name("g");
    // The copied root is renamed from svg to g, so its width and height no longer set up a
    // viewport.
    use.append_copy(LoadDrawing(other, variables, depth + 1).document_element()).set_name("g");
}

pugi::xml_document LoadDrawing(const fs::path& file, const Variables& variables, int depth) {
    pugi::xml_document document = Load(file);
    // Removed first, so that the variants' attributes are neither substituted nor saved with the
    // drawing.
    document.document_element().remove_child("metadata");
    const std::string prefix = fmt::format("{}{}-", file.stem().string(), depth);
    // Must come before the inlining: used files arrive with their variables filled in and ids
    // prefixed, and would otherwise be prefixed twice.
    for (const pugi::xpath_node& found : document.select_nodes("//@*")) {
        pugi::xml_attribute attribute = found.attribute();
        attribute = ScopeId(attribute.name(), Substitute(attribute.value(), variables, file), prefix).c_str();
    }
    // Picks the uses that point outside this file; those that start with # refer to its own ids
    // and stay.
    for (const pugi::xpath_node& found : document.select_nodes("//use[not(starts-with(@href, '#'))]")) {
        InlineFile(found.node(), file, variables, depth);
    }
    return document;
}

/// Paints the shape in its shade colour, over that a shifted copy in its own colour, and then its outline.
void ExpandShade(pugi::xml_node shape, const std::string& clipId, const fs::path& file) {
    // For example, "navy 0 -4" paints the shape navy and its own colour 4 units higher, which
    // leaves a navy band along the bottom.
    std::istringstream text(shape.attribute("data-shade").value());
    std::string colour;
    float dx = 0;
    float dy = 0;
    if (!(text >> colour >> dx >> dy)) {
        Fail(file, "data-shade needs a colour and two offsets.");
    }
    pugi::xml_node parent = shape.parent();
    pugi::xml_node clip = parent.insert_child_before("clipPath", shape);
    Set(clip, "id", clipId);
    // Copied while the shape is unchanged. The clip keeps the shifted copy within the shape's
    // original outline.
    clip.append_copy(shape);

    // Each new element goes in just before the shape, and later elements paint over earlier ones:
    // shade, then lit copy, then the shape with its outline.
    const pugi::xml_node shaded = parent.insert_copy_before(shape, shape);
    Set(shaded, "fill", colour);
    Set(shaded, "stroke", "none");

    pugi::xml_node clipped = parent.insert_child_before("g", shape);
    Set(clipped, "clip-path", fmt::format("url(#{})", clipId));
    const pugi::xml_node lit = clipped.append_copy(shape);
    // The shift follows the shape's own transform, so it is measured in the shape's coordinates
    // and turns or scales with it.
    Set(lit, "transform", fmt::format("{} translate({} {})", shape.attribute("transform").value(), dx, dy));
    Set(lit, "stroke", "none");

    // Comes last, as the copies above need the original fill.
    Set(shape, "fill", "none");
}

void ReadMeasures(pugi::xml_node root, SpriteSource& sprite) {
    sprite.size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    sprite.scale = root.attribute("data-scale").as_float(1);
    // A missing width or height reads as 0 and is refused here; a missing scale counts as 1.
    if (!(std::min({sprite.size[0], sprite.size[1], sprite.scale}) > 0)) {
        Fail(sprite.file, "width, height and data-scale must be above 0.");
    }
    std::istringstream text(root.attribute("data-border").as_string("0 0 0 0"));
    auto& [left, bottom, right, top] = sprite.border;
    // Borders that meet are refused too: 50 and 50 on a width of 100 leave no middle.
    if (!(text >> left >> bottom >> right >> top) || std::ranges::min(sprite.border) < 0 ||
        left + right >= sprite.size[0] || bottom + top >= sprite.size[1]) {
        Fail(sprite.file, "data-border needs four widths (left, bottom, right, top) that leave a middle to stretch.");
    }
}

SpriteSource MakeSprite(const fs::path& file, const std::string& name, const Variables& variables) {
    if (name.empty()) {
        Fail(file, "a variant has no name.");
    }
    const pugi::xml_document document = LoadDrawing(file, variables, 0);
    int shades = 0;
    // Runs on the complete drawing, so shades from used files are expanded as well. The counter
    // gives each clip path an id of its own.
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-shade]")) {
        ExpandShade(found.node(), fmt::format("shade{}", shades++), file);
    }
    std::ostringstream svg;
    document.save(svg, "", pugi::format_raw);
    SpriteSource sprite{.name = name, .file = file, .svg = svg.str()};
    // Read from the finished drawing, so a variant may set the size, scale or border through a
    // variable.
    ReadMeasures(document.document_element(), sprite);
    return sprite;
}

}  // namespace

std::vector<SpriteSource> ReadSprites(const fs::path& file) {
    const pugi::xml_document document = Load(file);
    std::vector<SpriteSource> sprites;
    for (const pugi::xml_node variant : document.document_element().child("metadata").children("variant")) {
        // MakeSprite loads the file again for each variant, because making a sprite changes its
        // document.
        sprites.push_back(MakeSprite(file, variant.attribute("name").value(), VariablesOf(variant, file)));
    }
    if (sprites.empty()) {
        // There are no variables in this case, so a var(-- in the drawing is an error.
        sprites.push_back(MakeSprite(file, file.stem().string(), {}));
    }
    return sprites;
}

}  // namespace gb
