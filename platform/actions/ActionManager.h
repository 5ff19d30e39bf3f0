#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

// Runs the actions of every node, once per frame as a scheduled target. Running actions
// and their targets are retained until the action ends or is removed. Adding and
// removing actions from inside an action's update is safe.
class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`. A paused addition waits for resumeTarget.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // The first running action of the target with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps every action of every unpaused target by dt seconds.
    void update(float dt);

  private:
    struct Entry {
        Action* action;
        Node* target;
        bool removed;
    };
    struct TargetState {
        Node* target;
        bool paused;
    };

    TargetState* findTarget(const Node* target);
    const TargetState* findTarget(const Node* target) const;
    void removeAt(std::size_t index);
    void purge();

    std::vector<Entry> entries_;
    std::vector<TargetState> targets_;
    std::vector<Entry> releasing_;  // purged entries whose references are being given up
    bool updating_ = false;
    bool releasingNow_ = false;
};

}  // namespace eng
