/*
 * Turns single touches into selection and activation of child items, and lays those items out in a
 * column or row. A touch that begins on an item moves the menu from WAITING to TRACKING_TOUCH;
 * moves then change the selected item, and an end or a cancel returns it to WAITING. The selected
 * item is a plain pointer, so removing that child or leaving the scene has to clear it. Layout is
 * a separate step that callers run after adding items.
 */
#include "platform/menu/Menu.h"

#include <cstdarg>
#include <new>

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"
#include "platform/menu/MenuItem.h"
#include "platform/scene/Director.h"

namespace eng {

namespace {
constexpr float kDefaultPadding = 5.0f;
}

Menu* Menu::create() { return createWithArray({}); }

// Reading stops at the first null, so a null first item gives an empty menu. The list has to end
// with a null pointer, or va_arg reads past the arguments.
Menu* Menu::create(MenuItem* item, ...) {
    std::vector<MenuItem*> items;
    va_list args;
    va_start(args, item);
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items.push_back(i);
    va_end(args);
    return createWithArray(items);
}

Menu* Menu::createWithItem(MenuItem* item) {
    // A null item yields an empty menu rather than a list holding a null child.
    return createWithArray(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return initAndAutorelease(new (std::nothrow) Menu(),
                              [&](Menu* m) { return m->initWithArray(items); });
}

Menu::Menu() = default;

Menu::~Menu() = default;

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    enabled_ = true;
    state_ = State::WAITING;
    selectedItem_ = nullptr;
    Size win = Director::getInstance().getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    setPosition(Vec2(win.width / 2, win.height / 2));
    int z = 0;
    // Later items get a higher z-order: 0, 1, 2 and so on.
    for (MenuItem* item : items) addChild(item, z++);

    // A repeated init keeps the first listener, so each touch is not handled twice. The lambdas
    // call virtual methods, so overrides in subclasses receive the touches.
    if (!listener_) {
        listener_ = EventListenerTouchOneByOne::create();
        if (!listener_) return false;
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Forgets the item before it leaves, as the pointer does not keep it alive. Back in WAITING,
    // the rest of the current touch is ignored.
    if (child && child == selectedItem_) {
        selectedItem_ = nullptr;
        state_ = State::WAITING;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    // Drops a touch in progress. If the state stayed at TRACKING_TOUCH, onTouchBegan would refuse
    // new touches once the menu is shown again.
    if (state_ == State::TRACKING_TOUCH) {
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_ = nullptr;
        state_ = State::WAITING;
    }
    Layer::onExit();
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    Vec2 location = touch->getLocation();
    // Goes through the children from last to first, so that of two overlapping items the later one
    // wins.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertToNodeSpace(location);
        Rect r = item->rect();
        // rect() is in the parent's space but the touch is now in the item's own, so only the size
        // is kept: a 100 x 40 item is hit from (0, 0) to (100, 40).
        r.origin = Vec2::ZERO;
        if (r.containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while the first is tracked. The loop below also refuses the touch
    // when an ancestor is hidden, since visible_ covers just this node.
    if (state_ != State::WAITING || !visible_ || !enabled_) return false;
    for (Node* n = parent_; n; n = n->getParent())
        if (!n->isVisible()) return false;
    selectedItem_ = getItemForTouch(touch);
    if (!selectedItem_) return false;
    state_ = State::TRACKING_TOUCH;
    selectedItem_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    MenuItem* current = getItemForTouch(touch);
    if (current == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    // May become null when the touch is off the items. Tracking goes on, so sliding back onto an
    // item selects it again.
    selectedItem_ = current;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    // State and selection are reset before the callback runs, so it finds the menu ready for a new
    // touch.
    state_ = State::WAITING;
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (item) {
        // The callback may release the menu, for example by changing the scene; this reference
        // keeps it alive until the call returns.
        retain();
        item->unselected();
        item->activate();
        release();
    }
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (state_ != State::TRACKING_TOUCH) return;
    state_ = State::WAITING;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts at minus one padding because n items have n - 1 gaps. Two items 40 high with padding
    // 5 give 85, so their centres land at 22.5 and -22.5.
    float height = -padding;
    for (Node* child : children_)
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.0f;
    for (Node* child : children_) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0.0f, y - h / 2.0f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : children_)
        width += child->getContentSize().width * child->getScaleX() + padding;
    // Starts at the left edge and places each item by its centre: widths 100 and 50 with padding
    // 10 total 160, so x starts at -80 and the centres are -30 and 55.
    float x = -width / 2.0f;
    for (Node* child : children_) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2.0f, 0.0f));
        x += w + padding;
    }
}

}  // namespace eng
