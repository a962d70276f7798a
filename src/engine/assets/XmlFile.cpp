/*
 * Turns XML text into a tree of Elements that know their file and line, so that later errors can
 * point at the source. Load parses with pugixml, and a Converter built on the same text maps
 * pugixml's byte offsets to lines. Problems with the XML, from syntax to nesting, leave as a
 * ContentError that begins with file and line.
 */
#include "engine/assets/XmlFile.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/AssetLibrary.h"

namespace gb {
namespace {

// Bounds the recursion in Convert, which uses stack for each level.
constexpr int MAX_DEPTH = 64;

class Converter {
public:
    Converter(std::string file, std::string_view text) : file(std::move(file)) {
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) lineEnds.push_back(at);
    }

    [[noreturn]] void Fail(ptrdiff_t offset, std::string_view problem) const {
        throw ContentError(fmt::format("{}:{}: {}", file, LineAt(offset), problem));
    }

    Element Convert(pugi::xml_node node, int depth) const {
        // By default pugixml drops comments, processing instructions and blank text, so those pass
        // unnoticed; real text and CDATA end up here.
        if (node.type() != pugi::node_element) Fail(node.offset_debug(), "text belongs in an attribute");
        if (depth > MAX_DEPTH) Fail(node.offset_debug(), "elements are nested too deeply");
        Element element;
        element.tag = node.name();
        element.file = file;
        element.line = LineAt(node.offset_debug());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Checked by hand, since pugixml accepts an attribute that is given twice.
            if (element.Find(attribute.name())) element.Fail(fmt::format("repeats {}", attribute.name()));
            element.Set(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : node.children()) element.children.push_back(Convert(child, depth + 1));
        return element;
    }

private:
    int LineAt(ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin());
    }

    std::string file;
    std::vector<ptrdiff_t> lineEnds;
};

}  // namespace

std::shared_ptr<XmlFile> XmlFile::Load(AssetLibrary& library, const std::string& path) {
    const std::string file = path + std::string(EXTENSION);
    const std::string text = library.Source()->Read(file);
    const Converter converter(file, text);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) converter.Fail(result.offset, result.description());
    if (const pugi::xml_node second = document.first_child().next_sibling()) {
        converter.Fail(second.offset_debug(), "a file has one root element");
    }
    return std::make_shared<XmlFile>(converter.Convert(document.first_child(), 0));
}

}  // namespace gb
