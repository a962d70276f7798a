#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Element.h"
#include "engine/scene/SceneObject.h"

namespace gb {

/// The ids of one copy of a template. An id need not be unique: a search takes the nearest objects that have it, and
/// of those the ones written in the searcher's own file when there are any. Results are in document order.
class IdTable {
public:
    static std::string_view FirstId(const Element& element, std::string_view fallback);

    /// The first object added is the root.
    void Add(const Element& element, SceneObject& object);

    /// On `from` or below it.
    std::vector<SceneObject*> FindWithin(std::string_view id, const SceneObject& from, int scope) const;
    /// There, or else below each ancestor in turn. "panel.label" is the label within the panel.
    std::vector<SceneObject*> Find(std::string_view path, const SceneObject& from, int scope) const;

private:
    struct Entry {
        SceneObject* object;
        const Element* element;
    };

    std::unordered_map<std::string_view, std::vector<Entry>> entries;
    const SceneObject* root = nullptr;
};

}  // namespace gb
