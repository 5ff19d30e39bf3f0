#pragma once

#include "fx/core/ActivityClock.h"

// The timing part shared by particle emitters and particle affectors: a start delay, then
// active periods of random length separated by random pauses (seconds), with the editor's
// accessors. The fields are saved and edited as they stand; Clock() views them as the
// shared on/off clock.
class CTimedParticleObject {
  public:
    virtual ~CTimedParticleObject() = default;

    virtual void SetEnabled(bool b);
    virtual bool GetEnabled() const { return enabled; }
    virtual void SetStartTime(float t);
    virtual float GetStartTime() const { return startTime; }
    virtual void SetDuration(float d) { SetDuration(d, d); }
    virtual float GetDuration() const { return minDuration; }
    virtual void SetDuration(float mn, float mx);
    virtual void SetMinDuration(float d);
    virtual void SetMaxDuration(float d);
    virtual float GetMinDuration() const { return minDuration; }
    virtual float GetMaxDuration() const { return maxDuration; }
    virtual void SetRepeatDelay(float d) { minRepeatDelay = maxRepeatDelay = d; }
    virtual float GetRepeatDelay() const { return minRepeatDelay; }
    virtual void SetRepeatDelay(float mn, float mx) {
        minRepeatDelay = mn;
        maxRepeatDelay = mx;
    }
    virtual void SetMinRepeatDelay(float d) { minRepeatDelay = d; }
    virtual void SetMaxRepeatDelay(float d) { maxRepeatDelay = d; }
    virtual float GetMinRepeatDelay() const { return minRepeatDelay; }
    virtual float GetMaxRepeatDelay() const { return maxRepeatDelay; }

    // Arms the countdown of the current state: the active period, or the pause.
    void InitDurationRepeat() { Clock().Arm(); }

    bool enabled = true;
    float startTime = 0.0f;
    float startCountdown = 0.0f;
    float minDuration, maxDuration;  // maxDuration 0: an active period never ends
    float durationCountdown = 0.0f;
    float minRepeatDelay, maxRepeatDelay;  // maxRepeatDelay 0: no pause ends by itself
    float repeatCountdown = 0.0f;

  protected:
    // The default durations and repeat delays (seconds) differ between emitters and
    // affectors.
    CTimedParticleObject(float duration0, float duration1, float delay0, float delay1)
        : minDuration(duration0),
          maxDuration(duration1),
          minRepeatDelay(delay0),
          maxRepeatDelay(delay1) {}

    CActivityClock Clock() {
        return {enabled,           startTime,      startCountdown, minDuration,    maxDuration,
                durationCountdown, minRepeatDelay, maxRepeatDelay, repeatCountdown};
    }
};
