#pragma once

#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Font.h"

namespace gb {

class GlyphSheet;
class QuadBatcher;
class SceneObject;
class Texture;
struct PaintState;

enum class Blend { Normal, Additive, Opaque };

/// Draws the canvases. It needs a current GL context for as long as it lives. What a graphic paints is placed by its
/// object, faded by the groups above it and clipped by the masks above it.
class CanvasPainter {
public:
    /// All of a texture. Texture coordinates count from its top left.
    static constexpr Area WHOLE_TEXTURE{{0, 0}, {1, 1}};

    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    CanvasPainter();
    ~CanvasPainter();

    /// Lays out what every live canvas paints, where the screen takes up `screenPixels` of the framebuffer. Views
    /// inside canvases are drawn now, into their own pictures.
    void Gather(const Area& screenPixels);
    /// Draws what Gather laid out into the bound framebuffer.
    void Flush();

    // For Graphic::Paint. Positions are in the graphic's own space; a null texture is plain colour.

    void Quad(const Area& area, Color color, Texture* texture = nullptr, const Area& uv = WHOLE_TEXTURE,
              Blend blend = Blend::Normal);
    /// Convex, with at most eight corners.
    void Polygon(std::span<const Corner> corners, Color color, Texture* texture, Blend blend = Blend::Normal);
    /// A character whose baseline starts at `origin`, fattened on every side by `swell` ems.
    void Glyph(Typeface typeface, char32_t character, Vec2 origin, float fontSize, Color color, float swell = 0);
    /// Replaces the graphic's own space for the rest of its Paint: the identity makes positions screen pixels.
    void SetTransform(const Mat4& toScreen);

    /// Whether any of `area` lies on the screen and within the masks.
    bool WouldShow(const Area& area) const;

private:
    /// What an object inherits from those above it.
    struct Inherited {
        /// In screen pixels.
        Area clip;
        float alpha = 1;
    };

    void PaintTree(const SceneObject& object, Inherited above);
    Vec2 ToScreen(Vec2 point) const { return placement * Vec3(point, 1); }
    void Submit(std::span<const Corner> corners, Color color, Blend blend, const PaintState& state, Vec2 edge = {});

    std::unique_ptr<QuadBatcher> batcher;
    std::unique_ptr<GlyphSheet> glyphs;
    Area viewport;
    /// Framebuffer pixels to a screen pixel.
    float pixelScale = 1;
    glm::mat3x2 placement;
    Inherited inherited;
};

}  // namespace gb
