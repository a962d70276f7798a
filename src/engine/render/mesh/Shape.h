#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/mesh/Geometry.h"

namespace gb {

class Element;

enum class Shading { Toon, Glow, Unlit };

/// What drawing may take for granted about a shape's geometry.
enum class Form { Convex, Concave, Flat, Halo };

struct ShapeStyle {
    Color color;
    Color outlineColor{0.094f, 0.09f, 0.176f};
    float outline = 1;
    Shading shading = Shading::Toon;
    Form form = Form::Convex;
    bool isTinted = false;
    bool isSmooth = false;
    bool castsShadow = true;
};

/// One primitive of a model, as it was written (docs/models.md).
struct Shape {
    static bool IsTag(std::string_view tag);
    /// Those among the element's children, groups and all. Throws a ContentError on a mistake.
    static std::vector<Shape> ReadAll(const Element& model);

    ShapeStyle style;
    /// In the model's space.
    Mat4 placement{1};
    /// Builds it with the detail that shows where a pixel is `grain` wide, in the shape's own units.
    std::function<Geometry(float grain)> build;
};

}  // namespace gb
