/*
 * Keeps a list of running actions and a list of per-node pause states, and steps the actions by
 * index once per frame. Removal has two stages: an entry is first marked removed, then purge()
 * unlinks it and gives up its references. During update() the purge waits until the loop ends, so
 * indexes and the actions behind them stay valid while a step adds or removes others. Lookups of
 * actions therefore skip marked entries.
 */
#include "platform/actions/ActionManager.h"

#include <algorithm>

#include "platform/actions/Action.h"
#include "platform/scene/Node.h"

namespace eng {

ActionManager::ActionManager() {
    entries_.reserve(128);
    targets_.reserve(64);
    releasing_.reserve(64);
}

ActionManager::~ActionManager() { removeAllActions(); }

// The result points into targets_, so it holds only until that list next changes.
ActionManager::TargetState* ActionManager::findTarget(const Node* target) {
    for (auto& t : targets_)
        if (t.target == target) return &t;
    return nullptr;
}

const ActionManager::TargetState* ActionManager::findTarget(const Node* target) const {
    return const_cast<ActionManager*>(this)->findTarget(target);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // A marked entry does not count, so an action removed earlier in the frame can be added again;
    // the new entry takes its own references.
    for (const auto& e : entries_)
        if (e.action == action && !e.removed) return;  // Already running.
    // The paused argument matters only for a node not yet listed; otherwise its present pause
    // state stays.
    if (!findTarget(target)) targets_.push_back({target, paused});
    action->retain();
    target->retain();
    entries_.push_back({action, target, false});
    // Started last, once the entry and both references exist, so a callback from the start finds
    // the action registered.
    action->startWithTarget(target);
}

void ActionManager::removeAt(std::size_t index) {
    entries_[index].removed = true;
    if (!updating_) purge();
}

void ActionManager::removeAction(Action* action) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].action == action && !entries_[i].removed) {
            removeAt(i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    bool any = false;
    for (auto& e : entries_) {
        if (e.target == target && !e.removed) {
            e.removed = true;
            any = true;
        }
    }
    if (any && !updating_) purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.target == target && !e.removed && e.action->getTag() == tag) {
            removeAt(i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    bool any = false;
    for (auto& e : entries_) {
        if (e.target == target && !e.removed && e.action->getTag() == tag) {
            e.removed = true;
            any = true;
        }
    }
    if (any && !updating_) purge();
}

void ActionManager::removeAllActions() {
    for (auto& e : entries_) e.removed = true;
    if (!updating_) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& e : entries_)
        if (e.target == target && !e.removed && e.action->getTag() == tag) return e.action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (e.target == target && !e.removed) ++n;
    return n;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (!e.removed) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    // A node without entries has no state here, so pausing it does not affect actions added later.
    if (TargetState* t = findTarget(target)) t->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetState* t = findTarget(target)) t->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetState* t = findTarget(target);
    return t && t->paused;
}

void ActionManager::update(float dt) {
    // A nested call would step actions twice and purge entries under the outer loop.
    if (updating_) return;
    updating_ = true;
    // Only the actions present at the start of the frame; later additions begin next frame.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copy: a step may append entries and move the vector's storage.
        Entry e = entries_[i];
        if (e.removed) continue;
        const TargetState* state = findTarget(e.target);
        if (state && state->paused) continue;
        e.action->step(dt);
        // The step may have removed this entry, and even added the same action anew, so the flag
        // is read from the list and not from the copy.
        if (!entries_[i].removed && e.action->isDone()) {
            e.action->stop();
            entries_[i].removed = true;
        }
    }
    updating_ = false;
    purge();
}

void ActionManager::purge() {
    // Unlink first, release after: a release may destroy a node whose destructor calls back
    // (and purges again: its entries join the ones being released). The entries are
    // compacted in place and the released ones kept in a reused list, so a warm manager
    // allocates nothing.
    const std::size_t before = releasing_.size();
    // Survivors slide down in order: if B of A, B, C is removed, C moves to index 1 and kept ends
    // at 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed)
            releasing_.push_back(entries_[i]);
        else
            entries_[kept++] = entries_[i];
    }
    // Compared with the size before, since a nested call can find entries of the outer one still
    // in the list.
    if (releasing_.size() == before) return;
    entries_.resize(kept);
    // A node's pause state goes with its last entry, so a later addition starts from its own
    // paused argument.
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [this](const TargetState& t) {
                                      for (const auto& e : entries_)
                                          if (e.target == t.target) return false;
                                      return true;
                                  }),
                   targets_.end());
    // The outer call's loop tests size() on each pass, so it also releases what this nested call
    // added.
    if (releasingNow_) return;
    releasingNow_ = true;
    for (std::size_t i = 0; i < releasing_.size(); ++i) {
        const Entry e = releasing_[i];  // a copy: a nested purge may grow the list
        e.action->release();
        e.target->release();
    }
    releasing_.clear();
    releasingNow_ = false;
}

}  // namespace eng
