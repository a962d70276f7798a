#pragma once

#include <string_view>

// GLSL for the batches of a view. Colours are sRGB throughout, and leave premultiplied.
namespace gb::view_shaders {

// A texture's top row comes first, so views are drawn upside down.
inline constexpr std::string_view VERTEX_INPUTS = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 inputs;
void Place() { gl_Position = vec4(position.x, -position.y, position.zw); }
)";

// x is the cosine to the light, y the rim, z the flash, and the size of w the shading: see ShadingInput.
inline constexpr std::string_view SHADE = R"(
vec3 Toon(vec3 paint, float light, float rim) {
    vec3 k = mix(paint * vec3(0.70, 0.60, 0.80), paint * vec3(0.90, 0.84, 0.93), smoothstep(-0.17, -0.13, light));
    k = mix(k, paint, smoothstep(0.18, 0.22, light));
    k = mix(k, vec3(1.0, 0.98, 0.85), 0.22 * smoothstep(0.72, 0.76, light));
    return mix(k * (0.98 + 0.06 * light), vec3(0.75, 0.96, 1.0), 0.3 * rim);
}
vec3 Glow(vec3 paint, float light) {
    vec3 dim = paint * mix(vec3(0.05, 0.78, 0.88), vec3(0.5, 0.98, 0.95), smoothstep(-0.4, 0.3, light));
    vec3 bright = mix(paint * vec3(0.7, 1.0, 0.95), mix(paint, vec3(1.0), 0.62), smoothstep(0.45, 0.9, light));
    return light < 0.3 ? dim : bright;
}
vec3 Shade(vec3 paint, vec4 surface) {
    float shading = abs(surface.w);
    vec3 k = shading > 0.625 ? paint : shading > 0.375 ? Glow(paint, surface.x) : Toon(paint, surface.x, surface.y);
    return mix(k, vec3(1.0), surface.z);
}
)";

inline constexpr std::string_view FACETED_VERTEX = R"(
flat out vec4 paint;
void main() { Place(); paint = vec4(Shade(color.rgb, inputs), 1.0) * color.a; }
)";

inline constexpr std::string_view PLAIN_VERTEX = R"(
flat out vec4 paint;
void main() { Place(); paint = vec4(color.rgb, 1.0) * color.a; }
)";

inline constexpr std::string_view PLAIN_FRAGMENT = R"(
flat in vec4 paint;
out vec4 result;
void main() { result = paint; }
)";

inline constexpr std::string_view SMOOTH_VERTEX = R"(
out vec4 paint, surface;
void main() { Place(); paint = color; surface = inputs; }
)";

// A negative w marks a hologram.
inline constexpr std::string_view SMOOTH_FRAGMENT = R"(
uniform float scanLinePixels;
in vec4 paint, surface;
out vec4 result;
void main() {
    vec3 k = Shade(paint.rgb, surface);
    vec3 hologram = mix(vec3(0.05, 0.42, 0.95), vec3(0.6, 0.97, 1.0), smoothstep(0.35, 1.0, dot(k, vec3(0.33))));
    hologram += 0.07 * step(0.5, fract(gl_FragCoord.y / scanLinePixels));
    result = vec4(surface.w < 0.0 ? hologram : k, 1.0) * paint.a;
}
)";

inline constexpr std::string_view MAPPED_VERTEX = R"(
flat out vec4 paint;
out vec2 place;
void main() { Place(); paint = vec4(color.rgb * color.a, color.a * (1.0 - inputs.z)); place = inputs.xy; }
)";

// xy is the place on the stage, whose edge is at STAGE_EDGE.
inline constexpr float STAGE_EDGE = 0.0625f;
inline constexpr std::string_view BOUNDED_FRAGMENT = R"(
flat in vec4 paint;
in vec2 place;
out vec4 result;
void main() { if (length(place) > 0.0625) discard; result = paint; }
)";

// xy is the place in the halo, whose edge is at 1.
inline constexpr std::string_view HALO_FRAGMENT = R"(
flat in vec4 paint;
in vec2 place;
out vec4 result;
void main() { float reach = length(place); result = paint * max(max(1.0 - 1.17 * reach, 0.89 - 0.89 * reach), 0.0); }
)";

// xy is the place in the texture; z is 1 for a sprite that adds its light.
inline constexpr std::string_view SPRITE_FRAGMENT = R"(
uniform sampler2D picture;
flat in vec4 paint;
in vec2 place;
out vec4 result;
void main() { result = paint * texture(picture, place); }
)";

}  // namespace gb::view_shaders
