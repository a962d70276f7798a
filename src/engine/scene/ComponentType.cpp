/*
 * Maps component names to their types; the first registration of a name wins.
 */
#include "engine/scene/ComponentType.h"

#include <unordered_map>

namespace gb {
namespace {

// Registration runs while statics are initialised, so the map must be built on first use.
std::unordered_map<std::string_view, ComponentType>& Registry() {
    static std::unordered_map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

bool ComponentType::Add(std::string_view name, ComponentType type) {
    return Registry().emplace(name, type).second;
}

}  // namespace gb
