#pragma once

#include <functional>
#include <string>

#include "platform/label/Label.h"
#include "platform/menu/MenuItemSprite.h"

// The push button of the menus: a sprite menu item with up to two bitmap-font labels that
// follow its state, whole-point positions, an optional callback at the moment of pressing,
// and an optional auto-repeat while it is held (first after 0.4 s, then every 0.25 s, each
// interval 0.75 of the one before, never below 0.0125 s).
class MyMenuItem : public eng::MenuItemSprite {
  public:
    using PressedCallback = std::function<void(MyMenuItem*)>;

    static MyMenuItem* create(eng::Node* normal, eng::Node* selected, eng::Node* disabled,
                              const eng::MenuCallback& callback);
    static MyMenuItem* create(eng::Node* normal, eng::Node* selected, eng::Node* disabled);
    static MyMenuItem* create(eng::Node* normal, eng::Node* selected,
                              const eng::MenuCallback& callback);

    ~MyMenuItem() override;

    // Both coordinates truncated toward zero to whole points.
    using eng::Node::setPosition;
    void setPosition(const eng::Vec2& position) override;
    // Auto-repeat; dt in seconds.
    void update(float dt) override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // The centre in the button's own (unscaled) coordinates: half its content size.
    eng::Vec2 GetCenterPosition() const;

    // Replaces the label by a new one (left-aligned) at the centre, child at z 1. Null when
    // the font cannot be loaded (the button then has no label).
    eng::Label* CreateLabelBMFont(const std::string& text, const std::string& font);
    eng::Label* CreateLabel2BMFont(const std::string& text, const std::string& font);
    eng::Label* GetLabel() const { return labels_[0].label; }
    eng::Label* GetLabel2() const { return labels_[1].label; }

    void SetLabelText(const std::string& text, const std::string& font = "font.fnt");
    void SetLabel2Text(const std::string& text, const std::string& font = "font.fnt");
    void SetLabelScale(float scale);
    void SetLabel2Scale(float scale);
    void SetLabelColor(const eng::Color3B& color);
    void SetLabel2Color(const eng::Color3B& color);
    void SetLabelDisabledColor(const eng::Color3B& color) { labels_[0].disabledColor = color; }
    void SetLabel2DisabledColor(const eng::Color3B& color) { labels_[1].disabledColor = color; }
    void SetLabelVisible(bool visible);
    void SetLabel2Visible(bool visible);
    void SetLabelAnchorPoint(const eng::Vec2& anchor);
    void SetLabel2AnchorPoint(const eng::Vec2& anchor);
    // Offset (points) from the centre; the label moves at once.
    void SetLabelDeltaPosition(const eng::Vec2& delta);
    void SetLabel2DeltaPosition(const eng::Vec2& delta);
    // Extra offset while pressed; applies from the next press.
    void SetLabelSelectedDeltaPosition(const eng::Vec2& delta) { labels_[0].selectedDelta = delta; }
    void SetLabel2SelectedDeltaPosition(const eng::Vec2& delta) {
        labels_[1].selectedDelta = delta;
    }
    std::string GetLabelText() const;
    std::string GetLabel2Text() const;
    // Content width x scale X, or 0 without a label.
    float GetLabelWidth() const { return LabelWidth(0); }
    float GetLabel2Width() const { return LabelWidth(1); }
    void ReleaseLabel2();

    // Stores the flag and schedules the per-frame update either way.
    void SetEnableRepeatedEventsOnTapAndHold(bool enable);
    bool IsRepeatedEventsOnTapAndHoldEnabled() const { return repeatOnHold_; }
    // Called when the button is pressed (before any release or repeat).
    void SetPressedCallback(const PressedCallback& callback) { pressedCallback_ = callback; }
    // The current repeat interval (seconds); 0 until the first repeat of a press.
    float GetRepeatInterval() const { return repeatInterval_; }

    static constexpr float kRepeatDelay = 0.4f;      // seconds after the press
    static constexpr float kFirstInterval = 0.25f;   // seconds
    static constexpr float kIntervalFactor = 0.75f;  // per repeat
    static constexpr float kMinInterval = 0.0125f;   // seconds

  protected:
    MyMenuItem() = default;

  private:
    struct LabelSlot {
        eng::Label* label = nullptr;  // a child of the button
        eng::Vec2 delta;
        eng::Vec2 selectedDelta;
        eng::Color3B color = eng::Color3B::WHITE;
        eng::Color3B disabledColor = eng::Color3B(140, 163, 187);
    };

    eng::Label* CreateLabel(int slot, const std::string& text, const std::string& font);
    // The label of the slot, made as "empty" in "font.fnt" when there is none.
    eng::Label* EnsureLabel(int slot);
    void PlaceLabel(int slot, bool pressed);
    float LabelWidth(int slot) const;
    void RemoveLabel(int slot);

    LabelSlot labels_[2];
    bool repeatOnHold_ = false;
    double pressTime_ = 0.0;       // game manager clock, seconds
    float repeatAccumulator_ = 0;  // seconds since the last repeat
    float repeatInterval_ = 0;     // seconds
    PressedCallback pressedCallback_;
};
