#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/util/RandomManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace gb {
class RectTransform;
class SceneObject;
}  // namespace gb

/// See also Compression.h, NumberText.h and Collections.h, which add to this namespace.
namespace gb::Util {

/// Keys saved slots to the names of enum members. Saves depend on it: it must never change.
uint32_t Hash(std::string_view text);

/// Where the main camera shows a point of the world, from the centre of the canvas and in its units.
Vec2 GetUIPosition(Vec3 worldPosition, const RectTransform& canvas);

/// A new, empty canvas over the game's own.
SceneObject* CreateCanvas(const std::string& name);

/// Whatever the case of the name. Throws std::runtime_error when no member has it. Not the engine's gb::ParseEnum,
/// which matches the case and returns an empty optional: inside gb::Util an unqualified ParseEnum is this one.
template <NamedEnum E>
E ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (ToUpper(member.name) == ToUpper(name)) return static_cast<E>(member.value);
    }
    throw std::runtime_error(TypeName(typeid(E)) + " has no member \"" + std::string(name) + "\"");
}

/// By exact name, and 0 for the empty text. Throws std::runtime_error when no member has it.
template <NamedEnum E>
E ToEnum(std::string_view name) {
    if (name.empty()) return E{};
    if (const std::optional<E> member = gb::ParseEnum<E>(name)) return *member;
    throw std::runtime_error(TypeName(typeid(E)) + " has no member \"" + std::string(name) + "\"");
}

template <NamedEnum E>
std::vector<std::string> GetEnumNames() {
    std::vector<std::string> names;
    for (const EnumMember& member : EnumMembers<E>()) names.emplace_back(member.name);
    return names;
}

template <NamedEnum E>
std::vector<E> GetEnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

template <NamedEnum E>
int GetEnumCount() {
    return static_cast<int>(EnumMembers<E>().size());
}

/// In [min, max), from the engine's own generator, as are the next three.
int Random(int min, int max);

inline bool Roll(int percent) {
    return Random(0, 100) < percent;
}

template <class T>
T PickRandom(const std::vector<T>& items) {
    return items.at(Random(0, static_cast<int>(items.size())));
}

template <NamedEnum E>
E GetRandomEnum() {
    return PickRandom(GetEnumValues<E>());
}

/// The same seed gives the same order.
template <class T>
void Shuffle(std::vector<T>& items, RandomManager& random) {
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
        std::iter_swap(items.begin() + random.NextRandomRange(0, count), items.begin() + count - 1);
    }
}

template <class... Parameters, class... Values>
void SafeInvoke(const std::function<void(Parameters...)>& callback, Values&&... values) {
    if (callback) callback(std::forward<Values>(values)...);
}

}  // namespace gb::Util
