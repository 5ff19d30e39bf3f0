#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/base/Ref.h"
#include "platform/gl/GLHeaders.h"
#include "platform/math/Mat4.h"

namespace eng {

// A linked vertex + fragment shader pair, with the engine's standard attribute and
// uniform names. Uniform setters skip unresolved locations (-1), so code written for a
// program that lacks a uniform keeps working.
class GLProgram : public Ref {
  public:
    // Standard vertex attributes and their fixed indices.
    enum VertexAttrib : GLuint {
        VERTEX_ATTRIB_POSITION = 0,
        VERTEX_ATTRIB_COLOR = 1,
        VERTEX_ATTRIB_TEX_COORD = 2,
        VERTEX_ATTRIB_TEX_COORD1 = 3,
    };
    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD1 = "a_texCoord2";

    // Standard uniforms, set by setUniformsForBuiltins() and the draw paths.
    static constexpr const char* UNIFORM_NAME_MVP_MATRIX = "u_MVPMatrix";
    static constexpr const char* UNIFORM_NAME_SAMPLER0 = "u_texture";
    static constexpr const char* UNIFORM_NAME_SAMPLER1 = "u_texture1";
    static constexpr const char* UNIFORM_NAME_ALPHA_TEST_VALUE = "u_alphaValue";

    // Built-in sources (GLSL ES 1.00).
    static const char* const POSITION_TEXTURE_COLOR_VERT;
    static const char* const POSITION_TEXTURE_COLOR_FRAG;
    static const char* const POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG;
    static const char* const POSITION_TEXTURE_VERT;
    static const char* const POSITION_TEXTURE_FRAG;
    static const char* const POSITION_COLOR_VERT;
    static const char* const POSITION_COLOR_FRAG;

    // Compiles both shaders, binds the standard attributes, links and resolves the
    // standard uniforms. Null (with the GL log on stderr) on failure. Needs a context.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    // The same, but quiet: a failure writes nothing and leaves the GL log in `error`, for
    // callers that report it in their own words. The program stays quiet.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource,
                                           std::string& error);

    // Compiles and attaches the shaders without linking, so attribute locations can still
    // be bound. False when a shader does not compile.
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);
    void bindAttribLocation(const std::string& name, GLuint index);
    GLint getAttribLocation(const std::string& name) const;
    // Binds the standard attributes, links, then updateUniforms(). False on a link error.
    bool link();
    // Resolves the standard uniform locations again and points the samplers at units 0, 1.
    void updateUniforms();

    // Location of a uniform, cached; -1 when the program has none of that name.
    GLint getUniformLocation(const std::string& name);
    // Makes this the current program (through the state cache).
    void use();

    void setUniformLocationWith1i(GLint location, GLint v);
    void setUniformLocationWith1f(GLint location, GLfloat v);
    void setUniformLocationWith2f(GLint location, GLfloat v1, GLfloat v2);
    void setUniformLocationWith4f(GLint location, GLfloat v1, GLfloat v2, GLfloat v3, GLfloat v4);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned count);

    // Sets the MVP uniform to projection x modelView, the projection being the current
    // one (see gl::getProjectionMatrix()).
    void setUniformsForBuiltins(const Mat4& modelView);
    void setUniformsForBuiltins();

    GLuint getProgram() const { return program_; }
    bool isLinked() const { return linked_; }
    // Quiet: compile and link failures are kept in getLastError() instead of going to stderr.
    void setQuiet(bool quiet) { quiet_ = quiet; }
    bool isQuiet() const { return quiet_; }
    // What the last failed compile or link said (the GL log); empty when none failed.
    const std::string& getLastError() const { return lastError_; }
    GLint getMVPLocation() const { return mvpLocation_; }
    GLint getSampler0Location() const { return sampler0Location_; }
    GLint getSampler1Location() const { return sampler1Location_; }

    ~GLProgram() override;

  protected:
    GLProgram() = default;

  private:
    GLuint compile(GLenum type, const char* source);
    void fail(std::string message);

    GLuint program_ = 0;
    GLuint vertShader_ = 0;
    GLuint fragShader_ = 0;
    bool linked_ = false;
    bool quiet_ = false;
    std::string lastError_;
    GLint mvpLocation_ = -1;
    GLint sampler0Location_ = -1;
    GLint sampler1Location_ = -1;
    std::unordered_map<std::string, GLint> uniformLocations_;
    uint64_t glGeneration_ = 0;  // the context the objects belong to
};

}  // namespace eng
