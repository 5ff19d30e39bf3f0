/*
 * Holds the texture, blend function and program state that child sprites read from their parent
 * when they draw. The children still submit their own quads; this node supplies the shared
 * settings that let those be merged. Its capacity is a plain count, raised after each addChild
 * overload has passed the child to the base class.
 */
#include "platform/sprites/SpriteBatchNode.h"

#include <new>

#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& textureFile, std::size_t capacity) {
    return initAndAutorelease(new (std::nothrow) SpriteBatchNode(), [&](SpriteBatchNode* b) {
        return b->initWithFile(textureFile, capacity);
    });
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, std::size_t capacity) {
    return initAndAutorelease(new (std::nothrow) SpriteBatchNode(), [&](SpriteBatchNode* b) {
        return b->initWithTexture(texture, capacity);
    });
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
    if (programState_) programState_->release();
}

bool SpriteBatchNode::init() { return Node::init(); }

bool SpriteBatchNode::initWithFile(const std::string& textureFile, std::size_t capacity) {
    Texture2D* texture = TextureCache::getInstance().addImage(textureFile);
    return texture && initWithTexture(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, std::size_t capacity) {
    if (!texture || !Node::init()) return false;
    // Zero asks for the default, so the capacity starts at one or more.
    capacity_ = capacity == 0 ? kDefaultCapacity : capacity;
    setTexture(texture);
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    if (texture != texture_) assignRetained(texture_, texture);
    // Recomputed even when the texture is unchanged, so a custom blend function must be set after
    // this call. No texture counts as premultiplied.
    blendFunc_ = texture_ && !texture_->hasPremultipliedAlpha() ? BlendFunc::ALPHA_NON_PREMULTIPLIED
                                                                : BlendFunc::ALPHA_PREMULTIPLIED;
}

// The added one guarantees progress for small values, since 1 becomes 2 * 4 / 3 = 2. From 29 the
// next steps are 40 and 54.
void SpriteBatchNode::ensureCapacity() {
    // Grow by a third (at least one) whenever the children outnumber the quads.
    while (children_.size() > capacity_) capacity_ = (capacity_ + 1) * 4 / 3;
}

void SpriteBatchNode::addChild(Node* child) {
    // The base call must come first, so that the new child is included in the count checked next.
    Node::addChild(child);
    ensureCapacity();
}

void SpriteBatchNode::addChild(Node* child, int localZOrder) {
    Node::addChild(child, localZOrder);
    ensureCapacity();
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    Node::addChild(child, localZOrder, tag);
    ensureCapacity();
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    Node::addChild(child, localZOrder, name);
    ensureCapacity();
}

GLProgramState* SpriteBatchNode::getGLProgramStateOrDefault() {
    // Fetched when first needed, normally by a child's draw, and then kept for the following ones.
    if (!programState_) {
        GLProgramState* state =
            GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::POSITION_TEXTURE_COLOR);
        if (state) setGLProgramState(state);
    }
    return programState_;
}

void SpriteBatchNode::setGLProgramState(GLProgramState* state) {
    if (state != programState_) assignRetained(programState_, state);
    Node::setGLProgramState(state);
}

}  // namespace eng
