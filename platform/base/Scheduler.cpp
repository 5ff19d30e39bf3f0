/*
 * Keeps per-frame callbacks and timers in two main lists, and runs the updates before the timers.
 * While a frame runs, additions wait in pending lists and removals only set a flag; purgeRemoved()
 * then drops the flagged entries and merges the waiting ones. Outside a frame the same changes
 * take effect at once. The update list stays sorted by priority, which insertUpdate() relies on
 * for its binary search.
 */
#include "platform/base/Scheduler.h"

#include <algorithm>

namespace eng {

Scheduler::Scheduler() {
    updates_.reserve(128);
    pendingUpdates_.reserve(32);
    timers_.reserve(32);
    pendingTimers_.reserve(16);
}

Scheduler::~Scheduler() = default;

// A target has at most one entry that is not flagged across both lists, because scheduling flags
// the old one first. The pointer holds only until the lists change.
Scheduler::UpdateEntry* Scheduler::findUpdate(void* target) {
    for (auto& e : updates_)
        if (e.target == target && !e.removed) return &e;
    for (auto& e : pendingUpdates_)
        if (e.target == target && !e.removed) return &e;
    return nullptr;
}

const Scheduler::UpdateEntry* Scheduler::findUpdate(void* target) const {
    return const_cast<Scheduler*>(this)->findUpdate(target);
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) {
    for (auto& t : timers_)
        if (t.target == target && !t.removed && t.key == key) return &t;
    for (auto& t : pendingTimers_)
        if (t.target == target && !t.removed && t.key == key) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) const {
    return const_cast<Scheduler*>(this)->findTimer(key, target);
}

// The list must already be sorted. With priorities 0, 0, 5 a new 0 goes in at index 2, behind its
// equals and before the 5.
void Scheduler::insertUpdate(UpdateEntry entry) {
    // After every entry of the same or lower priority: the end of its group.
    auto at =
        std::upper_bound(updates_.begin(), updates_.end(), entry.priority,
                         [](int priority, const UpdateEntry& e) { return priority < e.priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::scheduleUpdateCallback(void* target, Callback callback, int priority, bool paused) {
    if (!target || !callback) return;
    // Scheduling again moves the target to the end of its (possibly new) group.
    if (UpdateEntry* old = findUpdate(target)) old->removed = true;
    UpdateEntry entry{target, std::move(callback), priority, paused, false, nextOrder_++};
    // Inserting now could move the entries and the very callback that is running.
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        purgeRemoved();
        insertUpdate(std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    if (UpdateEntry* e = findUpdate(target)) {
        e->removed = true;
        if (!updating_) purgeRemoved();
    }
}

bool Scheduler::isUpdateScheduled(void* target) const { return findUpdate(target) != nullptr; }

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!target || !callback) return;
    if (Timer* old = findTimer(key, target)) old->removed = true;
    Timer t{target,
            key,
            std::move(callback),
            std::max(0.0f, interval),
            std::max(0.0f, delay),
            repeat,
            0,
            0.0f,
            paused,
            false,
            false};
    if (updating_) {
        pendingTimers_.push_back(std::move(t));
    } else {
        purgeRemoved();
        timers_.push_back(std::move(t));
    }
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(Callback callback, void* target, float delay, const std::string& key) {
    schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* t = findTimer(key, target)) {
        t->removed = true;
        if (!updating_) purgeRemoved();
    }
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(key, target) != nullptr;
}

// The pending lists are flagged too, so a target scheduled and dropped within one frame is not
// called on the next.
void Scheduler::unscheduleAllForTarget(void* target) {
    if (!target) return;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& e : *list)
            if (e.target == target) e.removed = true;
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.target == target) t.removed = true;
    if (!updating_) purgeRemoved();
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& e : *list) e.removed = true;
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list) t.removed = true;
    if (!updating_) purgeRemoved();
}

// Marks existing entries only; one scheduled later starts with the `paused` value it is given.
void Scheduler::pauseTarget(void* target) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& e : *list)
            if (e.target == target) e.paused = true;
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.target == target) t.paused = true;
}

void Scheduler::resumeTarget(void* target) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& e : *list)
            if (e.target == target) e.paused = false;
    for (auto* list : {&timers_, &pendingTimers_})
        for (auto& t : *list)
            if (t.target == target) t.paused = false;
}

// The update entry decides when there is one, otherwise the first live timer found. A target with
// no schedule counts as not paused.
bool Scheduler::isTargetPaused(void* target) const {
    if (const UpdateEntry* e = findUpdate(target)) return e->paused;
    for (const auto* list : {&timers_, &pendingTimers_})
        for (const auto& t : *list)
            if (t.target == target && !t.removed) return t.paused;
    return false;
}

// Must not run inside the loops of update(), where references into these lists are held and a
// flagged callback may still be executing.
void Scheduler::purgeRemoved() {
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const UpdateEntry& e) { return e.removed; }),
                   updates_.end());
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
        timers_.end());
    // Pending entries join in the order they were scheduled.
    for (auto& e : pendingUpdates_)
        if (!e.removed) insertUpdate(std::move(e));
    pendingUpdates_.clear();
    for (auto& t : pendingTimers_)
        if (!t.removed) timers_.push_back(std::move(t));
    pendingTimers_.clear();
}

void Scheduler::update(float dt) {
    if (updating_) return;  // A nested frame would see half-updated state.
    dt *= timeScale_;
    updating_ = true;

    // The lists do not change size during the loop: additions wait in the pending lists
    // and removals only raise a flag, so the references stay valid.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& e = updates_[i];
        // Flags are read just before each call, so a callback can stop or pause a target that
        // comes later in the same frame.
        if (!e.removed && !e.paused) e.callback(dt);
    }

    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (t.removed || t.paused) continue;
        t.elapsed += dt;
        // With delay 2 and interval 0.5 the first call is due at 2 seconds and later ones every
        // 0.5. Without a delay the first call waits one interval.
        float due = t.started ? t.interval : (t.delay > 0.0f ? t.delay : t.interval);
        if (t.elapsed < due) continue;
        float passed = t.elapsed;
        // The excess carries over, but no more than one period. With a period of 0.5, an elapsed
        // 0.6 leaves 0.1, while 2.0 leaves 0.5 instead of 1.5. A long frame therefore gives one
        // call now and one on the next frame, not a burst.
        t.elapsed = due > 0.0f ? std::min(t.elapsed - due, due) : 0.0f;
        t.started = true;
        ++t.timesRun;
        // A repeat of 2 ends at the third call, a repeat of 0 at the first. Flagging before the
        // callback lets it schedule the same key again, and isScheduled() is already false inside
        // the last call.
        if (t.repeat != REPEAT_FOREVER && t.timesRun > t.repeat) t.removed = true;
        t.callback(passed);
    }

    updating_ = false;
    purgeRemoved();
}

}  // namespace eng
