#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/renderer/BlendFunc.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/VertexTypes.h"
#include "platform/scene/Node.h"

namespace eng {

class GLProgram;
class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

// A textured quad: a rectangle of a texture (in points, y from the image's top), drawn at
// the node's transform with the node's colour and opacity. Anchor (0.5, 0.5).
//
// Consecutive sprites with the same texture, program state and blend function are merged
// by the renderer into one draw call; sprites that are children of a SpriteBatchNode draw
// with the batch's texture, blend function and program state.
class Sprite : public Node {
  public:
    // An empty sprite: no texture, content size 0.
    static Sprite* create();
    // ".png" or ".pvr" through the texture cache; null when it cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when no frame of that name is cached.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // ---- Texture and rectangle.
    // Loads the file and shows the whole texture. Keeps the old texture when it fails.
    virtual void setTexture(const std::string& file);
    // Changes the texture only (the rectangle stays); the blend function follows the
    // texture's premultiplication. Null clears it.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }

    // The rectangle (points) shown; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    // The rectangle of a trimmed frame: `untrimmedSize` becomes the content size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Where the rectangle sits inside the content size (points from the bottom-left).
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    // Texture, rectangle and offset of the frame; content size = its original size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Null name or an uncached one leaves the sprite as it is.
    virtual void setSpriteFrame(const std::string& name);
    // The same by C string, without a string made per call.
    void setSpriteFrame(const char* name);
    // The frame shown: the one last set, or a new one describing the current rectangle.
    virtual SpriteFrame* getSpriteFrame();
    // True for the frame last set, or for any frame on the same texture, rectangle and offset.
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;

    // ---- Look.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    // Premultiplies the colour bytes by the opacity (on for premultiplied textures).
    void setOpacityModifyRGB(bool modify);
    bool isOpacityModifyRGB() const { return opacityModifyRGB_; }

    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    void setBlendFunc(GLenum src, GLenum dst) { blendFunc_ = BlendFunc{src, dst}; }

    // The program (the position-texture-colour one by default; built on first use, so a
    // GL context must be current then). Setting one gives the sprite its shared state.
    GLProgram* getGLProgram();
    void setGLProgram(GLProgram* program);
    // The state the sprite draws with, defaulting as above.
    GLProgramState* getGLProgramStateOrDefault();
    // The sprite retains the state it is given.
    void setGLProgramState(GLProgramState* state) override;

    // The four vertices, local to the node, in the order tl, bl, tr, br.
    const V3F_C4B_T2F_Quad& getQuad() const { return quad_; }

    void setAnchorPoint(const Vec2& anchor) override;
    // The parent when it is a batch node, else null.
    SpriteBatchNode* getBatchNode() const;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  protected:
    void updateColor();
    void setTextureCoords(const Rect& rect);
    void updateVertices();
    void updateBlendFuncFromTexture();

    Texture2D* texture_ = nullptr;        // retained
    SpriteFrame* spriteFrame_ = nullptr;  // retained; the frame last set
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 unflippedOffsetPositionFromCenter_;
    Vec2 offsetPosition_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool opacityModifyRGB_ = false;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    GLProgramState* programState_ = nullptr;  // retained
    V3F_C4B_T2F_Quad quad_{};
    BatchCommand command_;
};

}  // namespace eng
