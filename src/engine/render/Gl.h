#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

// The little that all drawing shares. For the engine's own painters, which the Renderer owns: these objects must not
// outlive the GL context.
namespace gb {

class ShaderProgram {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws with the compiler's message.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;
    /// Each sets a uniform of the program, which must be in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec4 value) const;

private:
    GLuint program;
};

/// Feeds the shader input whose `layout(location)` is its place in the list. Integers arrive as fractions.
struct VertexAttribute {
    int components;
    GLenum type;
    size_t offset;
};

/// Draws triangles that are made anew every frame. Every draw call of the engine goes through one of these.
class TriangleStream {
public:
    TriangleStream(size_t vertexSize, std::initializer_list<VertexAttribute> attributes);
    TriangleStream(const TriangleStream&) = delete;
    TriangleStream& operator=(const TriangleStream&) = delete;
    ~TriangleStream();

    /// One call, with the program, textures and blending in force; none when there are no indices.
    template <class Vertex>
    void Draw(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        Draw(std::as_bytes(std::span(vertices)), indices);
    }
    void Draw(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    /// By all streams since the program began.
    static int64_t DrawCalls();

private:
    GLuint layout = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

/// Tells the lives of GL contexts apart, for what is kept by assets and components and may outlast one.
struct GlEpoch {
    /// The Renderer moves it on when it starts and when it ends.
    static inline int current = 1;
};

}  // namespace gb
