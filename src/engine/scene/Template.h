#pragma once

#include <memory>
#include <string>

#include "engine/assets/Element.h"
#include "engine/scene/SceneObject.h"

namespace gb {

class AssetLibrary;

/// A tree of objects described in XML (docs/templates.md), from which copies are made. A mistake in it is a
/// ContentError, and leaves nothing behind in the scene.
class Template {
public:
    static constexpr std::string_view EXTENSION = ".xml";
    static std::shared_ptr<Template> Load(AssetLibrary& library, const std::string& path);

    Template(Element root, std::string name) : root(std::move(root)), name(std::move(name)) {}

    /// The copy becomes the last child of `parent`, with the local placement that the template gives it.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

    /// Returns the copy's T, which the template must have on its root.
    template <class T>
    T* Instantiate(SceneObject* parent = nullptr) const {
        SceneObject* copy = Instantiate(parent);
        if (T* component = copy->Get<T>()) return component;
        copy->Destroy();
        root.Fail("has no " + TypeName(typeid(T)));
    }

    /// Builds a copy and discards it without a callback having run, to find mistakes.
    void Check() const;

    /// The file's name, which the root takes unless it has one of its own.
    const std::string& Name() const { return name; }

private:
    SceneObject* BuildInactive(SceneObject* parent) const;

    Element root;
    std::string name;
};

/// As a component's field, it is written as a resource path.
using TemplateRef = std::shared_ptr<Template>;

}  // namespace gb
