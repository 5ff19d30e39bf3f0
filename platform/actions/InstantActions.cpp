/*
 * Performs one-off changes to a node, or calls a function, at the moment update runs. The progress
 * value is ignored, so the effect happens again on each update call. Factories build a bare object
 * first and then fill in its settings, which update reads later.
 */
#include "platform/actions/InstantActions.h"

#include <new>

#include "platform/base/Create.h"
#include "platform/scene/Node.h"

namespace eng {

namespace {
template <class T>
T* createPlain() {
    // Nothing here can fail to initialise, so the init step just reports success.
    return initAndAutorelease(new (std::nothrow) T(), [](T*) { return true; });
}
}  // namespace

Show* Show::create() { return createPlain<Show>(); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return createPlain<Hide>(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return createPlain<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    // Flips the current state, so a second update call would undo the first.
    if (target_) target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = createPlain<RemoveSelf>();
    if (a) a->cleanup_ = cleanup;
    return a;
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Place* Place::create(const Vec2& position) {
    Place* a = createPlain<Place>();
    if (a) a->position_ = position;
    return a;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

CallFunc* CallFunc::create(const std::function<void()>& func) {
    CallFunc* a = createPlain<CallFunc>();
    if (a) a->func_ = func;
    return a;
}

void CallFunc::update(float) {
    // Calling an empty std::function throws, so an empty one is skipped.
    if (func_) func_();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    CallFuncN* a = createPlain<CallFuncN>();
    if (a) a->func_ = func;
    return a;
}

void CallFuncN::update(float) {
    // Unlike the node actions above, this runs even when target_ is null; the function then
    // receives null.
    if (func_) func_(target_);
}

}  // namespace eng
