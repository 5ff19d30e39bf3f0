#pragma once

#include "framework/CommonLayer.h"

namespace eng {
class Layer;
}

// The base of the menu layers of the menu scene: overlay hooks the scene calls, a hit test
// that hands a touch to the tagged children under it, the back key, horizontal swipe pages
// (N pages side by side in a pages layer that the player drags, flings and lets snap,
// optionally wrapping around) and a game-services sign-in carried out in the next frame.
// Positions are design points, velocities points per second, times seconds.
class MenuLayer : public CommonLayer {
  public:
    // A touch that moved less than this (points) is a tap.
    static constexpr float kTapDistance = 32.0f;
    // Fling deceleration, points per second per second.
    static constexpr float kFlingDeceleration = 500.0f;
    // A page whose centre is this close to the view's middle (points) is in place.
    static constexpr float kAlignTolerance = 0.001f;

    ENG_CREATE_FUNC(MenuLayer)

    bool init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // The escape key (also the phone's back key) calls OnBack.
    void onKeyPressed(eng::KeyCode key, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // ---- Hooks, in slot order.
    virtual void OnOverlayMenuShow(int tag) { (void)tag; }
    virtual void OnOverlayMenuHide(int tag) { (void)tag; }
    // `tag`: the overlay menu being replaced by another.
    virtual void OnOverlayMenuHideAndShowOther(int tag) { (void)tag; }
    virtual void OnAddedToSwipePagesLayer(int page) { pageIndex = page; }
    virtual bool IsTouchInSwipeRegion(eng::Touch* touch) {
        (void)touch;
        return true;
    }
    virtual void OnBack() {}
    // The hit test over this layer's children.
    virtual bool HandleTouchForChildren(eng::Touch* touch) {
        return HandleTouchForChildren(touch, this);
    }
    // The hit test over the children of `node`: clipping nodes are searched recursively
    // (visible or not); other children count when visible, tagged and under the touch,
    // and get MenuCallback. With single hit, the first hit ends the search.
    virtual bool HandleTouchForChildren(eng::Touch* touch, eng::Node* node);
    virtual bool HandleTouchesForSwipePages(eng::Touch* touch) {
        (void)touch;
        return true;
    }
    virtual void OnPageChanged(bool jumped);
    virtual void OnPageScrollEnded();
    // A touch of the pages that ended without a swipe (a tap).
    virtual void HandleOnTouchEndedWithoutPagesSwipe(eng::Touch* touch, eng::Event* event) {
        (void)touch;
        (void)event;
    }
    virtual void UpdatePageChangedInfo() {}
    virtual int GetSwipePagesZOrder() { return 0; }

    // ---- Swipe pages.
    bool IsSwipingPage() const { return swipeTouch != nullptr; }
    void SetSocialGamingAuthenticatePlayer(bool request) { signInRequested = request; }
    // N pages of width W (points) seen through a view whose left edge is at O.
    void EnableSwipePages(int pages, float width, float origin);
    void SetSwipePages(int pages);
    // Puts page `page` in place; `offset` shifts it a third of a page right, so that the
    // snap slides it in.
    void SetSwipeCurrentPage(int page, bool offset);
    // Adds `node` to the pages layer; a menu layer learns its page. The caller places it.
    void AddChildToSwipePagesLayer(eng::Node* node, int z, int page);
    eng::Node* GetSwipePagesLayer() const { return pagesLayer; }
    // The pages layer's x position (X).
    float GetPagesX() const;

    // ---- State.
    bool singleHit = true;
    bool touchMoved = false;
    bool swipeEnabled = false;
    bool wrapAround = false;
    int pageCount = 1;
    int currentPage = 1;
    float pageWidth = 0.0f;
    float viewOrigin = 0.0f;
    eng::Touch* swipeTouch = nullptr;  // not owned
    float swipeStartX = 0.0f;
    float flingVelocity = 0.0f;
    int startPage = 1;
    bool swipeMoved = false;
    float touchDuration = 0.0f;
    float idleTime = 0.0f;
    eng::Node* pagesLayer = nullptr;  // a child of this layer
    bool clearPagesOnHide = true;
    bool pageChanged = false;
    bool pageScrollEnded = false;
    int pageIndex = -1;
    bool signInRequested = false;
    // Sign-ins this layer started (the game-services manager's AuthenticatePlayer).
    int signInCount = 0;

  protected:
    // The page in view at pages x `x` and its centre offset (i - 1/2) W; P when no page
    // qualifies, brought back into 1..N.
    int PageInView(float x, float& centreOffset) const;
    // The page whose centre lies in the view at `x` (the last such), or `fallback`.
    int PageCentredInView(float x, int fallback) const;
    // Whether a centre at offset s crossed or reached the view's middle going from x0 to x1.
    bool CentreCrossedMiddle(float x0, float x1, float s) const;
    void SetPagesX(float x);
    // The wrap-around jump from the first page to the last or back; false on other pages.
    bool WrapJump(int fromPage, float& x, int& toPage) const;
    void UpdatePages(float dt);
    // The point test of a child in its parent's space (its box from anchor, content size
    // and scale; rotation ignored), inclusive bounds: the game manager's test, for when no
    // manager exists.
    static bool IsPointInChild(const eng::Vec2& point, const eng::Node* child);
};
