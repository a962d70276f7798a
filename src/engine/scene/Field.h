#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Handle.h"
#include "engine/core/ParseText.h"
#include "engine/core/Record.h"
#include "engine/scene/SceneObject.h"

namespace gb {

/// One listed field of a component, as templates see it. Of the three ways to fill it, one is set.
struct Field {
    std::string_view name;
    void* address = nullptr;

    /// A value, written as an attribute.
    void (*parse)(void* address, std::string_view text) = nullptr;

    /// A record, or the next one of a list, written as a child element. Gives the record's own fields.
    std::vector<Field> (*open)(void* address) = nullptr;

    /// A handle, or the next one of a list, bound to an id. False when the object lacks the component.
    bool (*link)(void* address, SceneObject& target) = nullptr;
    const std::type_info* linkType = nullptr;
    bool isList = false;
    bool isOptional = false;
};

template <Record T>
std::vector<Field> FieldsOf(T& record);

namespace field_detail {

template <class T>
concept Link = IS_A<T, Handle> || IS_A<T, OptionalHandle>;

/// The field itself or, for a list, a new item at its end.
template <class T>
auto& Next(void* address) {
    T& field = *static_cast<T*>(address);
    if constexpr (IS_A<T, std::vector>) {
        return field.emplace_back();
    } else {
        return field;
    }
}

template <class T>
Field Describe(std::string_view name, T& value) {
    using Item = std::remove_reference_t<decltype(Next<T>(nullptr))>;
    Field field{.name = name, .address = &value, .isList = IS_A<T, std::vector>};
    if constexpr (Link<Item>) {
        using Target = std::remove_pointer_t<decltype(Item().Get())>;
        field.linkType = &typeid(Target);
        field.isOptional = IS_A<Item, OptionalHandle>;
        field.link = [](void* address, SceneObject& object) {
            Target* target = nullptr;
            if constexpr (std::is_same_v<Target, SceneObject>) {
                target = &object;
            } else {
                target = object.Get<Target>();
            }
            if (target) Next<T>(address) = target;
            return target != nullptr;
        };
    } else if constexpr (Record<Item>) {
        field.open = [](void* address) { return FieldsOf(Next<T>(address)); };
    } else {
        field.parse = [](void* address, std::string_view text) { ParseInto(text, *static_cast<T*>(address)); };
    }
    return field;
}

}  // namespace field_detail

template <Record T>
std::vector<Field> FieldsOf(T& record) {
    std::vector<Field> fields;
    ForEachField(record,
                 [&](std::string_view name, auto& value) { fields.push_back(field_detail::Describe(name, value)); });
    return fields;
}

}  // namespace gb
