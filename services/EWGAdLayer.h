#pragma once

#include <vector>

#include "framework/GameLayer.h"

namespace eng {
class Sprite;
}

// The cross-promotion overlay: over a darkened screen, the picture of another of the maker's
// games with a play-now badge and a close button. Touching the picture opens that game's
// page in the current store; touching the close button asks the game manager to hide the
// layer. Each showing presents the next game of a shuffled order kept in the key-value
// store, so every candidate shows once before any repeats. While shown it takes every touch.
// A store without games to advertise (an unknown one) gets no layer: create() gives null.
class EWGAdLayer : public GameLayer {
  public:
    // Seconds after OnShow during which touches are swallowed without effect.
    static constexpr float kInputLockTime = 1.0f;
    // Design points the picture moves away from a banner, and its scale.
    static constexpr float kBannerOffset = 60.0f;
    static constexpr float kPictureScale = 0.8f;
    static constexpr unsigned char kBackdropOpacity = 178;

    ENG_CREATE_FUNC(EWGAdLayer)

    bool init() override;
    // Lowers the input lock by dt (seconds).
    void update(float dt) override;
    // Takes the next game of the order and shows its picture. With an empty order the layer
    // hides again at once.
    void OnShow() override;
    void OnHide() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // Cross-promotion id of the game on show; -1 before the first showing.
    int currentGameId = -1;
    float inputLockTime = 0.0f;
    std::vector<int> candidateGameIds;
    std::vector<int> shuffledGameIds;
    int nextIndex = 0;
    // Children of the layer; null when their image is missing.
    eng::Sprite* backdrop = nullptr;
    eng::Sprite* adPicture = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* playNowButton = nullptr;

  private:
    void PlaceButtons();
};
