#pragma once

#include <cstddef>
#include <string>

#include "platform/renderer/BlendFunc.h"
#include "platform/scene/Node.h"

namespace eng {

class Texture2D;

// A parent for many sprites on one texture. Its sprite children draw with the batch's
// texture, blend function and program state, so the renderer draws them as one call.
// The capacity (the number of quads it expects) grows as children are added.
class SpriteBatchNode : public Node {
  public:
    static constexpr std::size_t kDefaultCapacity = 29;

    // Null when the texture cannot be loaded.
    static SpriteBatchNode* create(const std::string& textureFile,
                                   std::size_t capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture,
                                              std::size_t capacity = kDefaultCapacity);

    SpriteBatchNode() = default;
    ~SpriteBatchNode() override;

    bool init() override;
    virtual bool initWithFile(const std::string& textureFile, std::size_t capacity);
    virtual bool initWithTexture(Texture2D* texture, std::size_t capacity);

    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    void setBlendFunc(GLenum src, GLenum dst) { blendFunc_ = BlendFunc{src, dst}; }

    std::size_t getCapacity() const { return capacity_; }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    // The state children draw with: the position-texture-colour program unless set.
    GLProgramState* getGLProgramStateOrDefault();
    void setGLProgramState(GLProgramState* state) override;

  private:
    void ensureCapacity();

    Texture2D* texture_ = nullptr;  // retained
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    GLProgramState* programState_ = nullptr;  // retained
    std::size_t capacity_ = kDefaultCapacity;
};

}  // namespace eng
