/*
 * Describes a region of a texture, given either as a texture or as a file name whose loading waits
 * until getTexture is first called. Both init methods store the region the same way and differ in
 * the source and in loadTried_, the flag that allows a single load attempt. The factories and
 * clone return autoreleased frames.
 */
#include "platform/sprites/SpriteFrame.h"

#include <new>

#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"

namespace eng {

namespace {

// Takes ownership of the new frame: it is deleted when its init failed, otherwise autoreleased.
// Null, from a failed allocation, passes through.
SpriteFrame* finish(SpriteFrame* frame, bool ok) {
    if (!frame) return nullptr;
    if (!ok) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

}  // namespace

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    return create(textureFile, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    auto* frame = new (std::nothrow) SpriteFrame();
    return finish(frame, frame && frame->initWithTextureFilename(textureFile, rect, rotated, offset,
                                                                 originalSize));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new (std::nothrow) SpriteFrame();
    return finish(frame,
                  frame && frame->initWithTexture(texture, rect, rotated, offset, originalSize));
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                  const Vec2& offset, const Size& originalSize) {
    assignRetained(texture_, texture);
    textureFile_.clear();
    // Marks loading as done, so a null texture given here stays null.
    loadTried_ = true;
    setRegion(rect, rotated, offset, originalSize);
    return true;
}

bool SpriteFrame::initWithTextureFilename(const std::string& textureFile, const Rect& rect,
                                          bool rotated, const Vec2& offset,
                                          const Size& originalSize) {
    // Drops any earlier texture, since getTexture loads the file only while none is held.
    assignRetained(texture_, static_cast<Texture2D*>(nullptr));
    textureFile_ = textureFile;
    loadTried_ = false;
    setRegion(rect, rotated, offset, originalSize);
    return true;
}

void SpriteFrame::setRegion(const Rect& rect, bool rotated, const Vec2& offset,
                            const Size& originalSize) {
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

Texture2D* SpriteFrame::getTexture() {
    if (!texture_ && !loadTried_ && !textureFile_.empty()) {
        // Set before the attempt, so a file that fails to load is not tried again on every call.
        loadTried_ = true;
        assignRetained(texture_, TextureCache::getInstance().addImage(textureFile_));
    }
    return texture_;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    assignRetained(texture_, texture);
    // An explicit texture, null included, ends lazy loading from the file name.
    loadTried_ = true;
}

SpriteFrame* SpriteFrame::clone() const {
    auto* copy = new (std::nothrow) SpriteFrame();
    if (!copy) return nullptr;
    // A loaded texture is shared with the copy, which then carries no file name. A frame without
    // one passes on the name, so the copy can load for itself.
    if (texture_ || textureFile_.empty())
        copy->initWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
    else
        copy->initWithTextureFilename(textureFile_, rect_, rotated_, offset_, originalSize_);
    // Both inits set this flag themselves. Copying it last keeps a clone of a frame whose load
    // failed from trying again.
    copy->loadTried_ = loadTried_;
    copy->autorelease();
    return copy;
}

}  // namespace eng
