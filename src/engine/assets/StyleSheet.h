#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Element.h"

namespace gb {

class AssetLibrary;

/// The constants and named styles that every content file may use: Styles.xml and the sheets it includes.
struct StyleSheet {
    static constexpr std::string_view EXTENSION = ".xml";
    static std::shared_ptr<StyleSheet> Load(AssetLibrary& library, const std::string& path);

    /// Gives the element the attributes of the styles that it names, but for those it sets itself.
    void Apply(Element& element) const;

    std::map<std::string, std::string, std::less<>> constants;
    std::map<std::string, std::vector<Element::Attribute>, std::less<>> styles;
};

}  // namespace gb
