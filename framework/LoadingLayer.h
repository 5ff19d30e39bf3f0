#pragma once

#include "framework/CommonLayer.h"

namespace eng {
class Sprite;
}

// The loading scene's one layer: the full-screen loading picture ("loading.pvr", else
// "loading.png", else none), placed by an alignment.
class LoadingLayer : public CommonLayer {
  public:
    // Where the picture sits: 0 and 1 centre, 2 left, 3 right, 4 top, 5 bottom.
    enum EAlign : int {
        kAlignNone = 0,
        kAlignCenter = 1,
        kAlignLeft = 2,
        kAlignRight = 3,
        kAlignTop = 4,
        kAlignBottom = 5,
    };

    ENG_CREATE_FUNC(LoadingLayer)

    bool init() override;

    // Anchors and places the picture by `align`; the current alignment changes nothing,
    // and a value above 5 is stored without moving anything.
    void SetAlign(int align);
    void SetAnchorPoint(const eng::Vec2& anchor);

    eng::Sprite* picture = nullptr;  // a child, or null
    int alignment = kAlignNone;
};
