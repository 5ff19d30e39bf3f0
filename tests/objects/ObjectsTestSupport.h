#pragma once

#include <cmath>
#include <vector>

#include "game/manager/GameManager.h"
#include "game/objects/BackgroundLayer.h"
#include "platform/gl/Capture.h"
#include "tests/play/PlayTestSupport.h"

namespace objtest {

using playtest::Count;
using playtest::kFrame;

// The vertical speed factor of the test frame (768 x 1024 pixels), from its definition:
// (320 / frame width) x (frame height / 480).
constexpr float kSpeedFactor = (320.0f / 768.0f) * (1024.0f / 480.0f);

// The running game's scene with the play layer showing and three lives; no game started, so
// that nothing but what a test makes moves on the field.
class ObjectsTest : public playtest::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        EnterGameScene();
        if (HasFatalFailure()) return;
        play_->numLives = 3;
    }

    // Hides the scrolling background so that a frame shows only the play layer's objects.
    void HideBackground() {
        if (manager_->backgroundLayer) manager_->backgroundLayer->setVisible(false);
    }
};

// The frame just drawn, read at the view's own pixel size (the design window is 768 x 1024
// points, y up, on however many pixels the test's frame has).
class FramePixels {
  public:
    FramePixels() {
        const eng::Size frame = eng::Director::getInstance().getOpenGLView()->getFrameSize();
        w_ = static_cast<int>(frame.width);
        h_ = static_cast<int>(frame.height);
        px_ = eng::readPixels(0, 0, w_, h_);
    }
    bool Valid() const { return w_ > 0 && px_.size() == static_cast<size_t>(w_) * h_ * 4u; }
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Points per pixel.
    float Scale() const { return 768.0f / static_cast<float>(w_); }
    // The pixel under design point (x, y).
    const unsigned char* At(float x, float y) const {
        return Pixel(static_cast<int>(x / Scale()), static_cast<int>(y / Scale()));
    }
    const unsigned char* Pixel(int px, int py) const {
        return &px_[(static_cast<size_t>(py) * w_ + px) * 4];
    }
    int Sum(int px, int py) const {
        const unsigned char* p = Pixel(px, py);
        return p[0] + p[1] + p[2];
    }

  private:
    int w_ = 0, h_ = 0;
    std::vector<unsigned char> px_;
};

// Pixels brighter in `after` than in `before` by more than 30, split by their distance in
// design points from (cx, cy): within `radius`, and beyond it.
struct LitCount {
    int near = 0;
    int far = 0;
};
inline LitCount CountLit(const FramePixels& before, const FramePixels& after, float cx, float cy,
                         float radius) {
    LitCount out;
    if (!before.Valid() || !after.Valid() || before.Width() != after.Width()) return out;
    const float scale = after.Scale();
    for (int py = 0; py < after.Height(); ++py)
        for (int px = 0; px < after.Width(); ++px) {
            if (after.Sum(px, py) - before.Sum(px, py) <= 30) continue;
            const float dx = (px + 0.5f) * scale - cx, dy = (py + 0.5f) * scale - cy;
            if (dx * dx + dy * dy <= radius * radius)
                ++out.near;
            else
                ++out.far;
        }
    return out;
}

}  // namespace objtest
