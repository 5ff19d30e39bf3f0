#pragma once

#include <string>
#include <unordered_map>

namespace eng {

class Animation;

// Animations by name, retained by the cache.
class AnimationCache {
  public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Adds or replaces.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when missing.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();
    std::size_t getAnimationCount() const { return animations_.size(); }

    ~AnimationCache();

  private:
    AnimationCache() = default;
    std::unordered_map<std::string, Animation*> animations_;
};

}  // namespace eng
