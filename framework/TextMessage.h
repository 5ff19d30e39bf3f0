#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Node.h"

namespace eng {
class Label;
}

// A floating text shown for a while: a bitmap-font label placed under a parent node, which
// may fade out over the end of its life and drift at a constant speed. The message itself
// is never in the scene graph; it drives its label from its own scheduled update and hands
// itself back to the game manager's pool when its time is up.
class TextMessage : public eng::Node {
  public:
    ENG_CREATE_FUNC(TextMessage)

    ~TextMessage() override;
    // No label yet. The node's own initialisation is not needed.
    bool init() override;

    // A new label with the current language's font (or `font`), centred at `position`
    // under `parent` at z, fully opaque, scale 1, no drift, shown for `duration` seconds.
    // False when the label cannot be made (the message then shows nothing and still ends).
    bool Setup(const std::string& text, const eng::Vec2& position, float duration,
               eng::Node* parent, int z);
    bool Setup(const std::string& text, const std::string& font, const eng::Vec2& position,
               float duration, eng::Node* parent, int z);

    // 0..1, clamped.
    void SetOpacity(float opacity);
    void SetScale(float scale);
    // Points per second along `direction`; no drift unless speed > 0.
    void SetMoveParams(float speed, const eng::Vec2& direction);
    // Channels 0..1, clamped.
    void SetColor(float red, float green, float blue);
    void SetColor(const eng::Color3B& color);
    // The duration only; the fade-out start stays.
    void SetDuration(float duration);
    // Seconds from the start, clamped to [0, duration].
    void SetFadeOutStartTime(float time);

    // Stops the update and takes the label off its parent (the label is kept).
    void Cleanup();
    // Takes the label off its parent and lets it go.
    void Destroy();

    void update(float dt) override;

    eng::Label* GetLabel() const { return label_; }
    float GetDuration() const { return duration_; }
    float GetFadeOutStartTime() const { return fadeOutStart_; }
    float GetElapsed() const { return elapsed_; }

  private:
    eng::Label* label_ = nullptr;  // retained while held
    float fadeOutStart_ = 0.0f;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    eng::Vec2 direction_;
    float speed_ = 0.0f;
    float opacity_ = 1.0f;
};
