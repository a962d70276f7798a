/*
 * Sheets are read depth first, with an Include replaced by the entries of its file at that spot.
 * An entry can therefore use only the constants and styles that stand before it in this order.
 * Define resolves constants and base styles at once, so what is stored is final and Apply merely
 * copies attributes.
 */
#include "engine/assets/StyleSheet.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Expression.h"
#include "engine/assets/XmlFile.h"

namespace gb {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 8;

// Takes a copy of the entry because its attributes are rewritten, while the loaded XmlFile must
// stay as it was read.
void Define(StyleSheet& sheet, Element entry) {
    const auto lookup = [&](std::string_view name) {
        const auto found = sheet.constants.find(name);
        if (found == sheet.constants.end()) entry.Fail("uses the unknown constant " + std::string(name));
        return found->second;
    };
    for (Element::Attribute& attribute : entry.attributes) {
        entry.Blame(attribute.name, [&] { attribute.value = Substitute(attribute.value, lookup); });
    }
    const auto name = entry.Require<std::string>("name");
    bool isNew = false;
    if (entry.tag == "Constant") {
        entry.AllowOnly({"name", "value"});
        isNew = sheet.constants.emplace(name, entry.Require<std::string>("value")).second;
    } else if (entry.tag == "Style") {
        // Removed so that Apply does not hand the style's name to elements as an attribute.
        std::erase_if(entry.attributes, [](const auto& attribute) { return attribute.name == "name"; });
        // Lets a style build on earlier ones. Their attributes are merged in here, so Apply never
        // has to follow a chain of styles.
        sheet.Apply(entry);
        isNew = sheet.styles.emplace(name, entry.attributes).second;
    } else {
        entry.Fail("does not belong in a style sheet");
    }
    if (!isNew) entry.Fail("defines " + name + " a second time");
}

void ReadSheet(StyleSheet& sheet, AssetLibrary& library, const std::string& path, int depth) {
    for (const Element& entry : library.Load<XmlFile>(path)->root.children) {
        if (entry.tag != "Include") {
            Define(sheet, entry);
            continue;
        }
        // Stops circles of includes, which would otherwise recurse without end. The first sheet
        // has depth 0.
        if (depth > MAX_INCLUDE_DEPTH) entry.Fail("includes itself");
        entry.Blame("src", [&] { ReadSheet(sheet, library, entry.Require<std::string>("src"), depth + 1); });
    }
}

}  // namespace

std::shared_ptr<StyleSheet> StyleSheet::Load(AssetLibrary& library, const std::string& path) {
    auto sheet = std::make_shared<StyleSheet>();
    if (library.Find<XmlFile>(path)) ReadSheet(*sheet, library, path, 0);
    return sheet;
}

void StyleSheet::Apply(Element& element) const {
    const auto names = element.Get<std::vector<std::string>>("style", {});
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "style"; });
    // Goes backwards because the first to set an attribute wins: with the styles a, b both setting
    // a color, b's is added and a's is then skipped.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto style = styles.find(*name);
        if (style == styles.end()) element.Fail("uses the unknown style " + *name);
        for (const Element::Attribute& attribute : style->second) {
            if (!element.Find(attribute.name)) element.attributes.push_back(attribute);
        }
    }
}

}  // namespace gb
