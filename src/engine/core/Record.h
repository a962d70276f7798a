#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

/// Lists the fields of a record or component, in order. JSON, templates and inspectors all follow this list.
/// It belongs in a public section; the fields themselves may be private.
#define GB_FIELDS(...)                                     \
    template <class Visitor>                               \
    void VisitFields([[maybe_unused]] Visitor&& visitor) { \
        __VA_OPT__(GB_VISIT_EACH(visitor, __VA_ARGS__);)   \
    }                                                      \
    static_assert(true)

/// The fields of `Base`, then these.
#define GB_DERIVED_FIELDS(Base, ...)         \
    template <class Visitor>                 \
    void VisitFields(Visitor&& visitor) {    \
        Base::VisitFields(visitor);          \
        GB_VISIT_EACH(visitor, __VA_ARGS__); \
    }                                        \
    static_assert(true)

#define GB_VISIT_EACH(visitor, ...)                               \
    static const auto fieldNames = gb::Words(#__VA_ARGS__, ", "); \
    gb::VisitEach(visitor, fieldNames.data(), __VA_ARGS__)

namespace gb {

template <class Visitor, class... Fields>
void VisitEach(Visitor& visitor, const std::string_view* name, Fields&... fields) {
    (visitor(*name++, fields), ...);
}

struct IgnoreField {
    void operator()(std::string_view, auto&) const {}
};

template <class T>
concept Record = requires(T& record) { record.VisitFields(IgnoreField{}); };

/// Calls visitor(name, field) for each field, in order.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visitor) {
    record.VisitFields(visitor);
}

template <Record T, class Visitor>
void ForEachField(const T& record, Visitor&& visitor) {
    const_cast<T&>(record).VisitFields([&](std::string_view name, const auto& field) { visitor(name, field); });
}

/// Whether T is some `Template<...>`, such as a std::vector.
template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <class... Args, template <class...> class Template>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

}  // namespace gb
