#pragma once

#include <map>
#include <string>

#include "platform/gl/GLHeaders.h"
#include "platform/math/AffineTransform.h"
#include "platform/renderer/RenderCommand.h"
#include "platform/renderer/VertexTypes.h"
#include "platform/sprites/Sprite.h"

namespace eng {
class GLProgram;
class SpriteFrame;
class Texture2D;
}  // namespace eng

// A vertex with a second set of texture coordinates: 32 bytes, position at 0, colour bytes at
// 12, texture coordinates at 16, second texture coordinates at 24.
struct V3F_C4B_T2Fx2 {
    eng::Vec3F vertices;
    eng::Color4B colors;
    eng::Tex2F texCoords;
    eng::Tex2F texCoords2;
};

// Four such vertices in the order top-left, bottom-left, top-right, bottom-right.
struct V3F_C4B_T2Fx2_Quad {
    V3F_C4B_T2Fx2 tl;
    V3F_C4B_T2Fx2 bl;
    V3F_C4B_T2Fx2 tr;
    V3F_C4B_T2Fx2 br;
};

static_assert(sizeof(V3F_C4B_T2Fx2) == 32, "two-texture vertex is 32 bytes");
static_assert(sizeof(V3F_C4B_T2Fx2_Quad) == 128, "two-texture quad is 128 bytes");

// A sprite with two extras: a transform of its own that replaces the node's position,
// rotation and scale (on after every create, starting at the identity), and drawing with a
// custom shader program, optionally with a second texture over the whole sprite (sampler
// "u_texture1", attribute "a_texCoord2") and named float uniforms.
class MySprite : public eng::Sprite {
  public:
    static MySprite* create();
    static MySprite* create(const std::string& file);
    static MySprite* createWithSpriteFrame(eng::SpriteFrame* frame);
    static MySprite* createWithSpriteFrameName(const std::string& name);

    ~MySprite() override;

    void SetMyTransform(const eng::AffineTransform& transform);
    void SetMyTransform(const eng::Mat4& transform);
    // Own-transform mode: the own matrices replace the node's computed ones.
    void SetUseMyTransform(bool use);
    bool IsUsingMyTransform() const { return ownTransform_; }
    const eng::Mat4& getNodeToParentTransform() const override;
    eng::AffineTransform getNodeToParentAffineTransform() const override;

    // The second texture from the texture cache; the blend becomes source alpha / one minus
    // source alpha. Set it before InitWithCustomShader.
    void SetTexture2(const std::string& file);
    eng::Texture2D* GetTexture2() const { return texture2_; }

    // Adds a float uniform (kept when the name is there already). It is looked up at the next
    // BuildCustomUniforms; until then it is not sent.
    void AddCustomUniform(const std::string& name, float value);
    void SetCustomUniformValue(const std::string& name, float value);
    // The location found for a custom uniform; -1 when unresolved or unknown.
    GLint GetCustomUniformLocation(const std::string& name) const;

    // Builds a program from the standard sprite vertex shader and the fragment shader file,
    // or from both files (fragment first), and switches the custom draw on. When a shader
    // cannot be read, compiled or linked the sprite keeps the standard program, one line goes
    // to standard error and the result is false.
    bool InitWithCustomShader(const std::string& fragmentFile);
    bool InitWithCustomShader(const std::string& fragmentFile, const std::string& vertexFile);
    // Binds the attributes (and "a_texCoord2" with a second texture), links the current
    // program, resolves the uniforms and switches the custom draw on.
    bool InitWithCustomShader();
    bool IsCustomShader() const { return customShader_; }

    virtual void BuildCustomUniforms();
    virtual void SetCustomUniforms();

    void draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) override;

  protected:
    MySprite();

  private:
    template <class Init>
    static MySprite* make(Init init);
    bool UseProgramFromSources(const char* vertexSource, const char* fragmentSource,
                               const std::string& what);
    void UseStandardProgram();
    void CustomDraw();

    eng::AffineTransform myAffine_;  // identity until set
    eng::Mat4 myMatrix_;             // identity until set
    bool ownTransform_ = false;
    bool customShader_ = false;
    eng::CustomCommand customCommand_;
    eng::Renderer* customRenderer_ = nullptr;  // the renderer of the last queued draw
    eng::Mat4 customTransform_;
    eng::Texture2D* texture2_ = nullptr;  // retained
    GLint sampler2Location_ = -1;
    std::map<std::string, float> uniformValues_;
    std::map<std::string, GLint> uniformLocations_;
    V3F_C4B_T2Fx2_Quad quad2_{};
};
