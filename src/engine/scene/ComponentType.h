#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Field.h"
#include "engine/scene/RectTransform.h"

/// Lets templates name the component. Goes in its .cpp, inside namespace gb, where the targets of its handles are
/// complete types.
#define GB_COMPONENT(Type) \
    [[maybe_unused]] static const bool IS_REGISTERED_##Type = gb::ComponentType::Register<Type>(#Type)

namespace gb {

struct ComponentType {
    /// Null when no component has that name.
    static const ComponentType* Find(std::string_view name);

    template <class T>
    static bool Register(std::string_view name) {
        return Add(name, {.create = []() -> std::unique_ptr<Component> {
            return std::make_unique<T>(); },
                          .fields = [](Component& component) {
            return FieldsOf(static_cast<T&>(component)); },
                          .isRectangular = requires { T::IS_RECTANGULAR;
    }});
}  // namespace gb
static bool Add(std::string_view name, ComponentType type);

std::unique_ptr<Component> (*create)();
std::vector<Field> (*fields)(Component&);
/// Whether its object always has a rectangle. A type says so with `static constexpr bool IS_RECTANGULAR = true`.
bool isRectangular;
}
;

}  // namespace gb
