/*
 * Counts the active, delay and pause times down and tells the owner when to switch. The methods
 * are const yet change the owner's fields, because the members are references. Step neither flips
 * `on` nor refills a countdown, so the owner has to switch and call Arm; otherwise an expired
 * countdown asks again on the next step.
 */
#include "fx/core/ActivityClock.h"

#include "fx/core/Random.h"
#include "fx/core/StoreBuffer.h"

void CActivityClock::Arm() const {
    if (on) {
        durationCountdown = minDuration;
        // With durations 2 and 5, a draw of 0.5 gives 3.5 seconds.
        if (minDuration != maxDuration)
            durationCountdown += RandFloat() * (maxDuration - minDuration);
    } else if (minRepeatDelay == maxRepeatDelay) {
        repeatCountdown = minRepeatDelay;
    } else {
        repeatCountdown = maxRepeatDelay + RandFloat() * (minRepeatDelay - maxRepeatDelay);
    }
}

CActivityClock::EChange CActivityClock::Step(float dt, bool restless) const {
    if (on) {
        if (maxDuration == 0.0f) return kNoChange;
        durationCountdown -= dt;
        // Written so that a NaN countdown never switches.
        if (!(durationCountdown <= 0.0f)) return kNoChange;
        return restless && !(maxRepeatDelay > 0.0f) ? kNoChange : kSwitchOff;
    }
    if (startCountdown != 0.0f) {
        startCountdown -= dt;
        if (!(startCountdown <= 0.0f)) return kNoChange;
        // Exactly zero marks the delay as spent, so later off periods use the pause below.
        startCountdown = 0.0f;
        return kSwitchOn;
    }
    if (maxRepeatDelay != 0.0f) {
        repeatCountdown -= dt;
        return repeatCountdown <= 0.0f ? kSwitchOn : kNoChange;
    }
    return restless ? kSwitchOn : kNoChange;
}

bool CActivityClock::Load(CStoreBuffer& b) const {
    return b.GetFloat(startTime) && b.GetFloat(minDuration) && b.GetFloat(maxDuration) &&
           b.GetFloat(durationCountdown) && b.GetFloat(minRepeatDelay) &&
           b.GetFloat(maxRepeatDelay) && b.GetFloat(repeatCountdown);
}

// The order must match Load, since the fields carry no tags.
bool CActivityClock::Save(CStoreBuffer& b) const {
    return b.StoreFloat(startTime) && b.StoreFloat(minDuration) && b.StoreFloat(maxDuration) &&
           b.StoreFloat(durationCountdown) && b.StoreFloat(minRepeatDelay) &&
           b.StoreFloat(maxRepeatDelay) && b.StoreFloat(repeatCountdown);
}
