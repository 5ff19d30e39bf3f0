#pragma once

#include <cstdint>
#include <string>

#include "platform/label/Label.h"
#include "platform/scene/Node.h"

// A text-only button: a bitmap-font label under a parent node, with an alignment, a hit
// rectangle and two optional random jitters (the label jumps around its position or turns
// around its rotation at random intervals). The button itself stays out of the scene graph;
// its update runs from the scheduler.
class TextButton : public eng::Node {
  public:
    // Alignment codes; the button uses centre, left and right.
    enum EAlign {
        ALIGN_DEFAULT = 0,
        ALIGN_CENTER = 1,
        ALIGN_LEFT = 2,
        ALIGN_RIGHT = 3,
        ALIGN_TOP = 4,
        ALIGN_BOTTOM = 5,
    };
    // An update priority that means "no per-frame update".
    static constexpr int kNoUpdate = -2147483647;

    ENG_CREATE_FUNC(TextButton)
    ~TextButton() override;
    bool init() override;

    // The label "TEXT BUTTON" at (x, y) under parent at z, sized width x its height, centred;
    // the update is scheduled at `priority` unless it is kNoUpdate. Sizes in points.
    virtual void Setup(eng::Node* parent, int z, int priority, float x, float y, float width,
                       float height);
    virtual void Setup(eng::Node* parent, int z, int priority, float x, float y, float width,
                       float height, const std::string& font);
    // Stops the update and takes the label off its parent.
    virtual void Cleanup();

    void SetTextAlign(int align);
    int GetTextAlign() const { return align_; }
    void SetText(const std::string& text);
    void SetColor(const eng::Color3B& color);
    void SetOpacity(uint8_t opacity);
    void SetScale(float scale);
    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetPosition(const eng::Vec2& position);
    const eng::Vec2& GetPosition() const { return basePosition_; }

    // Jumps every [min, max) seconds to base + up to (amplitudeX, amplitudeY) points.
    void SetupRandomPosition(float minInterval, float maxInterval, float amplitudeX,
                             float amplitudeY);
    // Turns every [min, max) seconds to base rotation +- up to amplitude (degrees).
    void SetupRandomRotation(float minInterval, float maxInterval, float baseRotation,
                             float amplitude);

    // The hit rectangle around the base position by the label's anchor, edges included.
    bool IsPointInside(const eng::Vec2& point) const;

    eng::Label* GetLabel() const { return label_; }
    void update(float dt) override;

  private:
    // A countdown that restarts at a random length in [min, max) seconds; off while either
    // bound is 0.
    struct RandomInterval {
        float remaining = 0.0f;
        float min = 0.0f;
        float max = 0.0f;
        bool IsOn() const { return min > 0.0f && max > 0.0f; }
        // Counts `dt` seconds down; true once the countdown has run out (never while off).
        bool Tick(float dt) {
            if (!IsOn()) return false;
            remaining -= dt;
            return remaining <= 0.0f;
        }
        // `unit` is a draw in [0, 1) that picks the length.
        void Restart(float unit) { remaining = min + (max - min) * unit; }
        void Start(float minSeconds, float maxSeconds, float unit) {
            min = minSeconds;
            max = maxSeconds;
            Restart(unit);
        }
    };

    eng::Label* label_ = nullptr;  // retained while held
    eng::Vec2 basePosition_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    int align_ = ALIGN_CENTER;
    RandomInterval positionInterval_;
    float amplitudeX_ = 1.0f;
    float amplitudeY_ = 1.0f;
    RandomInterval rotationInterval_;
    float baseRotation_ = 0.0f;
    float rotationAmplitude_ = 1.0f;
    bool scheduled_ = false;
};
