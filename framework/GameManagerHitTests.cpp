// Hit tests against nodes as they are drawn, and the design-size helpers of the
// multi-platform framework (frame sizes in pixels, design sizes in points).
#include <algorithm>

#include "framework/GameManagerBase.h"
#include "platform/math/AffineTransform.h"
#include "platform/menu/MenuItem.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"

namespace {

// Whether `p` lies in the box (0, 0)..size mapped by `t`, edges included. An unrotated
// box is compared in the point's space, so its edges are exactly where they are drawn.
bool IsPointInMappedBox(const eng::Vec2& p, const eng::AffineTransform& t, const eng::Size& size) {
    if (t.b == 0.0f && t.c == 0.0f) {
        const float x0 = t.tx;
        const float x1 = t.a * size.width + t.tx;
        const float y0 = t.ty;
        const float y1 = t.d * size.height + t.ty;
        return p.x >= std::min(x0, x1) && p.x <= std::max(x0, x1) && p.y >= std::min(y0, y1) &&
               p.y <= std::max(y0, y1);
    }
    if (t.a * t.d - t.b * t.c == 0.0f) return false;
    const eng::Vec2 local = t.invert().applyToPoint(p);
    return local.x >= 0.0f && local.x <= size.width && local.y >= 0.0f && local.y <= size.height;
}

eng::Size FrameSize() { return eng::Director::getInstance().getFrameSize(); }

// a / b, or 1 for a frame that has no size yet.
float Ratio(float a, float b) { return (a > 0.0f && b > 0.0f) ? a / b : 1.0f; }

}  // namespace

bool GameManagerBase::IsPointInNode(const eng::Vec2& point, const eng::Node* node,
                                    bool requireVisible, bool useParent) {
    if (!node) return false;
    if (requireVisible && !node->isVisible()) return false;
    eng::Vec2 p = point;
    // The play area of a portrait desktop window starts right of the window's edge.
    if (orientation == 1 && IsDesktopOS()) p.x -= GetDesktopPortraitScreenDeltaPosition();
    const eng::AffineTransform t =
        useParent ? node->getNodeToWorldAffineTransform() : node->getNodeToParentAffineTransform();
    return IsPointInMappedBox(p, t, node->getContentSize());
}

bool GameManagerBase::IsPointInSprite(const eng::Vec2& point, const eng::Sprite* sprite,
                                      bool requireVisible, bool useParent) {
    return IsPointInNode(point, sprite, requireVisible, useParent);
}

bool GameManagerBase::IsPointInMenuItem(const eng::Vec2& point, const eng::MenuItem* item) {
    if (!item || !item->isVisible()) return false;
    return IsPointInMappedBox(point, item->getNodeToParentAffineTransform(),
                              item->getContentSize());
}

float GameManagerBase::GetDesktopPortraitScreenDeltaPosition() {
    if (orientation != 1 || !IsDesktopOS() || !desktopPortraitMode) return 0.0f;
    const eng::Size frame = FrameSize();
    // The left margin of a 3:4 play area centred in the window.
    return (frame.width - 0.75f * frame.height) / 2.0f;
}

// ---- Design sizes by designMode: 3 the tablet design (768 points on the short side),
// 4 the tablet's native size, anything else the device's native size.

namespace {

bool IsDesktopCode(int platform) { return platform >= 0 && platform < 3; }

}  // namespace

float GameManagerBase::DeprecatedGetSizeScaleFactor() {
    const eng::Size frame = FrameSize();
    const int platform = GetTargetPlatform();
    const bool portrait = orientation != 0;
    const bool portraitWindow = portrait && IsDesktopCode(platform) && desktopPortraitMode;
    if (designMode == 3) {
        if (!portrait) return frame.height / 768.0f;
        return portraitWindow ? frame.height / 1024.0f : frame.width / 768.0f;
    }
    if (designMode == 4) {
        const float base = DesignBaseSize();
        if (!portrait) return frame.height / base;
        return portraitWindow ? frame.height / 2048.0f : frame.width / base;
    }
    if (IsDesktopCode(platform) || platform == kPlatformAndroid) {
        const float shortSide = portrait ? frame.width : frame.height;
        return shortSide / DesignBaseSize();
    }
    return 1.0f;
}

float GameManagerBase::DeprecatedGetDesignScreenWidth() {
    const eng::Size frame = FrameSize();
    const int platform = GetTargetPlatform();
    const bool portrait = orientation != 0;
    const bool fixedBase = designMode == 3 || designMode == 4 || IsDesktopCode(platform) ||
                           platform == kPlatformAndroid;
    if (!fixedBase) return frame.width;
    if (portrait) return DesignBaseSize();
    return Ratio(frame.width, frame.height) * DeprecatedGetDesignScreenHeight();
}

float GameManagerBase::DeprecatedGetDesignScreenHeight() {
    const eng::Size frame = FrameSize();
    const int platform = GetTargetPlatform();
    const bool portrait = orientation != 0;
    const bool portraitWindow = portrait && IsDesktopCode(platform) && desktopPortraitMode;
    if (designMode == 3 || designMode == 4) {
        if (!portrait) return DesignBaseSize();
        const float ratio = portraitWindow ? 4.0f / 3.0f : Ratio(frame.height, frame.width);
        return ratio * DeprecatedGetDesignScreenWidth();
    }
    if (portrait) return Ratio(frame.height, frame.width) * DeprecatedGetDesignScreenWidth();
    if (IsDesktopCode(platform) || platform == kPlatformAndroid) return DesignBaseSize();
    return frame.height;
}

float GameManagerBase::DeprecatedGetUserInterfaceStart() {
    const float w = DeprecatedGetDesignScreenWidth();
    const float h = DeprecatedGetDesignScreenHeight();
    // The margin before a centred 3:4 (portrait) or 4:3 (landscape) interface area.
    if (orientation != 0) return (h - 4.0f / 3.0f * w) / 2.0f;
    return (w - 4.0f / 3.0f * h) / 2.0f;
}

float GameManagerBase::DeprecatedGetUserInterfaceEnd() {
    const float side =
        orientation != 0 ? DeprecatedGetDesignScreenHeight() : DeprecatedGetDesignScreenWidth();
    return side - DeprecatedGetUserInterfaceStart();
}

float GameManagerBase::DesignBaseSize() const {
    const int platform = GetTargetPlatform();
    if (designMode == 3) return 768.0f;
    if (designMode == 4) {
        const bool large = IsDesktopCode(platform) || (platform == kPlatformIPhone && largePhone) ||
                           (platform == kPlatformIPad && hdDevice);
        return large ? 1536.0f : 768.0f;
    }
    return IsDesktopCode(platform) ? 1536.0f : 768.0f;
}
