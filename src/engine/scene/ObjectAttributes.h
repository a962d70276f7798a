#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Element.h"
#include "engine/scene/SceneObject.h"

namespace gb {

/// Sets what a template's element says of the object itself: name, tag, placement and rectangle. Fails on an
/// attribute that is none of these unless the element's component owns it.
void ApplyObjectAttributes(const Element& element, SceneObject& object,
                           const std::function<bool(std::string_view)>& isComponentField);

}  // namespace gb
