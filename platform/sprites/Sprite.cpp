/*
 * Keeps one textured quad in step with a texture, a rectangle, flips and colour, and submits it
 * for drawing. Changes of geometry funnel into the three-argument setTextureRect, which recomputes
 * texture coordinates and corner positions; changes of colour end in updateColor, which writes the
 * same colour to all four corners. A sprite frame is applied by storing its offset, then its
 * texture, then its rectangle, because each later step reads the earlier ones. Drawing only reads
 * this prepared state, unless the default program state still has to be fetched.
 */
#include "platform/sprites/Sprite.h"

#include <new>
#include <utility>

#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/renderer/Renderer.h"
#include "platform/sprites/SpriteBatchNode.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"

namespace eng {

namespace {

template <class Init>
Sprite* makeSprite(Init&& init) {
    return initAndAutorelease(new (std::nothrow) Sprite(), std::forward<Init>(init));
}

}  // namespace

Sprite* Sprite::create() {
    return makeSprite([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::Sprite() { anchorPoint_ = Vec2::ANCHOR_MIDDLE; }

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (spriteFrame_) spriteFrame_->release();
    if (programState_) programState_->release();
}

// Uses the rectangle overload because it accepts a null texture. The zero-sized rectangle makes
// draw return before it queues anything.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithFile(const std::string& file) {
    if (file.empty()) return false;
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return false;
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    if (file.empty()) return false;
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // Null is refused here because the texture's own size is needed for the rectangle.
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    anchorPoint_ = Vec2::ANCHOR_MIDDLE;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    flippedX_ = flippedY_ = false;
    // Clears the texture coordinates as well; they stay zero when no texture is available to
    // compute them from.
    quad_ = V3F_C4B_T2F_Quad{};
    Color4B white = Color4B::WHITE;
    // White is written directly because setTexture returns early for a null texture on a sprite
    // that has none, and updateColor is then not reached.
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = white;
    // The texture must be in place before the rectangle, since the texture coordinates are
    // fractions of the texture's size.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The call above sized the sprite to the trimmed rectangle. This one records the frame and
    // brings in its offset and original size.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame && initWithSpriteFrame(frame);
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return;
    setTexture(texture);
    // Drops the offset left by an earlier trimmed frame; otherwise the whole-texture rectangle
    // would be drawn shifted.
    unflippedOffsetPositionFromCenter_ = Vec2::ZERO;
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTexture(Texture2D* texture) {
    // A new texture brings its own blend function; setting the same one keeps the sprite's.
    if (texture == texture_) return;
    assignRetained(texture_, texture);
    updateBlendFuncFromTexture();
}

void Sprite::updateBlendFuncFromTexture() {
    bool premultiplied = texture_ && texture_->hasPremultipliedAlpha();
    // Without a texture the blend function is the premultiplied one, yet the colour bytes are not
    // multiplied by the opacity. With a texture both settings follow its premultiplication.
    blendFunc_ = premultiplied || !texture_ ? BlendFunc::ALPHA_PREMULTIPLIED
                                            : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    opacityModifyRGB_ = premultiplied;
    updateColor();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // The rotation, content size and rectangle are stored before the two calls at the end, which
    // read them from the members. The flips and the unflipped offset must also be current by then.
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    rect_ = rect;
    setTextureCoords(rect);
    updateVertices();
}

void Sprite::updateVertices() {
    Vec2 relativeOffset = unflippedOffsetPositionFromCenter_;
    if (flippedX_) relativeOffset.x = -relativeOffset.x;
    if (flippedY_) relativeOffset.y = -relativeOffset.y;
    // The offset is measured between centres, so half the size difference turns it into a
    // bottom-left position. Content 100x80, rectangle 60x40 and offset (5, -10) give (5 + 20, -10
    // + 20) = (25, 10), with the top-right corner at (85, 50). Flipped in x, the left edge moves
    // to -5 + 20 = 15.
    offsetPosition_.x = relativeOffset.x + (contentSize_.width - rect_.size.width) / 2;
    offsetPosition_.y = relativeOffset.y + (contentSize_.height - rect_.size.height) / 2;

    float x1 = offsetPosition_.x;
    float y1 = offsetPosition_.y;
    float x2 = x1 + rect_.size.width;
    float y2 = y1 + rect_.size.height;
    quad_.bl.vertices = {x1, y1, 0.0f};
    quad_.br.vertices = {x2, y1, 0.0f};
    quad_.tl.vertices = {x1, y2, 0.0f};
    quad_.tr.vertices = {x2, y2, 0.0f};
}

void Sprite::setTextureCoords(const Rect& rect) {
    Texture2D* tex = texture_;
    // A sprite with no texture of its own measures against its batch's texture. With neither, the
    // previous coordinates are kept.
    if (!tex) {
        SpriteBatchNode* batch = getBatchNode();
        tex = batch ? batch->getTexture() : nullptr;
    }
    if (!tex) return;
    float atlasWidth = static_cast<float>(tex->getPixelsWide());
    float atlasHeight = static_cast<float>(tex->getPixelsHigh());
    if (atlasWidth <= 0 || atlasHeight <= 0) return;

    // A region stored turned clockwise is rect.height wide and rect.width high in the atlas.
    const float regionWidth = rectRotated_ ? rect.size.height : rect.size.width;
    const float regionHeight = rectRotated_ ? rect.size.width : rect.size.height;
    float left = rect.origin.x / atlasWidth;
    float right = (rect.origin.x + regionWidth) / atlasWidth;
    float top = rect.origin.y / atlasHeight;
    float bottom = (rect.origin.y + regionHeight) / atlasHeight;
    // For a turned region the sprite's x axis runs down the atlas and its y axis runs left to
    // right, so a horizontal flip swaps top and bottom. A 30x50 rectangle at (10, 20) in a 100x100
    // atlas covers 0.1 to 0.6 across and 0.2 to 0.5 down; bottom-left then samples (0.1, 0.2) and
    // bottom-right (0.1, 0.5).
    if (rectRotated_) {
        if (flippedX_) std::swap(top, bottom);
        if (flippedY_) std::swap(left, right);
        quad_.bl.texCoords = {left, top};
        quad_.br.texCoords = {left, bottom};
        quad_.tl.texCoords = {right, top};
        quad_.tr.texCoords = {right, bottom};
    } else {
        if (flippedX_) std::swap(left, right);
        if (flippedY_) std::swap(top, bottom);
        // Texture rows count from the image's top while the vertices count upwards, so the bottom
        // corners take the larger v.
        quad_.bl.texCoords = {left, bottom};
        quad_.br.texCoords = {right, bottom};
        quad_.tl.texCoords = {left, top};
        quad_.tr.texCoords = {right, top};
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    if (frame != spriteFrame_) assignRetained(spriteFrame_, frame);
    // Stored before setTextureRect, because updateVertices builds the corner positions from it.
    unflippedOffsetPositionFromCenter_ = frame->getOffset();
    // May load the texture now, if the frame was made from a file name and has not been asked for
    // it before.
    Texture2D* texture = frame->getTexture();
    if (texture != texture_) setTexture(texture);
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setSpriteFrame(const char* name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() {
    // The held frame is reused only while it still matches what is shown. After a direct change of
    // rectangle, for example, a new frame is built from the current state and replaces it, so
    // later calls return that one.
    if (!spriteFrame_ || !isFrameDisplayed(spriteFrame_)) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(
            texture_, rect_, rectRotated_, unflippedOffsetPositionFromCenter_, contentSize_);
        assignRetained(spriteFrame_, frame);
    }
    return spriteFrame_;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    // For the held frame an equal rectangle is enough; texture and offset are compared only for
    // other frames.
    if (frame == spriteFrame_ && frame->getRect() == rect_) return true;
    return frame->getRect() == rect_ && frame->getTexture() == texture_ &&
           frame->getOffset() == unflippedOffsetPositionFromCenter_;
}

void Sprite::setFlippedX(bool flipped) {
    if (flippedX_ == flipped) return;
    flippedX_ = flipped;
    // Passing the current content size back keeps a trimmed frame's untrimmed size; the
    // one-argument overload would shrink it to the rectangle. The call mirrors both the texture
    // coordinates and the trim offset.
    setTextureRect(rect_, rectRotated_, contentSize_);
}

void Sprite::setFlippedY(bool flipped) {
    if (flippedY_ == flipped) return;
    flippedY_ = flipped;
    setTextureRect(rect_, rectRotated_, contentSize_);
}

void Sprite::setColor(const Color3B& color) {
    // The base call comes first, because updateColor reads the displayed colour and not the
    // argument. The three setters below keep the same order.
    Node::setColor(color);
    updateColor();
}

void Sprite::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    updateColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateColor();
}

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void Sprite::setOpacityModifyRGB(bool modify) {
    opacityModifyRGB_ = modify;
    updateColor();
}

void Sprite::updateColor() {
    Color4B c(displayedColor_, displayedOpacity_);
    if (opacityModifyRGB_) {
        // Integer arithmetic, rounded down: a red of 200 at opacity 128 becomes 25600 / 255 = 100.
        // The alpha byte itself is left as it is.
        c.r = static_cast<uint8_t>(c.r * displayedOpacity_ / 255);
        c.g = static_cast<uint8_t>(c.g * displayedOpacity_ / 255);
        c.b = static_cast<uint8_t>(c.b * displayedOpacity_ / 255);
    }
    quad_.tl.colors = quad_.bl.colors = quad_.tr.colors = quad_.br.colors = c;
}

GLProgramState* Sprite::getGLProgramStateOrDefault() {
    // Fetched on first use. When no state can be had, nothing is stored and the next call tries
    // again.
    if (!programState_) {
        GLProgramState* state =
            GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::POSITION_TEXTURE_COLOR);
        if (state) setGLProgramState(state);
    }
    return programState_;
}

void Sprite::setGLProgramState(GLProgramState* state) {
    if (state != programState_) assignRetained(programState_, state);
    Node::setGLProgramState(state);
}

GLProgram* Sprite::getGLProgram() {
    GLProgramState* state = getGLProgramStateOrDefault();
    return state ? state->getGLProgram() : nullptr;
}

void Sprite::setGLProgram(GLProgram* program) {
    if (!program) {
        // Clearing the state makes the next request for it fall back to the default program.
        setGLProgramState(nullptr);
        return;
    }
    // Cached programs share one state, so such sprites still batch; any other program gets
    // a state of its own, which the sprite alone holds, and goes with the sprite.
    setGLProgramState(GLProgramCache::getInstance().hasGLProgram(program)
                          ? GLProgramState::getOrCreateWithGLProgram(program)
                          : GLProgramState::create(program));
}

void Sprite::setAnchorPoint(const Vec2& anchor) { Node::setAnchorPoint(anchor); }

// Only a direct parent counts: a sprite nested under another sprite in a batch draws with its own
// texture, blend function and state.
SpriteBatchNode* Sprite::getBatchNode() const { return dynamic_cast<SpriteBatchNode*>(parent_); }

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!renderer) return;
    Texture2D* texture = texture_;
    BlendFunc blend = blendFunc_;
    GLProgramState* state = nullptr;
    if (SpriteBatchNode* batch = getBatchNode()) {
        // A batch without a texture leaves the sprite's own in use, but its blend function and
        // state apply regardless.
        if (batch->getTexture()) texture = batch->getTexture();
        blend = batch->getBlendFunc();
        state = batch->getGLProgramStateOrDefault();
    } else {
        state = getGLProgramStateOrDefault();
    }
    if (!texture || !state || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    // The command and the quad are members, not locals, so the addresses passed on stay valid
    // after this method returns, for as long as the sprite lives.
    command_.init(globalZOrder_, texture->getName(), state, blend, &quad_, 1, transform, flags);
    renderer->addCommand(&command_);
}

}  // namespace eng
