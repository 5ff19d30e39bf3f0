#pragma once

#include <map>
#include <string>

#include "platform/base/Ref.h"
#include "platform/gl/GLHeaders.h"
#include "platform/math/Mat4.h"

namespace eng {

class GLProgram;

// A program plus the values of its non-standard uniforms. Nodes hold one each; the shared
// state per program (getOrCreateWithGLProgram) lets plain sprites batch together, since
// the renderer merges draws only when their program state pointers are equal.
class GLProgramState : public Ref {
  public:
    // A new state (autoreleased) for the program; null when the program is null.
    static GLProgramState* create(GLProgram* program);
    // The cached shared state of the program (created once, owned by the cache); null
    // when the program is null.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // The shared state of a program from GLProgramCache by name; null when unknown.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
    // Drops the shared states (GL context lost or shutting down).
    static void purgeSharedStates();

    GLProgram* getGLProgram() const { return program_; }
    void setGLProgram(GLProgram* program);

    // Uniform values by name, sent by apply(). Unknown names are kept and skipped.
    void setUniformInt(const std::string& name, GLint v);
    void setUniformFloat(const std::string& name, GLfloat v);
    void setUniformVec2(const std::string& name, GLfloat x, GLfloat y);
    void setUniformVec4(const std::string& name, GLfloat x, GLfloat y, GLfloat z, GLfloat w);
    void setUniformMat4(const std::string& name, const Mat4& m);
    // Binds the texture to the unit at apply() and points the sampler at that unit.
    void setUniformTexture(const std::string& name, GLuint unit, GLuint textureName);
    std::size_t getUniformCount() const { return uniforms_.size(); }

    // use(), the built-in matrices from modelView, then every stored uniform.
    void apply(const Mat4& modelView);
    // Only the stored uniforms (the program must be in use).
    void applyUniforms();

    ~GLProgramState() override;

  private:
    GLProgramState() = default;

    struct Value {
        enum class Kind { Int, Float, Vec2, Vec4, Mat4, Texture } kind = Kind::Float;
        GLint location = -2;  // -2: not looked up yet
        GLint i = 0;
        GLuint texture = 0;
        GLfloat f[16] = {};
    };
    Value& slot(const std::string& name, Value::Kind kind);

    GLProgram* program_ = nullptr;
    std::map<std::string, Value> uniforms_;
};

}  // namespace eng
