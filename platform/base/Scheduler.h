#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

// Runs per-frame updates and timers. Targets are identified by address and are not
// retained: an owner unschedules its target before it goes away (Node does so itself).
//
// Updates run by priority, lower first; equal priorities in the order they were scheduled
// (scheduling a target again moves it to the end of its group). Updates scheduled while
// the loop runs start on the next frame; an unscheduled update is not called again, even
// later in the same frame. Timers run after the updates.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    // Repeat count of a timer that runs until unscheduled.
    static constexpr unsigned int REPEAT_FOREVER = 0xfffffffeu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `target->update(dt)` every frame.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused = false) {
        scheduleUpdateCallback(
            static_cast<void*>(target), [target](float dt) { target->update(dt); }, priority,
            paused);
    }
    void scheduleUpdateCallback(void* target, Callback callback, int priority, bool paused);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // A timer: first call after `delay` (then every `interval` seconds; 0 means every
    // frame), `repeat` extra calls after the first (REPEAT_FOREVER: no end). A timer with the
    // same key and target is replaced.
    void schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused,
                  const std::string& key);
    void scheduleOnce(Callback callback, void* target, float delay, const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;
    // The update and every timer of the target.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    // A paused target keeps its schedules but is not called.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Multiplies the dt handed to targets (1 by default).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // One frame: every update, then the timers.
    void update(float dt);

  private:
    struct UpdateEntry {
        void* target;
        Callback callback;
        int priority;
        bool paused;
        bool removed;
        unsigned long long order;
    };
    struct Timer {
        void* target;
        std::string key;
        Callback callback;
        float interval;
        float delay;
        unsigned int repeat;
        unsigned int timesRun;
        float elapsed;
        bool paused;
        bool removed;
        bool started;
    };

    UpdateEntry* findUpdate(void* target);
    const UpdateEntry* findUpdate(void* target) const;
    Timer* findTimer(const std::string& key, void* target);
    const Timer* findTimer(const std::string& key, void* target) const;
    void insertUpdate(UpdateEntry entry);
    void purgeRemoved();

    std::vector<UpdateEntry> updates_;
    std::vector<UpdateEntry> pendingUpdates_;
    std::vector<Timer> timers_;
    std::vector<Timer> pendingTimers_;
    unsigned long long nextOrder_ = 0;
    float timeScale_ = 1.0f;
    bool updating_ = false;
};

}  // namespace eng
