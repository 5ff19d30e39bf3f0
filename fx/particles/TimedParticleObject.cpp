/*
 * Setters that touch the enabled flag or durations re-arm the clock, so the current countdown
 * starts afresh; a new start time also disables the object unless it is 0.
 */
#include "fx/particles/TimedParticleObject.h"

void CTimedParticleObject::SetEnabled(bool b) {
    enabled = b;
    InitDurationRepeat();
}

void CTimedParticleObject::SetStartTime(float t) {
    SetEnabled(t == 0.0f);
    startTime = t;
    startCountdown = t;
}

void CTimedParticleObject::SetDuration(float mn, float mx) {
    minDuration = mn;
    maxDuration = mx;
    InitDurationRepeat();
}

void CTimedParticleObject::SetMinDuration(float d) {
    minDuration = d;
    InitDurationRepeat();
}

void CTimedParticleObject::SetMaxDuration(float d) {
    maxDuration = d;
    InitDurationRepeat();
}
