/*
 * Wraps what drawing needs from OpenGL: a shader program, compiled and linked at construction, and
 * a stream that uploads its triangles anew at each draw. A program must be in use before its
 * uniforms are set or a stream draws with it. Failures to compile or link become exceptions that
 * carry the driver's message.
 */
#include "engine/render/Gl.h"

#include <stdexcept>
#include <string>

namespace gb {
namespace {

// Counts for all streams together, and is never reset.
int64_t drawCalls = 0;

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // The version must come first in a shader, and a fragment shader has no default precision for
    // floats; the sources passed in leave both out.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint isCompiled = GL_FALSE;
    char message[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    // This only marks the shader: while it is attached, the program keeps it.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(std::string("the graphics driver cannot compile a shader: ") + message);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    char message[1024] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    if (!isLinked) throw std::runtime_error(std::string("the graphics driver cannot link a shader: ") + message);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

// Acts on the program in use, so Use has to come first. A name that the shader lacks or does not
// use gives location -1, which GL ignores without an error.
void ShaderProgram::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(program, name), value);
}

void ShaderProgram::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(program, name), value);
}

void ShaderProgram::Set(const char* name, Vec2 value) const {
    glUniform2f(glGetUniformLocation(program, name), value.x, value.y);
}

void ShaderProgram::Set(const char* name, Vec4 value) const {
    glUniform4f(glGetUniformLocation(program, name), value.x, value.y, value.z, value.w);
}

TriangleStream::TriangleStream(size_t vertexSize, std::initializer_list<VertexAttribute> attributes) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The layout remembers this binding, unlike that of the vertex buffer, so Draw need not repeat
    // it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer
        const void* start = reinterpret_cast<const void*>(offset);
        // Locations follow the order of the list, from 0, and the shader has to match. Integers
        // are normalised: an unsigned byte of 255 arrives as 1.
        glVertexAttribPointer(location++, components, type, type != GL_FLOAT, static_cast<GLsizei>(vertexSize), start);
    }
    glBindVertexArray(0);
}

TriangleStream::~TriangleStream() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void TriangleStream::Draw(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    // The null is an offset into the bound index buffer, not a missing pointer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls;
}

int64_t TriangleStream::DrawCalls() {
    return drawCalls;
}

}  // namespace gb
