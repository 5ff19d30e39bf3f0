/*
 * Shows one loading picture and moves it to the centre or an edge of the window. Creation picks
 * the file and centres the sprite; later alignment calls change its anchor and position together.
 * Without a picture the layer still works and the placement calls move nothing.
 */
#include "framework/LoadingLayer.h"

#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

namespace {

// The window size in whole points (the halvings below are integer divisions).
void WinSizeInt(int& w, int& h) {
    const eng::Size size = eng::Director::getInstance().getWinSize();
    w = static_cast<int>(size.width);
    h = static_cast<int>(size.height);
}

}  // namespace

bool LoadingLayer::init() {
    if (!CommonLayer::init()) return false;
    picture = nullptr;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const char* file = nullptr;
    // The .pvr file wins when both exist.
    if (files->isFileExist("loading.pvr"))
        file = "loading.pvr";
    else if (files->isFileExist("loading.png"))
        file = "loading.png";
    if (file) picture = eng::Sprite::create(file);
    if (picture) {
        int w = 0, h = 0;
        WinSizeInt(w, h);
        // Halves are whole numbers: a width of 1135 gives x 567, not 567.5.
        picture->setPosition(eng::Vec2(static_cast<float>(w / 2), static_cast<float>(h / 2)));
        addChild(picture);
    }
    alignment = kAlignNone;
    return true;
}

void LoadingLayer::SetAlign(int align) {
    if (align == alignment) return;
    // Stored before the picture test, so the value is remembered even when there is nothing to
    // move.
    alignment = align;
    if (!picture || align > kAlignBottom) return;
    int w = 0, h = 0;
    WinSizeInt(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float hw = static_cast<float>(w / 2), hh = static_cast<float>(h / 2);
    eng::Vec2 anchor(0.5f, 0.5f);
    eng::Vec2 position(hw, hh);
    // Anchor and position name the same edge: for right at width 1136, anchor x 1 and position x
    // 1136 put the picture's right side on the window's.
    switch (align) {
        case kAlignLeft:
            anchor = eng::Vec2(0.0f, 0.5f);
            position = eng::Vec2(0.0f, hh);
            break;
        case kAlignRight:
            anchor = eng::Vec2(1.0f, 0.5f);
            position = eng::Vec2(fw, hh);
            break;
        case kAlignTop:
            anchor = eng::Vec2(0.5f, 1.0f);
            position = eng::Vec2(hw, fh);
            break;
        case kAlignBottom:
            anchor = eng::Vec2(0.5f, 0.0f);
            position = eng::Vec2(hw, 0.0f);
            break;
        default:  // centre
            break;
    }
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
}

void LoadingLayer::SetAnchorPoint(const eng::Vec2& anchor) {
    if (picture) picture->setAnchorPoint(anchor);
}
