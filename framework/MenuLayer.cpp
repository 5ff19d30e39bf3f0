/*
 * Moves a strip of equally wide pages by touch and hands touches to tagged children. A new touch
 * goes first to this layer's children, then to the menu on the current page, and after that may
 * start a swipe, remembered in swipeTouch. While it is held, moves drag the strip and update just
 * counts time; after release, update moves the strip, first by flingVelocity and then by a steady
 * snap. Page i is in place when the strip's x is viewOrigin - (i - 1) * pageWidth.
 * EnableSwipePages belongs after init, which switches swiping off, and before OnShow, which
 * schedules the update.
 */
#include "framework/MenuLayer.h"

#include <cmath>

#include "framework/AppConfig.h"
#include "framework/GameManagerBase.h"
#include "platform/input/Touch.h"
#include "platform/scene/ClippingRectangleNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "services/SocialGamingManager.h"

bool MenuLayer::init() {
    if (!CommonLayer::init()) return false;
    singleHit = true;
    touchMoved = false;
    swipeEnabled = false;
    wrapAround = false;
    pageCount = 1;
    currentPage = 1;
    pageWidth = eng::Director::getInstance().getWinSize().width;
    viewOrigin = 0.0f;
    swipeTouch = nullptr;
    flingVelocity = 0.0f;
    swipeMoved = false;
    clearPagesOnHide = true;
    pageChanged = false;
    pageScrollEnded = false;
    pageIndex = -1;
    signInRequested = false;
    eng::Layer* pages = eng::Layer::create();
    if (!pages) return false;
    pages->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    // The z-order comes from a virtual method, so a derived layer can put its pages above or below
    // its other children. pagesLayer is assigned last and stays null when creation fails, which
    // the page methods check for.
    addChild(pages, GetSwipePagesZOrder());
    pagesLayer = pages;
    return true;
}

// ---- Show, hide, keys.

void MenuLayer::OnShow() {
    CommonLayer::OnShow();
    // Swiping layers need the per-frame update for fling and snap. The strip then returns to page
    // 1 without a call to OnPageChanged, so a derived class that displays the page number has to
    // refresh it itself.
    if (swipeEnabled) scheduleUpdate();
    pageChanged = false;
    pageScrollEnded = false;
    touchMoved = false;
    swipeMoved = false;
    swipeTouch = nullptr;
    flingVelocity = 0.0f;
    currentPage = 1;
    SetPagesX(viewOrigin);
}

void MenuLayer::OnHide() {
    CommonLayer::OnHide();
    // The pages go with each hide, so the caller has to add them again before the next show, or
    // set clearPagesOnHide to false after init.
    if (clearPagesOnHide && pagesLayer) pagesLayer->removeAllChildren();
}

void MenuLayer::onKeyPressed(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::KEY_ESCAPE) OnBack();
}

void MenuLayer::onKeyReleased(eng::KeyCode, eng::Event*) {}

// ---- Hooks.

void MenuLayer::OnPageChanged(bool) {
    // pageChanged stays set while the new page slides in, until OnPageScrollEnded clears it. An
    // override that skips this version also skips UpdatePageChangedInfo.
    pageChanged = true;
    UpdatePageChangedInfo();
}

void MenuLayer::OnPageScrollEnded() {
    pageChanged = false;
    pageScrollEnded = true;
}

// ---- Hit test.

bool MenuLayer::IsPointInChild(const eng::Vec2& point, const eng::Node* child) {
    // The box follows from the anchor: at x 100 with anchor 0.5, width 200 and scale 0.5 it is 100
    // wide and runs from 50 to 150. The child must not be null.
    const eng::Size& size = child->getContentSize();
    const float w = size.width * child->getScaleX();
    const float h = size.height * child->getScaleY();
    const eng::Vec2& position = child->getPosition();
    const eng::Vec2& anchor = child->getAnchorPoint();
    float left = position.x - anchor.x * w;
    const float bottom = position.y - anchor.y * h;
    GameManagerBase* manager = GameManagerBase::Instance();
    if (manager && manager->orientation == 1 && GameManagerBase::IsDesktopOS())
        left += manager->GetDesktopPortraitScreenDeltaPosition();
    return point.x >= left && point.x <= left + w && point.y >= bottom && point.y <= bottom + h;
}

bool MenuLayer::HandleTouchForChildren(eng::Touch* touch, eng::Node* node) {
    if (!touch || !node) return false;
    // The touch is in world space. Each child is tested where it is drawn, through the real
    // transforms of all its ancestors: the sliding pages layer, a menu layer on a page, a
    // clipping node inside the pages.
    const eng::Vec2 location = touch->getLocation();
    // Without a game manager: the point in the node's space, where its children are placed.
    const eng::Vec2 inNode = node->convertToNodeSpace(location);
    bool hit = false;
    // A copy: a callback may change the children.
    const std::vector<eng::Node*> children = node->getChildren();
    for (eng::Node* child : children) {
        // A clipping node is just a container here: it is searched without needing a tag and does
        // not get MenuCallback itself.
        if (dynamic_cast<eng::ClippingRectangleNode*>(child)) {
            // A hit inside stays a hit even when a later clipping node has none.
            if (HandleTouchForChildren(touch, child)) {
                hit = true;
                if (singleHit) break;
            }
            continue;
        }
        if (!child->isVisible() || child->getTag() == eng::Node::INVALID_TAG) continue;
        GameManagerBase* manager = GameManagerBase::Instance();
        const bool under = manager ? manager->IsPointInNode(location, child, true, true)
                                   : IsPointInChild(inNode, child);
        if (!under) continue;
        MenuCallback(child);
        hit = true;
        if (singleHit) break;
    }
    return hit;
}

// ---- Pages.

float MenuLayer::GetPagesX() const { return pagesLayer ? pagesLayer->getPosition().x : 0.0f; }

void MenuLayer::SetPagesX(float x) {
    if (!pagesLayer) return;
    pagesLayer->setPosition(eng::Vec2(x, pagesLayer->getPosition().y));
}

void MenuLayer::EnableSwipePages(int pages, float width, float origin) {
    // The strip is not moved here; OnShow or SetSwipeCurrentPage puts it in place.
    swipeEnabled = true;
    pageCount = pages;
    currentPage = 1;
    pageWidth = width;
    viewOrigin = origin;
    UpdatePageChangedInfo();
}

void MenuLayer::SetSwipePages(int pages) {
    // The strip and currentPage stay as they are, and the next updates correct them. With origin
    // 0, width 300 and no wrap-around, going from 5 pages to 3 while at x -1200 makes PageInView
    // answer 3, and the snap slides the strip back to -600.
    pageCount = pages;
    UpdatePageChangedInfo();
}

void MenuLayer::SetSwipeCurrentPage(int page, bool offset) {
    // The hook runs before the strip moves, so inside it GetPagesX still gives the old position.
    // With origin 0 and width 300, page 3 goes to -600, or to -500 with offset. The page is not
    // limited to 1..pageCount here.
    currentPage = page;
    OnPageChanged(false);
    float x = page >= 2 ? viewOrigin - (page - 1) * pageWidth : viewOrigin;
    if (offset) x += pageWidth / 3.0f;
    SetPagesX(x);
}

void MenuLayer::AddChildToSwipePagesLayer(eng::Node* node, int z, int page) {
    if (!node || !pagesLayer) return;
    pagesLayer->addChild(node, z);
    // The hook follows addChild, so the menu already has its parent. The page it stores is
    // compared with currentPage in onTouchBegan; both count from 1.
    if (auto* menu = dynamic_cast<MenuLayer*>(node)) menu->OnAddedToSwipePagesLayer(page);
}

int MenuLayer::PageCentredInView(float x, int fallback) const {
    int page = fallback;
    for (int i = 1; i <= pageCount; ++i) {
        // Centres lie one page width apart and the view includes its left edge but not its right,
        // so two neighbours cannot both qualify.
        const float centre = x + (i - 0.5f) * pageWidth;
        if (centre >= viewOrigin && centre < viewOrigin + pageWidth) page = i;
    }
    return page;
}

int MenuLayer::PageInView(float x, float& centreOffset) const {
    int page = currentPage;
    bool found = false;
    // Page 1 has no right-hand limit, so a strip pulled far to the right still counts as page 1.
    // With origin 0 and width 300, x -400 puts centre 1 at -250 and centre 2 at 50, which gives
    // page 2 and offset 450.
    if (x + 0.5f * pageWidth >= viewOrigin) {
        page = 1;
        found = true;
    }
    for (int i = 2; i <= pageCount; ++i) {
        const float centre = x + (i - 0.5f) * pageWidth;
        if (centre >= viewOrigin && centre < viewOrigin + pageWidth) {
            page = i;
            found = true;
        }
    }
    // No page qualifies only when the pages were moved beyond the last page: the last page
    // is the nearest one to bring back.
    if (!found) page = pageCount;
    if (page < 1) page = 1;
    if (page > pageCount) page = pageCount;
    centreOffset = (page - 0.5f) * pageWidth;
    return page;
}

bool MenuLayer::CentreCrossedMiddle(float x0, float x1, float s) const {
    const float middle = viewOrigin + pageWidth / 2.0f;
    const float c0 = x0 + s;
    const float c1 = x1 + s;
    // Ending exactly on the middle counts from both sides. A centre that starts there counts when
    // it stays or moves right, but not when it moves left.
    return (c0 > middle && c1 <= middle) || (c0 <= middle && c1 >= middle);
}

bool MenuLayer::WrapJump(int fromPage, float& x, int& toPage) const {
    // The strip lands a third of a page short of the target, on the side that lets the snap
    // continue the player's movement. With 3 pages, origin 0 and width 300, page 1 jumps to -700
    // (page 3 rests at -600) and page 3 jumps to 100 (page 1 rests at 0).
    if (fromPage == 1) {
        x = viewOrigin - ((pageCount - 1) * pageWidth + pageWidth / 3.0f);
        toPage = pageCount;
        return true;
    }
    if (fromPage == pageCount) {
        x = viewOrigin + pageWidth / 3.0f;
        toPage = 1;
        return true;
    }
    return false;
}

// ---- Touches.

bool MenuLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isVisible() || swipeTouch) return false;
    if (HandleTouchForChildren(touch) && singleHit) return true;
    if (pagesLayer) {
        const std::vector<eng::Node*> pages = pagesLayer->getChildren();
        for (eng::Node* child : pages) {
            auto* menu = dynamic_cast<MenuLayer*>(child);
            // For a menu on a page, true means it takes the touch and no swipe starts; for this
            // layer, further down, true means the swipe may go ahead.
            if (menu && menu->pageIndex == currentPage && menu->HandleTouchesForSwipePages(touch))
                return true;
        }
    }
    touchMoved = false;
    if (!HandleTouchesForSwipePages(touch)) return false;
    if (pageCount < 1 || !swipeEnabled || !IsTouchInSwipeRegion(touch)) return false;
    swipeMoved = false;
    swipeTouch = touch;
    touchDuration = 0.0f;
    idleTime = 0.0f;
    // The drag is measured from this fixed start, not added up move by move. startPage tells the
    // fling which page it is leaving, and keeps its old value when no centre is in view.
    swipeStartX = GetPagesX();
    startPage = PageCentredInView(swipeStartX, startPage);
    return true;
}

void MenuLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (!isVisible()) return;
    touchMoved = true;
    if (touch && touch == swipeTouch) {
        idleTime = 0.0f;
        swipeMoved = true;
        const float w = pageWidth;
        const float o = viewOrigin;
        float dx = touch->getLocation().x - touch->getStartLocation().x;
        bool ended = false;
        // One touch drags at most one page width. Past that, or past the limits below, swipeTouch
        // is cleared, so onTouchEnded ignores the release and update takes over the strip.
        if (std::fabs(dx) > w) {
            ended = true;
            dx = dx > 0.0f ? w : -w;
        }
        float x = swipeStartX + dx;
        const bool wrapping =
            wrapAround && pageCount >= 2 &&
            ((dx > 0.0f && currentPage == 1) || (dx < 0.0f && currentPage == pageCount));
        // With 3 pages, origin 0 and width 300, x may run from -700 to 100, or from -900 to 300
        // when the drag heads past an end page with wrap-around on.
        const float margin = wrapping ? w : w / 3.0f;
        const float upper = o + margin;
        const float lower = o - (margin + (pageCount - 1) * w);
        if (x > upper) {
            ended = true;
            x = upper;
        } else if (x < lower) {
            ended = true;
            x = lower;
        }
        if (ended) swipeTouch = nullptr;
        float jumpX = 0.0f;
        int jumpPage = 0;
        if (ended && wrapping && WrapJump(currentPage, jumpX, jumpPage)) {
            SetPagesX(jumpX);
            currentPage = jumpPage;
            OnPageChanged(true);
        } else {
            const float oldX = GetPagesX();
            SetPagesX(x);
            float s = 0.0f;
            const int page = PageInView(x, s);
            // The scroll end is reported before the page change, because OnPageScrollEnded clears
            // pageChanged and would wipe out a change made in the same move.
            if (CentreCrossedMiddle(oldX, x, s)) OnPageScrollEnded();
            if (page != currentPage) {
                currentPage = page;
                OnPageChanged(false);
            }
        }
    }
    CommonLayer::onTouchMoved(touch, event);
}

void MenuLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (!isVisible() || !touch || touch != swipeTouch) return;
    const eng::Vec2 d = touch->getStartLocation() - touch->getLocation();
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The distance covers both axes, so a long vertical drag is not a tap; with equal x at both
    // ends it gives no fling, and the snap settles the strip.
    if (!swipeMoved || length < kTapDistance) {
        HandleOnTouchEndedWithoutPagesSwipe(touch, event);
    } else {
        float speed = 0.0f;
        if (touchDuration + idleTime > 0.0f) {
            const float winWidth = eng::Director::getInstance().getWinSize().width;
            // The speed starts at one page width per second and grows with the drag: width 960,
            // window 960 and a drag of 480 give 960 + 500 = 1460.
            speed = pageWidth + 1000.0f * std::fabs(d.x) / winWidth;
            // Holding still before release weakens the fling: 0.1 s idle out of 0.4 s leaves three
            // quarters. Both times grow together and a move clears just idleTime, so the factor
            // stays within 0..1.
            if (idleTime > 0.0f) speed *= 1.0f - idleTime / touchDuration;
        }
        const float endX = touch->getLocation().x;
        const float startX = touch->getStartLocation().x;
        flingVelocity = endX > startX ? speed : endX < startX ? -speed : 0.0f;
    }
    swipeMoved = false;
    swipeTouch = nullptr;
}

void MenuLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    if (isVisible()) onTouchEnded(touch, event);
}

// ---- Per-frame update.

void MenuLayer::update(float dt) {
    CommonLayer::update(dt);
    if (swipeTouch) {
        touchDuration += dt;
        idleTime += dt;
    } else if (pageCount >= 1) {
        UpdatePages(dt);
    }
    if (signInRequested && AppConfig::Instance()->getEnableSocialGaming()) {
        SocialGamingManager* games = SocialGamingManager::Instance();
        if (games->IsAvailable()) {
            games->AuthenticatePlayer();
            ++signInCount;
        }
    }
    // The request lasts for one update, even when social gaming is disabled or unavailable; a
    // later attempt needs a new request.
    signInRequested = false;
}

void MenuLayer::UpdatePages(float dt) {
    const float w = pageWidth;
    const float o = viewOrigin;
    const float middle = o + w / 2.0f;
    const float x = GetPagesX();
    float s = 0.0f;
    int page = PageInView(x, s);
    bool jumped = false;
    const auto outOfWrapBounds = [&](float nx) {
        // The bounds lie a full page beyond either end: 300 and -900 for 3 pages of width 300 at
        // origin 0.
        return wrapAround && pageCount >= 2 && (nx > o + w || nx < o - pageCount * w);
    };
    // Past the wrap bounds the strip moves to the end page's twin at the other end;
    // WrapJump leaves x and page as they are when the page is not an end page.
    const auto jumpAcrossWrap = [&](float nx) {
        WrapJump(page, nx, page);
        SetPagesX(nx);
        jumped = true;
    };

    if (flingVelocity != 0.0f) {
        float nx = x + flingVelocity * dt;
        if (outOfWrapBounds(nx)) {
            flingVelocity = 0.0f;
            jumpAcrossWrap(nx);
        } else {
            if (flingVelocity > 0.0f) {
                flingVelocity -= kFlingDeceleration * dt;
                // Below one page width per second the fling stops and the snap, which moves at
                // just that speed, carries on from the next update.
                if (flingVelocity < w) flingVelocity = 0.0f;
                // Moving right, the fling stops once the centre of the page in view has passed the
                // middle. The start page is exempt, as its centre is already past it and the fling
                // could not leave; page 1 is not, having no page before it. The other direction
                // mirrors this with the last page.
                if ((page == 1 || page != startPage) && s + nx > middle) {
                    flingVelocity = 0.0f;
                    OnPageScrollEnded();
                }
            } else {
                flingVelocity += kFlingDeceleration * dt;
                if (flingVelocity > -w) flingVelocity = 0.0f;
                if ((page == pageCount || page != startPage) && s + nx < middle) {
                    flingVelocity = 0.0f;
                    OnPageScrollEnded();
                }
            }
            SetPagesX(nx);
            if (CentreCrossedMiddle(x, nx, s)) OnPageScrollEnded();
        }
    } else {
        bool aligned = false;
        // Aligned within a thousandth of a point: the snap's last step lands on the middle
        // up to float rounding, which must not set it moving again.
        for (int i = 1; i <= pageCount && !aligned; ++i)
            aligned = std::fabs(x + (i - 0.5f) * w - middle) <= kAlignTolerance;
        if (!aligned) {
            const bool movingLeft = x + s > middle;
            float nx = movingLeft ? x - w * dt : x + w * dt;
            if (outOfWrapBounds(nx)) {
                jumpAcrossWrap(nx);
            } else {
                // A step that would overshoot lands on the middle instead, or the strip would
                // swing around it. With middle 150 and offset 450, x -297 and a step of 6 would
                // give centre 147, so x becomes -300.
                if ((movingLeft && s + nx < middle) || (!movingLeft && s + nx > middle)) {
                    OnPageScrollEnded();
                    nx = middle - s;
                }
                SetPagesX(nx);
            }
        }
    }

    // Unless a jump replaced it, page was found from the position before this frame's step, so a
    // change is noticed one update later.
    if (page == currentPage) return;
    if (jumped || !wrapAround) {
        currentPage = page;
        // With wrap-around on, a change between the last and first page is placed like a jump, at
        // the same spots WrapJump uses, and reported as one.
        OnPageChanged(jumped);
    } else if (currentPage == pageCount && page == 1) {
        SetPagesX(o + w / 3.0f);
        currentPage = 1;
        OnPageChanged(true);
    } else if (currentPage == 1 && page == pageCount) {
        SetPagesX(o - ((pageCount - 1) * w + w / 3.0f));
        currentPage = pageCount;
        OnPageChanged(true);
    } else {
        currentPage = page;
        OnPageChanged(false);
    }
}
