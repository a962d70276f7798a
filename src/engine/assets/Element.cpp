/*
 * Attributes are kept as a list in written order and searched from the front; mistakes are thrown
 * with the element's place in its file.
 */
#include "engine/assets/Element.h"

#include <algorithm>

#include <fmt/format.h>

namespace gb {

const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void Element::Set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) {
        // Appending may move the list, so pointers got from Find do not survive it.
        attributes.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void Element::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(names, attribute.name) == names.end()) Fail("has no attribute " + attribute.name);
    }
}

void Element::Fail(std::string_view problem) const {
    // Reads like "menu.xml:12: <Image> has no attribute colour".
    throw ContentError(fmt::format("{}:{}: <{}> {}", file, line, tag, problem));
}

}  // namespace gb
