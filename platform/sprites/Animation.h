#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/math/Rect.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// One step of an animation: a sprite frame shown for a number of delay units.
class AnimationFrame : public Ref {
  public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return spriteFrame_; }
    void setSpriteFrame(SpriteFrame* frame);
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }

    AnimationFrame* clone() const;

  private:
    AnimationFrame() = default;

    SpriteFrame* spriteFrame_ = nullptr;  // retained
    float delayUnits_ = 1.0f;
};

// A sequence of frames with a delay per unit (seconds) and a loop count. One loop lasts
// total delay units x delay per unit.
class Animation : public Ref {
  public:
    static Animation* create();
    // Each frame one delay unit long.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.0f, unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1);

    ~Animation() override;

    // Appends a one-unit frame.
    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFile(const std::string& file);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const std::vector<AnimationFrame*>& getFrames() const { return frames_; }
    void setFrames(const std::vector<AnimationFrame*>& frames);

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    // One loop, in seconds.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }

    // Whether the animate action puts the sprite's original frame back when it stops.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    Animation* clone() const;

  private:
    Animation() = default;
    void recount();

    std::vector<AnimationFrame*> frames_;  // retained
    float delayPerUnit_ = 0.0f;
    float totalDelayUnits_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace eng
