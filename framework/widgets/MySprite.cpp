/*
 * Draws a sprite either the normal way or with its own shader, and can replace the node's computed
 * transform with a given one. Shader setup goes from sources to a program, then through attribute
 * binding and linking to the lookup of uniform locations, and only then sets customShader_; a
 * failed compile or link leads back to the standard program. From then on draw queues a command,
 * and the renderer later calls back into CustomDraw, which sends uniforms, textures and vertices
 * to OpenGL. The second texture and the uniform names belong before the shader setup, since their
 * locations are resolved there.
 */
#include "framework/widgets/MySprite.h"

#include <cstdio>
#include <new>
#include <string>

#include "platform/files/FileUtils.h"
#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/GLStateCache.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/renderer/Renderer.h"
#include "platform/sprites/SpriteFrameCache.h"

namespace {

// A GL log on one line: its line breaks become " / " and trailing blanks go.
std::string OneLine(const std::string& log) {
    // A break is held back until another character follows, so leading and trailing breaks vanish
    // and a run of them counts as one: "\nA\r\nB\n" gives "A / B".
    std::string out;
    bool pendingBreak = false;
    for (char c : log) {
        if (c == '\n' || c == '\r') {
            pendingBreak = !out.empty();
            continue;
        }
        if (pendingBreak) out += " / ";
        pendingBreak = false;
        out += c;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
    return out;
}

}  // namespace

MySprite::MySprite() {
    // One callback for the sprite's life: queueing it each frame allocates nothing.
    customCommand_.func = [this]() { CustomDraw(); };
}

MySprite::~MySprite() {
    if (texture2_) texture2_->release();
}

template <class Init>
MySprite* MySprite::make(Init init) {
    MySprite* s = eng::initAndAutorelease(new (std::nothrow) MySprite(), init);
    // Switched on only after init has succeeded; after a failed init s is null and so is the
    // result.
    if (s) s->ownTransform_ = true;
    return s;
}

MySprite* MySprite::create() {
    return make([](MySprite* s) { return s->init(); });
}

MySprite* MySprite::create(const std::string& file) {
    return make([&](MySprite* s) { return s->initWithFile(file); });
}

MySprite* MySprite::createWithSpriteFrame(eng::SpriteFrame* frame) {
    if (!frame) return nullptr;
    return make([&](MySprite* s) { return s->initWithSpriteFrame(frame); });
}

MySprite* MySprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

// ---- Own transform

void MySprite::SetMyTransform(const eng::AffineTransform& transform) {
    // The affine and the 4x4 transform are stored separately and neither is converted into the
    // other: in own-transform mode this overload changes what getNodeToParentAffineTransform
    // returns, the other one what getNodeToParentTransform returns.
    myAffine_ = transform;
    setTransformDirty();
    transformUpdated_ = true;
}

void MySprite::SetMyTransform(const eng::Mat4& transform) {
    myMatrix_ = transform;
    setTransformDirty();
    transformUpdated_ = true;
}

void MySprite::SetUseMyTransform(bool use) {
    ownTransform_ = use;
    setTransformDirty();
    transformUpdated_ = true;
}

const eng::Mat4& MySprite::getNodeToParentTransform() const {
    return ownTransform_ ? myMatrix_ : eng::Sprite::getNodeToParentTransform();
}

eng::AffineTransform MySprite::getNodeToParentAffineTransform() const {
    return ownTransform_ ? myAffine_ : eng::Sprite::getNodeToParentAffineTransform();
}

// ---- Second texture and uniforms

void MySprite::SetTexture2(const std::string& file) {
    // Has to happen before InitWithCustomShader, which binds the second coordinate attribute and
    // looks up the sampler only when texture2_ is set.
    eng::Texture2D* t = eng::TextureCache::getInstance().addImage(file);
    eng::assignRetained(texture2_, t);
    setBlendFunc(eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void MySprite::AddCustomUniform(const std::string& name, float value) {
    uniformValues_.emplace(name, value);
    // Unresolved until looked up: never sent, so no other uniform is overwritten.
    uniformLocations_.emplace(name, -1);
}

// Accepts a name not added yet. The value is kept but not sent until AddCustomUniform registers
// the name, and that call does not overwrite it: setting 2 and then adding with 5 leaves 2.
void MySprite::SetCustomUniformValue(const std::string& name, float value) {
    uniformValues_[name] = value;
}

GLint MySprite::GetCustomUniformLocation(const std::string& name) const {
    auto it = uniformLocations_.find(name);
    return it == uniformLocations_.end() ? -1 : it->second;
}

// ---- Custom shader

void MySprite::UseStandardProgram() {
    customShader_ = false;
    setGLProgram(eng::GLProgramCache::getInstance().getGLProgram(
        eng::GLProgramCache::POSITION_TEXTURE_COLOR));
}

// An empty source counts as a missing one and takes the same fallback as a shader that does not
// compile. On success the program must be attached to the sprite before InitWithCustomShader runs,
// because that reads it back through getGLProgram.
bool MySprite::UseProgramFromSources(const char* vertexSource, const char* fragmentSource,
                                     const std::string& what) {
    eng::GLProgram* program = nullptr;
    std::string error = "no source";
    if (vertexSource && fragmentSource && *vertexSource && *fragmentSource)
        program = eng::GLProgram::createWithByteArrays(vertexSource, fragmentSource, error);
    if (!program) {
        // The only line about it: the program itself stays quiet.
        std::fprintf(stderr,
                     "MySprite: shader %s unusable (%s), drawing with the standard program\n",
                     what.c_str(), OneLine(error).c_str());
        UseStandardProgram();
        return false;
    }
    // A state of its own: the sprite holds the only reference to the program.
    setGLProgramState(eng::GLProgramState::create(program));
    return InitWithCustomShader();
}

bool MySprite::InitWithCustomShader(const std::string& fragmentFile) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string fragment = files->getStringFromFile(files->fullPathForFilename(fragmentFile));
    return UseProgramFromSources(eng::GLProgram::POSITION_TEXTURE_COLOR_VERT, fragment.c_str(),
                                 fragmentFile);
}

bool MySprite::InitWithCustomShader(const std::string& fragmentFile,
                                    const std::string& vertexFile) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string fragment = files->getStringFromFile(files->fullPathForFilename(fragmentFile));
    std::string vertex = files->getStringFromFile(files->fullPathForFilename(vertexFile));
    return UseProgramFromSources(vertex.c_str(), fragment.c_str(),
                                 vertexFile + " + " + fragmentFile);
}

bool MySprite::InitWithCustomShader() {
    eng::GLProgram* program = getGLProgram();
    if (!program) return false;
    // OpenGL applies attribute bindings at the next link, so all of them come before link().
    program->bindAttribLocation(eng::GLProgram::ATTRIBUTE_NAME_POSITION,
                                eng::GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(eng::GLProgram::ATTRIBUTE_NAME_COLOR,
                                eng::GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(eng::GLProgram::ATTRIBUTE_NAME_TEX_COORD,
                                eng::GLProgram::VERTEX_ATTRIB_TEX_COORD);
    if (texture2_)
        program->bindAttribLocation(eng::GLProgram::ATTRIBUTE_NAME_TEX_COORD1,
                                    eng::GLProgram::VERTEX_ATTRIB_TEX_COORD1);
    const bool quiet = program->isQuiet();
    // Silenced for the link so that a failure yields only the one line printed here; the former
    // setting is put back right after.
    program->setQuiet(true);
    const bool linked = program->link();
    program->setQuiet(quiet);
    if (!linked) {
        std::fprintf(stderr,
                     "MySprite: program does not link (%s), drawing with the standard one\n",
                     OneLine(program->getLastError()).c_str());
        UseStandardProgram();
        return false;
    }
    // Linking can change uniform locations, so both lookups have to follow it.
    program->updateUniforms();
    BuildCustomUniforms();
    customShader_ = true;
    return true;
}

void MySprite::BuildCustomUniforms() {
    eng::GLProgram* program = getGLProgram();
    if (!program) return;
    if (texture2_)
        sampler2Location_ = program->getUniformLocation(eng::GLProgram::UNIFORM_NAME_SAMPLER1);
    for (auto& entry : uniformLocations_) entry.second = program->getUniformLocation(entry.first);
}

// Sends to the program in use, so CustomDraw calls program->use() first. The sampler receives 1,
// the texture unit to which CustomDraw binds texture2_.
void MySprite::SetCustomUniforms() {
    eng::GLProgram* program = getGLProgram();
    if (!program) return;
    if (texture2_) program->setUniformLocationWith1i(sampler2Location_, 1);
    for (const auto& entry : uniformLocations_) {
        if (entry.second < 0) continue;
        auto value = uniformValues_.find(entry.first);
        program->setUniformLocationWith1f(entry.second,
                                          value == uniformValues_.end() ? 0.0f : value->second);
    }
}

// ---- Drawing

void MySprite::draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) {
    if (!customShader_) {
        eng::Sprite::draw(renderer, transform, flags);
        return;
    }
    if (!renderer || !visible_) return;
    // The command runs later, so what it needs is kept in members. Each sprite has a single
    // command and a single stored transform, so a second draw before the queue runs replaces the
    // transform of the first.
    customCommand_.init(globalZOrder_);
    customRenderer_ = renderer;
    customTransform_ = transform;
    renderer->addCommand(&customCommand_);
}

void MySprite::CustomDraw() {
    if (customRenderer_) {
        customRenderer_->addDrawnBatches(1);
        customRenderer_->addDrawnVertices(4);
    }
    eng::GLProgram* program = getGLProgram();
    if (!program || !eng::gl::isContextReady()) return;

    program->use();
    // The vertices go out as they stand in quad_, so the transform reaches them only through the
    // shader's built-in uniforms.
    program->setUniformsForBuiltins(customTransform_);
    SetCustomUniforms();

    eng::gl::enableVertexAttribs(eng::gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    eng::gl::bindTexture2DN(0, texture_ ? texture_->getName() : 0);
    // The vertices come from client memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    const GLuint kPosition = eng::GLProgram::VERTEX_ATTRIB_POSITION;
    const GLuint kColor = eng::GLProgram::VERTEX_ATTRIB_COLOR;
    const GLuint kTexCoord = eng::GLProgram::VERTEX_ATTRIB_TEX_COORD;
    const GLuint kTexCoord2 = eng::GLProgram::VERTEX_ATTRIB_TEX_COORD1;
    if (texture2_) {
        eng::gl::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The second coordinate attribute is switched on only for this draw and off again after
        // it; left on, later draws would still fetch from this sprite's memory.
        glEnableVertexAttribArray(kTexCoord2);
        eng::gl::bindTexture2DN(1, texture2_->getName());

        // Copied at each draw so that changes to quad_ show up; both arrays list the corners in
        // the same order as the coordinates in second.
        const eng::V3F_C4B_T2F* from[4] = {&quad_.tl, &quad_.bl, &quad_.tr, &quad_.br};
        V3F_C4B_T2Fx2* to[4] = {&quad2_.tl, &quad2_.bl, &quad2_.tr, &quad2_.br};
        // The second texture spans the whole sprite.
        const eng::Tex2F second[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        for (int i = 0; i < 4; ++i) {
            to[i]->vertices = from[i]->vertices;
            to[i]->colors = from[i]->colors;
            to[i]->texCoords = from[i]->texCoords;
            to[i]->texCoords2 = second[i];
        }
        // The byte offsets follow the vertex layout: three floats end at 12, four colour bytes at
        // 16, two floats at 24 and two more at 32, the stride. They have to change together with
        // V3F_C4B_T2Fx2.
        const char* base = reinterpret_cast<const char*>(&quad2_);
        const GLsizei stride = sizeof(V3F_C4B_T2Fx2);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, base + 0);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + 16);
        // GL_TRUE scales the colour bytes from 0..255 to 0..1.
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + 12);
        glVertexAttribPointer(kTexCoord2, 2, GL_FLOAT, GL_FALSE, stride, base + 24);
    } else {
        eng::gl::blendFunc(blendFunc_.src, blendFunc_.dst);
        const char* base = reinterpret_cast<const char*>(&quad_);
        const GLsizei stride = sizeof(eng::V3F_C4B_T2F);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, base + 0);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + 16);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + 12);
    }

    // The strip covers the quad with the triangles tl, bl, tr and bl, tr, br, which relies on the
    // quad's member order.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    if (texture2_) glDisableVertexAttribArray(kTexCoord2);
}
