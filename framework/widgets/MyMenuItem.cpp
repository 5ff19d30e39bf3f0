/*
 * Runs a push button that keeps up to two text labels in step with its pressed and enabled state
 * and can fire repeatedly while held. Each label has a slot with its pointer, offsets and colours,
 * and the paired public methods reach slot 0 or slot 1. A press moves the labels, restarts the
 * repeat timing and then calls the pressed callback; the per-frame update reads that timing and
 * activates the button. The text, scale and colour setters make a missing label, while the
 * visibility, anchor and offset setters leave an empty slot empty.
 */
#include "framework/widgets/MyMenuItem.h"

#include <new>

#include "framework/GameManagerBase.h"

namespace {
const char* const kDefaultFont = "font.fnt";
}

MyMenuItem* MyMenuItem::create(eng::Node* normal, eng::Node* selected, eng::Node* disabled,
                               const eng::MenuCallback& callback) {
    return eng::initAndAutorelease(new (std::nothrow) MyMenuItem(), [&](MyMenuItem* item) {
        return item->initWithNormalSprite(normal, selected, disabled, callback);
    });
}

MyMenuItem* MyMenuItem::create(eng::Node* normal, eng::Node* selected, eng::Node* disabled) {
    return create(normal, selected, disabled, eng::MenuCallback());
}

MyMenuItem* MyMenuItem::create(eng::Node* normal, eng::Node* selected,
                               const eng::MenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MyMenuItem::~MyMenuItem() = default;

void MyMenuItem::setPosition(const eng::Vec2& position) {
    // Whole points keep the images and the text crisp.
    eng::MenuItemSprite::setPosition(eng::Vec2(static_cast<float>(static_cast<int>(position.x)),
                                               static_cast<float>(static_cast<int>(position.y))));
}

// An interval of 0 marks a press that has not repeated yet, so the first activation waits only for
// kRepeatDelay. After it the gaps run 0.25, 0.1875, 0.140625 s and so on; the eleventh shortening
// would give about 0.0106 s and is raised to kMinInterval.
void MyMenuItem::update(float dt) {
    if (!repeatOnHold_ || !isSelected() || !isEnabled()) return;
    double now = GameManagerBase::GetTimeIntervalSinceOSRefDate();
    if (!(now - pressTime_ > kRepeatDelay)) return;
    if (repeatInterval_ == 0.0f) {
        repeatInterval_ = kFirstInterval;
        activate();
        return;
    }
    repeatAccumulator_ += dt;
    if (repeatAccumulator_ >= repeatInterval_) {
        // Time past the interval is dropped, so a long frame gives one activation and no catch-up
        // in the frames after it.
        repeatAccumulator_ = 0.0f;
        activate();
        repeatInterval_ *= kIntervalFactor;
        if (repeatInterval_ < kMinInterval) repeatInterval_ = kMinInterval;
    }
}

void MyMenuItem::selected() {
    eng::MenuItemSprite::selected();
    PlaceLabel(0, true);
    PlaceLabel(1, true);
    pressTime_ = GameManagerBase::GetTimeIntervalSinceOSRefDate();
    repeatAccumulator_ = 0.0f;
    repeatInterval_ = 0.0f;
    // Called last, so the callback finds the labels moved and the repeat timing already reset.
    if (pressedCallback_) pressedCallback_(this);
}

void MyMenuItem::unselected() {
    eng::MenuItemSprite::unselected();
    PlaceLabel(0, false);
    PlaceLabel(1, false);
}

void MyMenuItem::setEnabled(bool enabled) {
    eng::MenuItemSprite::setEnabled(enabled);
    // The slot remembers both colours, which lets enabling restore what the colour setter last
    // stored.
    for (LabelSlot& s : labels_)
        if (s.label) s.label->setColor(enabled ? s.color : s.disabledColor);
}

eng::Vec2 MyMenuItem::GetCenterPosition() const {
    // The labels live in the button's own unscaled space, so its content size (not the
    // scaled bounding box in the parent) gives their centre.
    return eng::Vec2(contentSize_.width * 0.5f, contentSize_.height * 0.5f);
}

// The old label goes first and the offsets return to zero, so offsets have to be set after the
// label is made; the slot's colours are kept. When the font gives no label the slot stays empty.
eng::Label* MyMenuItem::CreateLabel(int slot, const std::string& text, const std::string& font) {
    LabelSlot& s = labels_[slot];
    RemoveLabel(slot);
    s.delta = eng::Vec2::ZERO;
    s.selectedDelta = eng::Vec2::ZERO;
    eng::Label* label =
        eng::Label::createWithBMFont(font, text, eng::TextHAlignment::LEFT, 0, eng::Vec2::ZERO);
    if (!label) return nullptr;
    eng::Vec2 c = GetCenterPosition();
    label->setPosition(static_cast<float>(static_cast<int>(c.x)),
                       static_cast<float>(static_cast<int>(c.y)));
    addChild(label, 1);
    s.label = label;
    return label;
}

eng::Label* MyMenuItem::CreateLabelBMFont(const std::string& text, const std::string& font) {
    return CreateLabel(0, text, font);
}

eng::Label* MyMenuItem::CreateLabel2BMFont(const std::string& text, const std::string& font) {
    return CreateLabel(1, text, font);
}

// Can still return null when the default font gives no label, hence the test in each caller.
eng::Label* MyMenuItem::EnsureLabel(int slot) {
    if (!labels_[slot].label) CreateLabel(slot, "empty", kDefaultFont);
    return labels_[slot].label;
}

// Starts from the centre each time instead of adding to the current position, so repeated presses
// do not pile up the pressed offset. A centre of (50, 20), delta (0, 2) and selectedDelta (0, -3)
// give (50, 22) released and (50, 19) pressed.
void MyMenuItem::PlaceLabel(int slot, bool pressed) {
    LabelSlot& s = labels_[slot];
    if (!s.label) return;
    eng::Vec2 p = GetCenterPosition() + s.delta;
    if (pressed) p += s.selectedDelta;
    s.label->setPosition(p);
}

float MyMenuItem::LabelWidth(int slot) const {
    const eng::Label* l = labels_[slot].label;
    return l ? l->getContentSize().width * l->getScaleX() : 0.0f;
}

void MyMenuItem::RemoveLabel(int slot) {
    LabelSlot& s = labels_[slot];
    if (!s.label) return;
    eng::Label* old = s.label;
    // Cleared before the removal because the slot does not own the label, which may be destroyed
    // by the call below.
    s.label = nullptr;
    old->removeFromParentAndCleanup(true);
}

// The font counts only when a label has to be made; an existing label just gets the new text.
void MyMenuItem::SetLabelText(const std::string& text, const std::string& font) {
    if (labels_[0].label)
        labels_[0].label->setString(text);
    else
        CreateLabel(0, text, font.empty() ? kDefaultFont : font);
}

void MyMenuItem::SetLabel2Text(const std::string& text, const std::string& font) {
    if (labels_[1].label)
        labels_[1].label->setString(text);
    else
        CreateLabel(1, text, font.empty() ? kDefaultFont : font);
}

void MyMenuItem::SetLabelScale(float scale) {
    if (eng::Label* l = EnsureLabel(0)) l->setScale(scale);
}

void MyMenuItem::SetLabel2Scale(float scale) {
    if (eng::Label* l = EnsureLabel(1)) l->setScale(scale);
}

void MyMenuItem::SetLabelColor(const eng::Color3B& color) {
    if (eng::Label* l = EnsureLabel(0)) {
        l->setColor(color);
        labels_[0].color = color;
    }
}

void MyMenuItem::SetLabel2Color(const eng::Color3B& color) {
    if (eng::Label* l = EnsureLabel(1)) {
        l->setColor(color);
        labels_[1].color = color;
    }
}

void MyMenuItem::SetLabelVisible(bool visible) {
    if (labels_[0].label) labels_[0].label->setVisible(visible);
}

void MyMenuItem::SetLabel2Visible(bool visible) {
    if (labels_[1].label) labels_[1].label->setVisible(visible);
}

void MyMenuItem::SetLabelAnchorPoint(const eng::Vec2& anchor) {
    if (labels_[0].label) labels_[0].label->setAnchorPoint(anchor);
}

void MyMenuItem::SetLabel2AnchorPoint(const eng::Vec2& anchor) {
    if (labels_[1].label) labels_[1].label->setAnchorPoint(anchor);
}

void MyMenuItem::SetLabelDeltaPosition(const eng::Vec2& delta) {
    labels_[0].delta = delta;
    PlaceLabel(0, isSelected());
}

void MyMenuItem::SetLabel2DeltaPosition(const eng::Vec2& delta) {
    labels_[1].delta = delta;
    PlaceLabel(1, isSelected());
}

std::string MyMenuItem::GetLabelText() const {
    return labels_[0].label ? labels_[0].label->getString() : std::string();
}

std::string MyMenuItem::GetLabel2Text() const {
    return labels_[1].label ? labels_[1].label->getString() : std::string();
}

void MyMenuItem::ReleaseLabel2() { RemoveLabel(1); }

void MyMenuItem::SetEnableRepeatedEventsOnTapAndHold(bool enable) {
    // update returns early while the flag is false, so turning the repeat off needs no
    // unscheduling.
    repeatOnHold_ = enable;
    scheduleUpdate();
}
