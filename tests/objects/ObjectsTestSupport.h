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

// The frame just drawn, as RGBA rows from the bottom (design points are pixels here).
class FramePixels {
  public:
    FramePixels() : px_(eng::readPixels(0, 0, 768, 1024)) {}
    bool Valid() const { return px_.size() == 768u * 1024u * 4u; }
    int Sum(int x, int y) const {
        const unsigned char* p = &px_[(static_cast<size_t>(y) * 768 + x) * 4];
        return p[0] + p[1] + p[2];
    }
    const unsigned char* At(int x, int y) const {
        return &px_[(static_cast<size_t>(y) * 768 + x) * 4];
    }

  private:
    std::vector<unsigned char> px_;
};

// Pixels (sampled every 2 points) brighter in `after` than in `before` by more than 30, split
// by distance from (cx, cy): within `radius`, and beyond it.
struct LitCount {
    int near = 0;
    int far = 0;
};
inline LitCount CountLit(const FramePixels& before, const FramePixels& after, int cx, int cy,
                         int radius) {
    LitCount out;
    for (int y = 0; y < 1024; y += 2)
        for (int x = 0; x < 768; x += 2) {
            if (after.Sum(x, y) - before.Sum(x, y) <= 30) continue;
            const int dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy <= radius * radius)
                ++out.near;
            else
                ++out.far;
        }
    return out;
}

}  // namespace objtest
