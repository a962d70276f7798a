/*
 * Checks an element's attributes and applies those that belong to the object itself, not to its
 * components. The first pass rejects unknown names and adds a rectangle where one is called for;
 * the values are then applied as a rectangle's or as a plain transform's.
 */
#include "engine/scene/ObjectAttributes.h"

#include <algorithm>
#include <array>

#include "engine/scene/RectTransform.h"

namespace gb {
namespace {

constexpr std::array<std::string_view, 7> OF_OBJECT{"id", "name", "tag", "active", "position", "rotation", "scale"};
constexpr std::array<std::string_view, 4> OF_RECTANGLE{"anchor", "pivot", "size", "inset"};

/// As (min x, min y, max x, max y): words such as "top stretch-x", a point, or all four numbers.
Vec4 ParseAnchors(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    // One digit anywhere makes the whole text numeric.
    if (text.find_first_of("0123456789") != text.npos) {
        // A point serves as both minimum and maximum.
        return words.size() == 4 ? ParseText<Vec4>(text) : Vec4(ParseText<Vec2>(text), ParseText<Vec2>(text));
    }
    // An axis that no word mentions stays centred: "top" gives (0.5, 1, 0.5, 1), and "top
    // stretch-x" gives (0, 1, 1, 1).
    Vec2 x(0.5f), y(0.5f);
    for (const std::string_view word : words) {
        if (word == "left" || word == "right") {
            x = Vec2(word == "right");
        } else if (word == "bottom" || word == "top") {
            y = Vec2(word == "top");
        } else if (word == "stretch" || word == "stretch-x" || word == "stretch-y") {
            if (word != "stretch-y") x = {0, 1};
            if (word != "stretch-x") y = {0, 1};
        } else if (word != "center") {
            throw std::runtime_error(std::string(word) + " is not left, right, top, bottom, center or stretch");
        }
    }
    return {x[0], y[0], x[1], y[1]};
}

void ApplyRectangle(const Element& element, RectTransform& rect) {
    if (const std::string* text = element.Find("anchor")) {
        element.Blame("anchor", [&] {
            const Vec4 anchors = ParseAnchors(*text);
            rect.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
        });
    }
    if (const std::string* text = element.Find("pivot")) {
        // A pivot is a single point, so only the minimum corner is kept.
        element.Blame("pivot", [&] { rect.SetPivot(Vec2(ParseAnchors(*text))); });
    }
    rect.SetSizeDelta(element.Get("size", Vec2()));
    rect.SetAnchoredPosition(element.Get("position", Vec2()));
    if (element.Find("inset")) {
        const auto inset = element.Require<Vec4>("inset");
        // Comes last because it shifts the offsets that anchors, size and position have produced.
        // The order is left, bottom, right, top, each counted inwards.
        rect.SetOffsets(rect.OffsetMin() + Vec2(inset.x, inset.y), rect.OffsetMax() - Vec2(inset.z, inset.w));
    }
}

}  // namespace

void ApplyObjectAttributes(const Element& element, SceneObject& object,
                           const std::function<bool(std::string_view)>& isComponentField) {
    for (const auto& [name, value] : element.attributes) {
        // Component fields are tested first, so a component's own "size" does not turn its object
        // into a rectangle.
        if (std::ranges::count(OF_OBJECT, name) > 0 || isComponentField(name)) continue;
        if (std::ranges::count(OF_RECTANGLE, name) == 0) element.Fail("has no attribute " + name);
        // Called for its effect: it adds the rectangle that FindRect looks for below.
        object.Rect();
    }
    object.name = element.Get("name", object.name);
    object.tag = element.Get("tag", object.tag);
    // Unlike name and tag, a missing scale resets to 1.
    object.SetLocalScale(element.Get("scale", Vec3(1)));
    if (RectTransform* rect = object.FindRect()) {
        ApplyRectangle(element, *rect);
        // A rectangle turns only about z, so its rotation is one number instead of three.
        if (element.Find("rotation")) object.SetLocalEulerAngles({0, 0, element.Require<float>("rotation")});
    } else {
        object.SetLocalPosition(element.Get("position", Vec3()));
        if (element.Find("rotation")) object.SetLocalEulerAngles(element.Require<Vec3>("rotation"));
    }
}

}  // namespace gb
