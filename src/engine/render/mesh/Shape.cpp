/*
 * Turns the children of a model element into a flat list of shapes, each with a style, a placement
 * and a deferred builder. ReadAll passes known tags to Read, which checks the element, folds its
 * common attributes into the surroundings handed down, and then recurses or lets a reader from the
 * type table complete the shape. Attributes are read and checked at once, while geometry is made
 * only when the builder is called with a grain. Builders capture their numbers by value, so they
 * do not need the element afterwards.
 */
#include "engine/render/mesh/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>

#include "engine/assets/Element.h"

namespace gb {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr int MAX_SIDES = 128;
constexpr int MAX_ROUNDING = 4;
constexpr float ROUNDED_BEVEL = 0.15f;

// In pixels: a narrower bevel is left out, and a round shape may fall this far short of its circle.
constexpr float VISIBLE_BEVEL = 2;
constexpr float VISIBLE_ROUNDING = 6;
constexpr float ROUNDNESS_TOLERANCE = 0.45f;

// A polygon of n sides falls short of its circle by about radius * (PI / n)^2 / 2, and this solves
// that for the tolerated shortfall. Radius 10 at grain 0.1 gives PI * sqrt(111.1), so 34 sides,
// unless `sides` is lower.
int SidesToShow(int sides, float radius, float grain) {
    const float enough = std::ceil(PI * std::sqrt(radius / (2 * ROUNDNESS_TOLERANCE * grain)));
    // The minimum is taken in float, so a huge count is capped before the cast to int. The floor
    // of 5 yields to a shape written with 3 or 4 sides.
    return static_cast<int>(std::min<float>(sides, std::max(enough, 5.0f)));
}

float Length(const Element& element, std::string_view name) {
    const float length = element.Require<float>(name);
    // Negating the comparison makes NaN fail too.
    if (!(length > 0)) element.Fail(std::string(name) + " must be above 0");
    return length;
}

// Both limits are allowed, NaN fails, and the fallback is held to the same range.
template <class T>
T Bounded(const Element& element, std::string_view name, T fallback, T min, T max) {
    const T value = element.Get(name, fallback);
    if (!(value >= min && value <= max)) element.Fail(fmt::format("{} must be from {} to {}", name, min, max));
    return value;
}

int Sides(const Element& element, int fallback) {
    return Bounded(element, "sides", fallback, 3, MAX_SIDES);
}

Arc ReadArc(const Element& element) {
    return {element.Get("start", 0.0f), Bounded(element, "arc", 360.0f, 0.1f, 360.0f)};
}

/// Adds part of a circle to a lathe's profile; latitudes are in quarter turns from the equator.
void AddMeridian(std::vector<Vec2>& profile, float radius, float y, float from, float to, int steps) {
    // Both ends are included, so this adds steps + 1 points; `steps` must be above 0. From 0 to 1
    // in 2 steps gives latitudes of 0, 45 and 90 degrees.
    for (int i = 0; i <= steps; ++i) {
        const float latitude = glm::mix(from, to, static_cast<float>(i) / steps) * PI / 2;
        profile.emplace_back(std::cos(latitude) * radius, y + std::sin(latitude) * radius);
    }
}

void ReadBox(const Element& element, Shape& shape) {
    const Vec3 size = element.Require<Vec3>("size");
    const float shortest = std::min({size.x, size.y, size.z});
    if (!(shortest > 0)) element.Fail("size must be above 0");
    // Staying just under half the shortest side keeps opposite bevels from meeting.
    const float bevel = std::min(element.Get("bevel", shortest * 0.2f), shortest * 0.499f);
    shape.build = [=, taper = element.Get("taper", 1.0f)](float grain) {
        // A bevel of 0.2 passes 2 at grain 0.01, but 1 at grain 0.05, where six pixels are 0.3
        // units and two are 0.1.
        const bool isRounded = bevel > std::max(ROUNDED_BEVEL, VISIBLE_ROUNDING * grain);
        return MakeBox(size, bevel, isRounded ? 2 : bevel > VISIBLE_BEVEL * grain ? 1 : 0, taper);
    };
}

// The height is a parameter because a rod takes it from its end points instead of an attribute.
void ReadTube(const Element& element, Shape& shape, float height, bool isCone) {
    const float radius = Length(element, "radius");
    const float top = element.Get("topRadius", isCone ? radius * 0.16f : radius);
    const float fullBevel = element.Get("bevel", isCone ? radius * 0.05f : std::min(radius, height) * 0.18f);
    shape.build = [=, sides = Sides(element, isCone ? 8 : 12)](float grain) {
        // Capping at the radius and half the height keeps the profile from crossing the axis or
        // folding back on itself.
        const float bevel = fullBevel > VISIBLE_BEVEL * grain ? std::min({fullBevel, radius, height / 2}) : 0;
        // A top no wider than a pixel shrinks to a point, except where it is at least as wide as
        // the base: a thin cylinder must not become a cone.
        const float tip = top > grain || top >= radius ? top : 0;
        // With a tip of 0 this is 0 as well, and the last two profile points meet at the apex.
        const float tipBevel = std::min(bevel, tip);
        const Vec2 profile[] = {{radius - bevel, -height / 2},
                                {radius, bevel - height / 2},
                                {tip, height / 2 - tipBevel},
                                {tip - tipBevel, height / 2}};
        return MakeLathe(profile, SidesToShow(sides, std::max(radius, top), grain));
    };
}

void ReadCylinder(const Element& element, Shape& shape) {
    ReadTube(element, shape, Length(element, "height"), false);
}

void ReadCone(const Element& element, Shape& shape) {
    ReadTube(element, shape, Length(element, "height"), true);
}

void ReadSphere(const Element& element, Shape& shape) {
    const bool isDome = element.tag == "Dome";
    // The default depends on the smooth flag, so the common attributes must already be in the
    // shape's style.
    const int fullSides = Sides(element, shape.style.isSmooth ? 24 : isDome ? 14 : 12);
    shape.build = [=, radius = Length(element, "radius")](float grain) {
        const int sides = SidesToShow(fullSides, radius, grain);
        // Twelve sides at full detail give 8 rows; cut down to 7 sides, they give 4.
        const int rows = sides == fullSides ? std::max(sides * 2 / 3, 4) : (sides + 1) / 2;
        std::vector<Vec2> profile;
        AddMeridian(profile, radius, 0, isDome ? 0 : -1, 1, isDome ? std::max(rows / 2, 2) : rows);
        return MakeLathe(profile, sides);
    };
}

void ReadIcosphere(const Element& element, Shape& shape) {
    shape.build = [radius = Length(element, "radius"), detail = Bounded(element, "detail", 1, 0, 3)](float grain) {
        return MakeIcosphere(radius, radius > 6 * grain ? detail : 0);
    };
}

void ReadDodecahedron(const Element& element, Shape& shape) {
    shape.build = [radius = Length(element, "radius")](float) { return MakeDodecahedron(radius); };
}

void ReadTorus(const Element& element, Shape& shape) {
    const float radius = Length(element, "radius");
    const float tube = Length(element, "tube");
    // The hole rules out the default convex form.
    shape.style.form = Form::Concave;
    shape.build = [=, sides = Sides(element, 14), arc = ReadArc(element)](float grain) {
        // The outer rim sets the sides round the ring; the tube's own section has at most 8.
        return MakeTorus(radius, tube, SidesToShow(sides, radius + tube, grain), SidesToShow(8, tube, grain), arc);
    };
}

void ReadRod(const Element& element, Shape& shape) {
    const Vec3 from = element.Require<Vec3>("from");
    const Vec3 to = element.Require<Vec3>("to");
    const float length = glm::distance(from, to);
    // The direction below is divided by this length.
    if (length == 0) element.Fail("from and to must differ");
    // Lathe profiles run along y, so this turns UP onto the line between the ends. Multiplying on
    // the right applies it before the element's own transform.
    Mat4 along = glm::mat4_cast(Quat(UP, (to - from) / length));
    // Profiles are centred on their height, hence the midpoint.
    along[3] = Vec4((from + to) / 2.0f, 1);
    shape.placement *= along;

    // The wide base lies at `from` and the tip at `to`.
    if (element.Get("cone", false)) return ReadTube(element, shape, length, true);
    shape.build = [=, radius = Length(element, "radius"), sides = Sides(element, 8)](float grain) {
        const int steps = radius > 12 * grain ? 3 : radius > 3 * grain ? 2 : 1;
        std::vector<Vec2> profile;
        // The two half circles are centred on the end points, so the caps reach one radius beyond
        // them. The step between the two arcs forms the straight side.
        AddMeridian(profile, radius, -length / 2, -1, 0, steps);
        AddMeridian(profile, radius, length / 2, 0, 1, steps);
        return MakeLathe(profile, SidesToShow(sides, radius, grain));
    };
}

void ReadRing(const Element& element, Shape& shape) {
    const bool isDisc = element.tag == "Disc";
    const float radius = Length(element, "radius");
    const float inner = isDisc ? 0 : Length(element, "innerRadius");
    const Arc whole = ReadArc(element);
    const int dashes = Bounded(element, "dashes", 0, 0, MAX_SIDES);
    const float fill = Bounded(element, "dashFill", 0.74f, 0.01f, 1.0f);
    // Each dash begins an equal share of the sweep after the last and fills `dashFill` of that
    // share. Four dashes over 360 degrees at 0.75 start 90 apart and span 67.5 each.
    std::vector<Arc> arcs;
    arcs.reserve(dashes);
    for (int i = 0; i < dashes; ++i)
        arcs.push_back({whole.start + whole.sweep * i / dashes, whole.sweep * fill / dashes});
    // Without dashes, which a disc cannot have, the whole arc is a single piece.
    if (arcs.empty()) arcs.push_back(whole);

    shape.style.form = Form::Flat;
    shape.build = [=, sides = Sides(element, isDisc ? 36 : 48)](float grain) {
        // Halving the grain asks for about 1.4 times the sides.
        return MakeRing(radius, inner, SidesToShow(sides, radius, grain / 2), arcs);
    };
}

void ReadQuad(const Element& element, Shape& shape) {
    shape.style.form = Form::Flat;
    // The corners run clockwise from positive x and y, with x to the right and y up.
    shape.build = [half = element.Require<Vec2>("size") / 2.0f](float) {
        return MakePolygon(std::array{half, half * Vec2(1, -1), -half, half * Vec2(-1, 1)}, 0);
    };
}

// Replaces each edge of the closed outline with the points a quarter and three quarters along it.
// An edge from (0, 0) to (4, 0) leaves (1, 0) and (3, 0), so the count doubles.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& outline) {
    std::vector<Vec2> cut;
    for (size_t i = 0; i < outline.size(); ++i) {
        for (const float part : {0.25f, 0.75f})
            cut.push_back(Lerp(outline[i], outline[(i + 1) % outline.size()], part));
    }
    return cut;
}

void ReadPolygon(const Element& element, Shape& shape) {
    auto outline = element.Require<std::vector<Vec2>>("points");
    if (outline.size() < 3 || outline.size() > MAX_SIDES) element.Fail(fmt::format("needs 3 to {} points", MAX_SIDES));
    // At the limits, 128 points and 4 passes make 2048.
    for (int i = Bounded(element, "rounding", 0, 0, MAX_ROUNDING); i > 0; --i) outline = CutCorners(outline);
    const float height = element.Get("height", 0.0f);
    // The outline may bend inwards, so a solid one is never declared convex.
    shape.style.form = height > 0 ? Form::Concave : Form::Flat;
    shape.build = [=](float) { return MakePolygon(outline, height); };
}

void ReadHalo(const Element& element, Shape& shape) {
    shape.style.form = Form::Halo;
    shape.build = [radius = Length(element, "radius")](float) { return Geometry{{-UP * radius, UP * radius}}; };
}

// A null `read` marks a group. `attributes` lists, split by spaces, what the type accepts beyond
// the common ones.
struct ShapeType {
    void (*read)(const Element&, Shape&);
    std::string_view attributes;
};

constexpr std::string_view COMMON_ATTRIBUTES =
    "position rotation scale color tinted shading smooth outline outlineColor shadow";

// A row here is what makes a tag known to IsTag and its attributes acceptable to CheckedType.
const std::map<std::string_view, ShapeType>& ShapeTypes() {
    static const std::map<std::string_view, ShapeType> types{
        {"Group", {nullptr, ""}},
        {"Box", {ReadBox, "size bevel taper"}},
        {"Cylinder", {ReadCylinder, "radius height topRadius sides bevel"}},
        {"Cone", {ReadCone, "radius height topRadius sides bevel"}},
        {"Sphere", {ReadSphere, "radius sides"}},
        {"Dome", {ReadSphere, "radius sides"}},
        {"Icosphere", {ReadIcosphere, "radius detail"}},
        {"Dodecahedron", {ReadDodecahedron, "radius"}},
        {"Torus", {ReadTorus, "radius tube sides arc start"}},
        {"Rod", {ReadRod, "from to radius sides cone topRadius bevel"}},
        {"Disc", {ReadRing, "radius sides arc start"}},
        {"Ring", {ReadRing, "radius innerRadius sides arc start dashes dashFill"}},
        {"Quad", {ReadQuad, "size"}},
        {"Polygon", {ReadPolygon, "points rounding height"}},
        {"Halo", {ReadHalo, "radius"}},
    };
    return types;
}

const ShapeType& CheckedType(const Element& element) {
    if (!Shape::IsTag(element.tag)) element.Fail("is not a shape, and a group holds nothing else");
    const ShapeType& type = ShapeTypes().at(element.tag);
    for (const auto& attribute : element.attributes) {
        const auto isIn = [&](std::string_view names) { return std::ranges::count(Words(names), attribute.name) > 0; };
        if (!isIn(type.attributes) && !isIn(COMMON_ATTRIBUTES)) element.Fail("has no attribute " + attribute.name);
    }
    // Only a type without a reader may have children.
    if (type.read && !element.children.empty()) element.children[0].Fail("does not belong in " + element.tag);
    return type;
}

/// What a group hands down.
struct Surroundings {
    // Style and placement gathered so far; `build` stays empty until a reader sets it.
    Shape shape;
    // Set once this element or a group above it names a shading, which then outranks the unlit
    // default of flat shapes.
    bool hasShading = false;
};

void ReadCommonAttributes(const Element& element, Surroundings& within) {
    Mat4 local = glm::mat4_cast(FromEuler(element.Get("rotation", Vec3(0))));
    const Vec3 scale = element.Get("scale", Vec3(1));
    // Scaling the columns of the rotation applies scale first, then rotation, then position.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    local[3] = Vec4(element.Get("position", Vec3(0)), 1);
    within.shape.placement *= local;

    ShapeStyle& style = within.shape.style;
    // What the element leaves out keeps the value inherited from its group.
    style.color = element.Get("color", style.color);
    style.outlineColor = element.Get("outlineColor", style.outlineColor);
    style.outline = element.Get("outline", style.outline);
    style.isTinted = element.Get("tinted", style.isTinted);
    style.isSmooth = element.Get("smooth", style.isSmooth);
    style.castsShadow = element.Get("shadow", style.castsShadow);
    if (const std::string* name = element.Find("shading")) {
        // The numbers are cast straight to Shading and must follow its order.
        static constexpr EnumMember NAMES[] = {{"toon", 0}, {"glow", 1}, {"unlit", 2}};
        element.Blame("shading", [&] { style.shading = static_cast<Shading>(ParseEnumMember(*name, NAMES)); });
        within.hasShading = true;
    }
}

// `within` is a copy, so what one child changes does not reach its siblings or its parent.
void Read(const Element& element, Surroundings within, std::vector<Shape>& shapes) {
    const ShapeType& type = CheckedType(element);
    ReadCommonAttributes(element, within);
    for (const Element& child : element.children) Read(child, within, shapes);
    if (!type.read) return;

    // Only the shape is moved out; `hasShading` is still needed below.
    Shape& shape = shapes.emplace_back(std::move(within.shape));
    type.read(element, shape);
    // The form is known only after the reader has run. Outline and shadow are dropped here even
    // when they were written.
    if (shape.style.form == Form::Flat || shape.style.form == Form::Halo) {
        shape.style.outline = 0;
        shape.style.castsShadow = false;
        if (!within.hasShading) shape.style.shading = Shading::Unlit;
    }
}

}  // namespace

bool Shape::IsTag(std::string_view tag) {
    return ShapeTypes().contains(tag);
}

std::vector<Shape> Shape::ReadAll(const Element& model) {
    std::vector<Shape> shapes;
    for (const Element& child : model.children) {
        // Other tags are skipped at this level, whereas inside a group they are an error.
        if (IsTag(child.tag)) Read(child, {}, shapes);
    }
    return shapes;
}

}  // namespace gb
