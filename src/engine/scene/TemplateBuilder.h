#pragma once

#include <vector>

#include "engine/assets/Element.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/IdTable.h"

namespace gb {

/// Makes one copy of a template: objects and components first, then their fields, which may point at each other.
class TemplateBuilder {
public:
    /// `root` is inactive and stays so.
    void Build(const Element& element, SceneObject& root);

private:
    struct Added {
        Component* component;
        const Element* source;
        std::vector<Field> fields;
    };

    void BuildObject(const Element& element, SceneObject& object);
    void BuildChild(const Element& element, SceneObject& parent);
    /// Returns the child elements that are not the component's own.
    std::vector<const Element*> AddComponent(const Element& element, std::string_view typeName, SceneObject& object,
                                             bool isMain);
    void SetFields(const Element& element, const std::vector<Field>& fields, SceneObject& holder) const;
    void SetRecord(const Element& element, const Field& field, SceneObject& holder) const;
    void Bind(const Element& element, const Field& field, SceneObject& holder) const;

    IdTable ids;
    std::vector<Added> components;
};

}  // namespace gb
