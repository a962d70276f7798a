/*
 * Records which objects carry which ids and resolves id paths against them. Find tries the
 * starting object's subtree, then climbs parent by parent until something matches or the root has
 * been searched.
 */
#include "engine/scene/IdTable.h"

namespace gb {
namespace {

std::vector<std::string_view> IdsOf(const Element& element) {
    const std::string* ids = element.Find("id");
    return ids ? Words(*ids) : std::vector<std::string_view>();
}

}  // namespace

std::string_view IdTable::FirstId(const Element& element, std::string_view fallback) {
    const std::vector<std::string_view> ids = IdsOf(element);
    return ids.empty() ? fallback : ids[0];
}

void IdTable::Add(const Element& element, SceneObject& object) {
    if (!root) root = &object;
    // The table keeps pointers to the object and element and views of the id text, so these must
    // outlive it.
    for (const std::string_view id : IdsOf(element)) entries[id].push_back({&object, &element});
}

std::vector<SceneObject*> IdTable::FindWithin(std::string_view id, const SceneObject& from, int scope) const {
    const auto found = entries.find(id);
    if (found == entries.end()) return {};
    std::vector<SceneObject*> inOwnFile, elsewhere;
    for (const auto& [object, element] : found->second) {
        if (!object->IsWithin(&from)) continue;
        (element->scope == scope || element->outerScope == scope ? inOwnFile : elsewhere).push_back(object);
    }
    return inOwnFile.empty() ? elsewhere : inOwnFile;
}

std::vector<SceneObject*> IdTable::Find(std::string_view path, const SceneObject& from, int scope) const {
    // Splitting at the last dot resolves "a.b.c" as "a.b" first, then "c" within each result. Only
    // the first id climbs to ancestors.
    if (const size_t dot = path.rfind('.'); dot != path.npos) {
        std::vector<SceneObject*> all;
        for (const SceneObject* outer : Find(path.substr(0, dot), from, scope)) {
            for (SceneObject* inner : FindWithin(path.substr(dot + 1), *outer, scope)) all.push_back(inner);
        }
        return all;
    }
    std::vector<SceneObject*> found = FindWithin(path, from, scope);
    // `from` must be the root or below it, or the climb would run out of parents.
    return !found.empty() || &from == root ? found : Find(path, *from.Parent(), scope);
}

}  // namespace gb
