/*
 * Turns a tree of elements into objects and components in three passes. The first creates them all
 * and records each object's ids, the second sets the fields, and the third lets each component
 * read its element. Fields wait for the second pass because a link may name an object that comes
 * later in the template. The builder keeps pointers into the element tree, which must outlive
 * Build.
 */
#include "engine/scene/TemplateBuilder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/ObjectAttributes.h"

namespace gb {
namespace {

// An element "With.T" adds a T to the object it stands in, where a plain "T" makes a child object
// with a T.
constexpr std::string_view EXTRA_COMPONENT = "With.";

// The result points into `fields` and lasts only as long as that vector is left unchanged.
const Field* FindField(const std::vector<Field>& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

// A field with `open` is a record, written as a child element; the others are written as
// attributes.
bool IsAttributeOf(const std::vector<Field>& fields, std::string_view name) {
    const Field* field = FindField(fields, name);
    return field && !field->open;
}

bool IsRecordOf(const std::vector<Field>& fields, std::string_view name) {
    const Field* field = FindField(fields, name);
    return field && field->open;
}

}  // namespace

void TemplateBuilder::Build(const Element& element, SceneObject& root) {
    BuildObject(element, root);
    for (const auto& [component, source, fields] : components) SetFields(*source, fields, *component->Object());
    for (const Added& added : components) {
        added.source->Blame("content", [&added] { added.component->ReadTemplate(*added.source); });
    }
}

void TemplateBuilder::BuildObject(const Element& element, SceneObject& object) {
    ids.Add(element, object);
    std::vector<const Element*> children;
    if (element.tag == "Object" || element.tag == "Rect") {
        if (element.tag == "Rect") object.Rect();
        // No component shares this element, so an attribute that does not describe the object
        // itself is an error.
        ApplyObjectAttributes(element, object, [](std::string_view) { return false; });
        for (const Element& child : element.children) children.push_back(&child);
    } else {
        // Any other tag names the object's main component, which keeps its own child elements; the
        // rest become children here.
        children = AddComponent(element, element.tag, object, true);
    }
    for (const Element* child : children) BuildChild(*child, object);
}

void TemplateBuilder::BuildChild(const Element& element, SceneObject& parent) {
    if (element.tag.starts_with(EXTRA_COMPONENT)) {
        const auto strays = AddComponent(element, element.tag.substr(EXTRA_COMPONENT.size()), parent, false);
        // An extra component makes no object of its own, so there is nothing for leftover elements
        // to hang on.
        if (!strays.empty()) strays[0]->Fail("does not belong in " + element.tag);
        return;
    }
    SceneObject* child = SceneObject::Create(std::string(IdTable::FirstId(element, element.tag)), &parent);
    // Only records the flag for now: the root above is inactive, so nothing comes alive.
    child->SetActive(element.Get("active", true));
    BuildObject(element, *child);
}

std::vector<const Element*> TemplateBuilder::AddComponent(const Element& element, std::string_view typeName,
                                                          SceneObject& object, bool isMain) {
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type) element.Fail("is not a component, nor anything else that belongs here");
    // Done before the component is added, so that it finds the rectangle in place.
    if (type->isRectangular) object.Rect();
    Component* component = object.Add(type->create());
    component->SetEnabled(element.Get("enabled", true));
    // The fields hold addresses inside the component just added. This reference lasts until
    // `components` grows again, which does not happen before the method returns.
    const std::vector<Field>& fields = components.emplace_back(component, &element, type->fields(*component)).fields;

    const auto isOwn = [&](std::string_view name) { return name == "enabled" || IsAttributeOf(fields, name); };
    if (isMain) {
        // The main component shares its element with the object, so attributes of either are
        // accepted. An extra one may carry only its own.
        ApplyObjectAttributes(element, object, isOwn);
    } else {
        for (const auto& attribute : element.attributes) {
            if (!isOwn(attribute.name)) element.Fail("has no attribute " + attribute.name);
        }
    }
    std::vector<const Element*> others;
    for (const Element& child : element.children) {
        // Records are left for SetFields and claimed elements for ReadTemplate; both run once the
        // tree is complete.
        if (!IsRecordOf(fields, child.tag) && !component->ClaimsElement(child.tag)) others.push_back(&child);
    }
    return others;
}

void TemplateBuilder::SetFields(const Element& element, const std::vector<Field>& fields, SceneObject& holder) const {
    for (const Field& field : fields) {
        if (field.link) Bind(element, field, holder);
        // An attribute that is not written leaves the field at the value the component gave it.
        const std::string* text = field.parse ? element.Find(field.name) : nullptr;
        if (text) element.Blame(field.name, [&] { field.parse(field.address, *text); });
    }
    for (const Element& child : element.children) {
        if (IsRecordOf(fields, child.tag)) SetRecord(child, *FindField(fields, child.tag), holder);
    }
}

void TemplateBuilder::SetRecord(const Element& element, const Field& field, SceneObject& holder) const {
    // The checks on a record are stricter than on a component, which may claim further elements:
    // here every attribute and child must match a field.
    const std::vector<Field> fields = field.open(field.address);
    for (const auto& attribute : element.attributes) {
        if (!IsAttributeOf(fields, attribute.name)) element.Fail("has no attribute " + attribute.name);
    }
    for (const Element& child : element.children) {
        if (!IsRecordOf(fields, child.tag)) child.Fail("does not belong in " + element.tag);
    }
    // Records may nest, and the same holder is passed down, so links inside them are looked up
    // from the component's object.
    SetFields(element, fields, holder);
}

// Written ids are looked up from the holder, and each must be found. Otherwise the field's own
// name serves as the id: first within the holder, then, for a single link, the holder's own
// component is tried, and last, if the link is required, the wider search. A list or an optional
// link may end up with no target.
void TemplateBuilder::Bind(const Element& element, const Field& field, SceneObject& holder) const {
    const std::string* written = element.Find(field.name);
    std::vector<SceneObject*> targets;
    if (written) {
        for (const std::string_view id : Words(*written)) {
            const std::vector<SceneObject*> found = ids.Find(id, holder, element.scope);
            if (found.empty()) element.Fail(fmt::format("{}: nothing has the id {}", field.name, id));
            targets.insert(targets.end(), found.begin(), found.end());
        }
    } else {
        // Every element of the interface has a rectangle, so its own is no sign that it is the one meant.
        const bool isComponent =
            *field.linkType != typeid(SceneObject) && !(field.isOptional && *field.linkType == typeid(RectTransform));
        targets = ids.FindWithin(field.name, holder, element.scope);
        if (targets.empty() && !field.isList && isComponent && field.link(field.address, holder)) return;
        if (targets.empty() && !field.isList && !field.isOptional) {
            targets = ids.Find(field.name, holder, element.scope);
            if (targets.empty()) element.Fail(fmt::format("needs an element with the id {}", field.name));
        }
    }
    // Two matches for a single link are an error, so the outcome never hangs on which was found
    // first.
    if (targets.size() > 1 && !field.isList) element.Fail(fmt::format("{}: several elements have that id", field.name));
    for (SceneObject* target : targets) {
        // The link reports false when the target does not have the type asked for.
        if (field.link(field.address, *target)) continue;
        element.Fail(fmt::format("{}: {} has no {}", field.name, target->name, TypeName(*field.linkType)));
    }
}

}  // namespace gb
