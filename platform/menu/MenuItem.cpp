/*
 * Keeps the enabled and selected flags of a menu item and runs its callback. The flags have no
 * visual effect here; subclasses override the setters to redraw. Menu calls selected, unselected
 * and activate as a touch proceeds.
 */
#include "platform/menu/MenuItem.h"

#include <new>

namespace eng {

MenuItem* MenuItem::create() { return create(MenuCallback()); }

MenuItem* MenuItem::create(const MenuCallback& callback) {
    return initAndAutorelease(new (std::nothrow) MenuItem(),
                              [&](MenuItem* m) { return m->initWithCallback(callback); });
}

MenuItem::MenuItem() { anchorPoint_ = Vec2::ANCHOR_MIDDLE; }

MenuItem::~MenuItem() = default;

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback_ = callback;
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last other reference to the item.
    retain();
    // Calls a copy, so a callback that replaces callback_ through setCallback does not destroy the
    // function being run.
    MenuCallback callback = callback_;
    callback(this);
    release();
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const {
    // Moves from the anchor to the bottom-left corner: position (100, 50), size 40 x 20 and anchor
    // (0.5, 0.5) give (80, 40, 40, 20).
    return Rect(position_.x - contentSize_.width * anchorPoint_.x,
                position_.y - contentSize_.height * anchorPoint_.y, contentSize_.width,
                contentSize_.height);
}

}  // namespace eng
