/*
 * Maps names to animations in one lazily created instance, holding a reference to each until it is
 * replaced, removed or the instance is destroyed.
 */
#include "platform/sprites/AnimationCache.h"

#include "platform/sprites/Animation.h"

namespace eng {

namespace {
AnimationCache* gInstance = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!gInstance) gInstance = new AnimationCache();
    return gInstance;
}

void AnimationCache::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

AnimationCache::~AnimationCache() { removeAllAnimations(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    // A new name first yields a null slot, so adding and replacing take the same path.
    Animation*& slot = animations_[name];
    assignRetained(slot, animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    // No reference is added for the caller, who must retain the animation to keep it past its
    // removal.
    return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    it->second->release();
    animations_.erase(it);
}

void AnimationCache::removeAllAnimations() {
    for (auto& entry : animations_) entry.second->release();
    animations_.clear();
}

}  // namespace eng
