#pragma once

class CStoreBuffer;

// The on/off clock of particle emitters, particle affectors and effect-object affectors: a
// start delay, then active periods of random length separated by random pauses (seconds).
// The owners keep the clock's fields under their own names (they are saved and edited as they
// stand); the clock is a view over them, made where it is used.
struct CActivityClock {
    // What a step asks the owner to do; the owner switches through its own SetEnabled.
    enum EChange { kNoChange, kSwitchOn, kSwitchOff };

    bool& on;
    float& startTime;
    float& startCountdown;
    float& minDuration;  // maxDuration 0: an active period never ends
    float& maxDuration;
    float& durationCountdown;
    float& minRepeatDelay;  // maxRepeatDelay 0: no pause ends by itself
    float& maxRepeatDelay;
    float& repeatCountdown;

    // Arms the countdown of the current state: a random active period between the two
    // durations, or a random pause between the two delays. No draw when the two are equal.
    void Arm() const;

    // Counts one step of dt seconds down. An active period ends when its countdown runs out, a
    // pending start delay or a pause ends likewise. `restless` is the emitters' rule: an
    // active period ends only when a pause (maxRepeatDelay above 0) follows, and a clock that
    // is off with no delay and no pause to wait for switches on.
    EChange Step(float dt, bool restless = false) const;

    // The record fields: startTime, the durations, the duration countdown, the delays and the
    // repeat countdown, one float each in that order. False at the first that fails.
    bool Load(CStoreBuffer& b) const;
    bool Save(CStoreBuffer& b) const;
};
