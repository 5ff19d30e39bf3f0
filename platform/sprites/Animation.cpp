/*
 * Builds reference-counted frame lists and keeps the sum of their delay units beside them. The
 * list changes only through addSpriteFrame and setFrames, and both end in recount, so the duration
 * can be a plain product when it is read. The factories and clone hand back autoreleased objects,
 * which a caller must retain to keep.
 */
#include "platform/sprites/Animation.h"

#include <new>

#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/sprites/SpriteFrame.h"

namespace eng {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    auto* f = new (std::nothrow) AnimationFrame();
    if (!f) return nullptr;
    f->setSpriteFrame(frame);
    f->delayUnits_ = delayUnits;
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() {
    if (spriteFrame_) spriteFrame_->release();
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) { assignRetained(spriteFrame_, frame); }

AnimationFrame* AnimationFrame::clone() const { return create(spriteFrame_, delayUnits_); }

Animation* Animation::create() {
    auto* a = new (std::nothrow) Animation();
    if (a) a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned int loops) {
    Animation* a = create();
    if (!a) return nullptr;
    // Null frames are skipped by addSpriteFrame, so the animation can end up shorter than the
    // input.
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops) {
    Animation* a = create();
    if (!a) return nullptr;
    a->setFrames(frames);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

Animation::~Animation() {
    for (AnimationFrame* f : frames_) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    AnimationFrame* f = AnimationFrame::create(frame, 1.0f);
    if (!f) return;
    // The new frame is only autoreleased; this reference is the one the destructor and setFrames
    // later release.
    f->retain();
    frames_.push_back(f);
    recount();
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return;
    addSpriteFrameWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

void Animation::setFrames(const std::vector<AnimationFrame*>& frames) {
    // Incoming frames are retained before the old ones are released, so a frame present in both
    // lists never loses its last reference in between.
    for (AnimationFrame* f : frames)
        if (f) f->retain();
    for (AnimationFrame* f : frames_) f->release();
    frames_.clear();
    for (AnimationFrame* f : frames)
        if (f) frames_.push_back(f);
    recount();
}

void Animation::recount() {
    totalDelayUnits_ = 0.0f;
    // Frames of 1, 2 and 1 units give 4; at 0.1 s per unit one loop lasts 0.4 s.
    for (AnimationFrame* f : frames_) totalDelayUnits_ += f->getDelayUnits();
}

Animation* Animation::clone() const {
    Animation* a = create();
    if (!a) return nullptr;
    std::vector<AnimationFrame*> copies;
    // Each step is copied, but the copy points to the same SpriteFrame. A copy that could not be
    // allocated is null and is dropped by setFrames.
    for (AnimationFrame* f : frames_) copies.push_back(f->clone());
    a->setFrames(copies);
    a->delayPerUnit_ = delayPerUnit_;
    a->loops_ = loops_;
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

}  // namespace eng
