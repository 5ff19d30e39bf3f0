/*
 * Compiles, links and feeds shader programs, and holds the GLSL text of the built-in ones.
 * Creation runs initWithByteArrays(), then link(), which fixes the attribute indices and ends in
 * updateUniforms() to look up the standard uniforms. After that a caller makes the program current
 * with use() and sets values through the setters, which write to whichever program is current. GL
 * names are tied to the context generation recorded at initialisation, and errors pass through
 * fail().
 */
#include "platform/gl/GLProgram.h"

#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "platform/base/Create.h"
#include "platform/gl/GLStateCache.h"

namespace eng {

// The attributes are vec4, but the vertex data may supply fewer components: GL fills in z = 0 and
// w = 1, so 2D positions work unchanged.
const char* const GLProgram::POSITION_TEXTURE_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const GLProgram::POSITION_TEXTURE_COLOR_FRAG = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// The test uses the texture's own alpha, before the vertex colour is applied. With u_alphaValue at
// 0, a texel of alpha 0 is discarded, while an opaque texel under a vertex alpha of 0 is kept and
// still goes through blending.
const char* const GLProgram::POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaValue;
void main() {
    vec4 texColor = texture2D(u_texture, v_texCoord);
    if (texColor.a <= u_alphaValue) discard;
    gl_FragColor = texColor * v_color;
}
)";

const char* const GLProgram::POSITION_TEXTURE_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* const GLProgram::POSITION_TEXTURE_FRAG = R"(
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

const char* const GLProgram::POSITION_COLOR_VERT = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
}
)";

const char* const GLProgram::POSITION_COLOR_FRAG = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    return initAndAutorelease(new (std::nothrow) GLProgram(), [&](GLProgram* p) {
        // Linking is skipped when a shader fails, so the log reported is the compiler's.
        return p->initWithByteArrays(vertexSource, fragmentSource) && p->link();
    });
}

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource,
                                           std::string& error) {
    error.clear();
    return initAndAutorelease(new (std::nothrow) GLProgram(), [&](GLProgram* p) {
        // Must be set before the shaders are compiled, or their log would already have gone to
        // stderr.
        p->quiet_ = true;
        const bool ok = p->initWithByteArrays(vertexSource, fragmentSource) && p->link();
        // Some failures never reach fail() and leave no log, such as a missing context, a null
        // source or GL refusing to create an object; the fixed text keeps the error from being
        // empty.
        if (!ok) error = p->lastError_.empty() ? "no GL program" : p->lastError_;
        return ok;
    });
}

GLProgram::~GLProgram() {
    // Names of a context that is gone may name other objects in the current one.
    if (!gl::isContextReady() || glGeneration_ != gl::contextGeneration()) return;
    if (vertShader_) glDeleteShader(vertShader_);
    if (fragShader_) glDeleteShader(fragShader_);
    if (program_) gl::deleteProgram(program_);
}

// Returns 0 on failure with the shader object already deleted, so the caller has nothing to free.
GLuint GLProgram::compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    if (!shader) return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // GL cuts the log to fit, ending included, so at most 1023 characters are kept.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        fail(std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The message is kept whether or not it is printed. A later success does not clear it, so
// isLinked() rather than an empty getLastError() tells whether the program can be used.
void GLProgram::fail(std::string message) {
    lastError_ = std::move(message);
    if (!quiet_) std::fprintf(stderr, "GLProgram: %s\n", lastError_.c_str());
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    // An object that already has a program is refused, as starting again would overwrite GL names
    // that the destructor has to delete.
    if (!gl::isContextReady() || !vertexSource || !fragmentSource || program_) return false;
    // Recorded before the first GL object is made, so that the destructor also cleans up after a
    // failed initialisation.
    glGeneration_ = gl::contextGeneration();
    vertShader_ = compile(GL_VERTEX_SHADER, vertexSource);
    fragShader_ = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Checked only after both compiles, so one run prints the errors of both shaders; lastError_
    // then holds the fragment shader's. If just one failed, the other stays in its member until
    // the destructor deletes it.
    if (!vertShader_ || !fragShader_) return false;
    program_ = glCreateProgram();
    if (!program_) return false;
    glAttachShader(program_, vertShader_);
    glAttachShader(program_, fragShader_);
    return true;
}

void GLProgram::bindAttribLocation(const std::string& name, GLuint index) {
    if (program_) glBindAttribLocation(program_, index, name.c_str());
}

GLint GLProgram::getAttribLocation(const std::string& name) const {
    return program_ ? glGetAttribLocation(program_, name.c_str()) : -1;
}

bool GLProgram::link() {
    if (!program_) return false;
    // The standard attributes keep their indices whether or not the shader uses them;
    // a caller's own bindings made earlier take effect at the same link.
    bindAttribLocation(ATTRIBUTE_NAME_POSITION, VERTEX_ATTRIB_POSITION);
    // GL applies attribute bindings only when linking, so these calls must come before
    // glLinkProgram().
    bindAttribLocation(ATTRIBUTE_NAME_COLOR, VERTEX_ATTRIB_COLOR);
    bindAttribLocation(ATTRIBUTE_NAME_TEX_COORD, VERTEX_ATTRIB_TEX_COORD);
    bindAttribLocation(ATTRIBUTE_NAME_TEX_COORD1, VERTEX_ATTRIB_TEX_COORD1);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        fail(std::string("link failed: ") + log);
        linked_ = false;
        return false;
    }
    linked_ = true;
    // Linking resets uniform values to zero and may move their locations, so both the lookups and
    // the sampler units have to be redone.
    updateUniforms();
    return true;
}

void GLProgram::updateUniforms() {
    uniformLocations_.clear();
    if (!linked_) return;
    mvpLocation_ = getUniformLocation(UNIFORM_NAME_MVP_MATRIX);
    sampler0Location_ = getUniformLocation(UNIFORM_NAME_SAMPLER0);
    sampler1Location_ = getUniformLocation(UNIFORM_NAME_SAMPLER1);
    // glUniform calls act on the current program, so this one has to be current before the
    // samplers are set. It stays current afterwards.
    use();
    setUniformLocationWith1i(sampler0Location_, 0);
    setUniformLocationWith1i(sampler1Location_, 1);
}

GLint GLProgram::getUniformLocation(const std::string& name) {
    if (!linked_) return -1;
    auto it = uniformLocations_.find(name);
    if (it != uniformLocations_.end()) return it->second;
    // A result of -1 is stored too, so a uniform the program lacks costs one GL query and not one
    // per call.
    GLint loc = glGetUniformLocation(program_, name.c_str());
    uniformLocations_.emplace(name, loc);
    return loc;
}

void GLProgram::use() { gl::useProgram(program_); }

// Like the setters below, this writes to the current program, which need not be this one: call
// use() first.
void GLProgram::setUniformLocationWith1i(GLint location, GLint v) {
    if (location >= 0 && gl::isContextReady()) glUniform1i(location, v);
}

void GLProgram::setUniformLocationWith1f(GLint location, GLfloat v) {
    if (location >= 0 && gl::isContextReady()) glUniform1f(location, v);
}

void GLProgram::setUniformLocationWith2f(GLint location, GLfloat v1, GLfloat v2) {
    if (location >= 0 && gl::isContextReady()) glUniform2f(location, v1, v2);
}

void GLProgram::setUniformLocationWith4f(GLint location, GLfloat v1, GLfloat v2, GLfloat v3,
                                         GLfloat v4) {
    if (location >= 0 && gl::isContextReady()) glUniform4f(location, v1, v2, v3, v4);
}

// The count is in matrices, not floats: 2 means 32 floats at the pointer. OpenGL ES 2.0 accepts
// only GL_FALSE for transpose, so the data must already be column by column.
void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices,
                                                unsigned count) {
    if (location >= 0 && matrices && gl::isContextReady())
        glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    // The order matters: modelView is applied to a vertex first, then the projection. The
    // projection is read at this moment, so after it changes this must be called again.
    Mat4 mvp = gl::getProjectionMatrix() * modelView;
    setUniformLocationWithMatrix4fv(mvpLocation_, mvp.m, 1);
}

void GLProgram::setUniformsForBuiltins() { setUniformsForBuiltins(Mat4()); }

}  // namespace eng
