/*
 * Stores uniform values by name on the CPU side and sends them to a program when something is
 * drawn with it. The setters only fill uniforms_ and make no GL calls; apply() makes the program
 * current, sets the matrix, then lets applyUniforms() look up missing locations and upload the
 * values. A state is either private, from create(), or shared by all who ask for the same program,
 * through the map in sharedStates().
 */
#include "platform/gl/GLProgramState.h"

#include <cstring>
#include <new>
#include <unordered_map>

#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLStateCache.h"

namespace eng {

namespace {
// The keys are plain pointers. They stay valid because the state stored under a program holds a
// reference to it, so the address cannot be reused meanwhile.
std::unordered_map<GLProgram*, GLProgramState*>& sharedStates() {
    // Never destroyed, like the program cache it mirrors.
    static auto* states = new std::unordered_map<GLProgram*, GLProgramState*>();
    return *states;
}
}  // namespace

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    GLProgramState* s = new (std::nothrow) GLProgramState();
    if (!s) return nullptr;
    s->setGLProgram(program);
    s->autorelease();
    return s;
}

// The caller gets a borrowed pointer and must retain it to keep it past purgeSharedStates(). A
// uniform set on it affects everyone who uses the shared state; create() gives one of its own.
GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (!program) return nullptr;
    auto& states = sharedStates();
    auto it = states.find(program);
    if (it != states.end()) return it->second;
    GLProgramState* s = new (std::nothrow) GLProgramState();
    if (!s) return nullptr;
    s->setGLProgram(program);
    states.emplace(program, s);  // the cache keeps the first reference
    return s;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return getOrCreateWithGLProgram(GLProgramCache::getInstance().getGLProgram(name));
}

void GLProgramState::purgeSharedStates() {
    auto& states = sharedStates();
    // This drops only the map's reference: a state retained elsewhere lives on with its program,
    // but later lookups no longer find it.
    for (auto& entry : states) entry.second->release();
    states.clear();
}

GLProgramState::~GLProgramState() {
    if (program_) program_->release();
}

void GLProgramState::setGLProgram(GLProgram* program) {
    if (program == program_) return;
    assignRetained(program_, program);
    // -2 means not looked up yet, as opposed to -1 for a uniform the program lacks. Locations
    // differ between programs, so the values are kept and their locations looked up again.
    for (auto& entry : uniforms_) entry.second.location = -2;
}

// Setting a name again reuses its entry, even with another kind. The location stays, since it
// depends only on the name and the program, and the new kind decides which fields are read.
GLProgramState::Value& GLProgramState::slot(const std::string& name, Value::Kind kind) {
    Value& v = uniforms_[name];
    v.kind = kind;
    return v;
}

void GLProgramState::setUniformInt(const std::string& name, GLint v) {
    slot(name, Value::Kind::Int).i = v;
}

void GLProgramState::setUniformFloat(const std::string& name, GLfloat v) {
    slot(name, Value::Kind::Float).f[0] = v;
}

void GLProgramState::setUniformVec2(const std::string& name, GLfloat x, GLfloat y) {
    Value& v = slot(name, Value::Kind::Vec2);
    v.f[0] = x;
    v.f[1] = y;
}

void GLProgramState::setUniformVec4(const std::string& name, GLfloat x, GLfloat y, GLfloat z,
                                    GLfloat w) {
    Value& v = slot(name, Value::Kind::Vec4);
    v.f[0] = x;
    v.f[1] = y;
    v.f[2] = z;
    v.f[3] = w;
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& m) {
    std::memcpy(slot(name, Value::Kind::Mat4).f, m.m, sizeof m.m);
}

// Only the GL name is stored, with no reference to the texture, so the caller must keep the
// texture alive as long as this state is applied.
void GLProgramState::setUniformTexture(const std::string& name, GLuint unit, GLuint textureName) {
    Value& v = slot(name, Value::Kind::Texture);
    v.i = static_cast<GLint>(unit);
    v.texture = textureName;
}

void GLProgramState::apply(const Mat4& modelView) {
    if (!program_) return;
    program_->use();
    program_->setUniformsForBuiltins(modelView);
    // Stored values go last, so one named like the matrix uniform overrides the built-in matrix.
    applyUniforms();
}

// Called without apply(), this relies on program_ being current already, because the setters write
// to the current program.
void GLProgramState::applyUniforms() {
    if (!program_ || uniforms_.empty()) return;
    for (auto& entry : uniforms_) {
        Value& v = entry.second;
        // The lookup happens once per name and program. A result of -1 is kept as well, and the
        // setters then skip that value.
        if (v.location == -2) v.location = program_->getUniformLocation(entry.first);
        switch (v.kind) {
            case Value::Kind::Int:
                program_->setUniformLocationWith1i(v.location, v.i);
                break;
            case Value::Kind::Float:
                program_->setUniformLocationWith1f(v.location, v.f[0]);
                break;
            case Value::Kind::Vec2:
                program_->setUniformLocationWith2f(v.location, v.f[0], v.f[1]);
                break;
            case Value::Kind::Vec4:
                program_->setUniformLocationWith4f(v.location, v.f[0], v.f[1], v.f[2], v.f[3]);
                break;
            case Value::Kind::Mat4:
                program_->setUniformLocationWithMatrix4fv(v.location, v.f, 1);
                break;
            case Value::Kind::Texture:
                // The sampler uniform takes the unit number, not the texture name: for unit 2 the
                // texture is bound to unit 2 and the uniform is set to 2.
                gl::bindTexture2DN(static_cast<GLuint>(v.i), v.texture);
                program_->setUniformLocationWith1i(v.location, v.i);
                break;
        }
    }
}

}  // namespace eng
