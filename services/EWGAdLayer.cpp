/*
 * Shows one advertised game at a time over a dark backdrop and turns touches into either a store
 * page or a request to hide. init builds the sprites and loads the order once; each OnShow then
 * takes the game at nextIndex, moves the index on and stores it, and places the buttons around the
 * new picture. The game chosen there stays in currentGameId, which onTouchBegan passes to the
 * store call. The game manager does the hiding and the opening of the store.
 */
#include "services/EWGAdLayer.h"

#include <cmath>

#include "framework/AppConfig.h"
#include "framework/GameManagerBase.h"
#include "platform/input/Touch.h"
#include "platform/math/Color.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "services/EWGAdGames.h"
#include "services/StoreKind.h"

bool EWGAdLayer::init() {
    if (!GameLayer::init()) return false;
    // A store without games to advertise gets no layer: the game manager then shows and
    // hides nothing, as when the cross-promotion is switched off.
    candidateGameIds =
        EWGAdGames::CandidatesFor(CurrentStoreKind(), AppConfig::Instance()->getGameID());
    if (candidateGameIds.empty()) return false;
    const eng::Size window = eng::Director::getInstance().getWinSize();
    setContentSize(window);
    setAnchorPoint(eng::Vec2(0.0f, 0.0f));

    backdrop = eng::Sprite::create("empty_texture.png");
    if (backdrop) {
        backdrop->setColor(eng::Color3B(0, 0, 0));
        backdrop->setPosition(0.0f, 0.0f);
        backdrop->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        backdrop->setOpacity(kBackdropOpacity);
        backdrop->setTextureRect(eng::Rect(0.0f, 0.0f, window.width, window.height));
        addChild(backdrop, 0);
    }

    adPicture = eng::Sprite::create();
    if (adPicture) {
        adPicture->setScale(kPictureScale);
        // The picture is centred, then moved away from a banner. For a window 800 high, y is 400
        // without a banner, 460 with one at the bottom and 340 with one at the top.
        float y = std::trunc(window.height) * 0.5f;
        AppConfig* config = AppConfig::Instance();
        if (config->getEnableBannerAds())
            y += config->getAdBannerOnBottom() ? kBannerOffset : -kBannerOffset;
        adPicture->setPosition(std::trunc(window.width) * 0.5f, y);
        addChild(adPicture, 1);
    }
    closeButton = eng::Sprite::create("ad_close.png");
    playNowButton = eng::Sprite::create("ewgad_playnow.png");
    if (playNowButton) addChild(playNowButton, 2);
    if (closeButton) addChild(closeButton, 3);

    currentGameId = -1;
    inputLockTime = 0.0f;
    const EWGAdGames::Order order = EWGAdGames::LoadOrder(candidateGameIds);
    shuffledGameIds = order.gameIds;
    nextIndex = order.next;
    return true;
}

void EWGAdLayer::update(float dt) {
    GameLayer::update(dt);
    // Runs on below zero while the layer is updated; only the sign matters, and OnShow sets the
    // full time again.
    inputLockTime -= dt;
}

void EWGAdLayer::OnShow() {
    GameLayer::OnShow();
    registerTouchEventListener();
    scheduleUpdate();
    inputLockTime = kInputLockTime;

    const int count = static_cast<int>(shuffledGameIds.size());
    if (count == 0) {
        // Nothing to show (only when the order was emptied from outside): closed as if the
        // player had closed it.
        GameManagerBase* manager = GameManagerBase::Instance();
        // Hiding goes through the manager only when this is the layer it holds; otherwise the
        // layer detaches itself and calls its own OnHide.
        if (manager && manager->crossPromotionLayer == this) {
            manager->HideEWGAd();
        } else {
            removeFromParentAndCleanup(false);
            OnHide();
        }
        return;
    }
    // A single game has no position to advance, so nothing is written to the store.
    if (count == 1) {
        currentGameId = shuffledGameIds[0];
    } else {
        // The order and its position are kept apart: a position the order no longer holds
        // starts it over.
        if (nextIndex < 0 || nextIndex >= count) nextIndex = 0;
        currentGameId = shuffledGameIds[static_cast<std::size_t>(nextIndex)];
        // With 4 games and nextIndex 3, the last game is shown and 0 is stored. The position is
        // stored at showing, not at closing, so a game counts as shown however the player leaves
        // it.
        nextIndex = (nextIndex + 1) % count;
        EWGAdGames::StoreNext(nextIndex);
    }
    if (const char* picture = EWGAdGames::PictureFor(currentGameId))
        if (adPicture) adPicture->setTexture(picture);
    // Must follow the texture change, because the button positions come from the size of the
    // picture now on show.
    PlaceButtons();
}

// Works in the layer's coordinates with the picture's scaled size; the buttons themselves count at
// their unscaled size. A 500 x 400 image at scale 0.8 covers 400 x 320; centred at (240, 400), it
// puts the close button at (440, 560). With a 40 x 40 close button and a 100 x 50 badge, the badge
// lands at (440 - 54, 240 + 4 + 25) = (386, 269).
void EWGAdLayer::PlaceButtons() {
    if (!adPicture) return;
    const eng::Size picture = adPicture->getContentSize() * adPicture->getScale();
    const eng::Vec2 centre = adPicture->getPosition();
    if (!closeButton) return;
    const eng::Size close = closeButton->getContentSize();
    closeButton->setPosition(centre.x + picture.width * 0.5f, centre.y + picture.height * 0.5f);
    if (!playNowButton) return;
    // Inside the picture's bottom-right corner, a tenth of the close button in from it.
    const eng::Size playNow = playNowButton->getContentSize();
    playNowButton->setPosition(
        closeButton->getPositionX() - (close.width * 0.1f + playNow.width * 0.5f),
        centre.y - picture.height * 0.5f + close.height * 0.1f + playNow.height * 0.5f);
}

void EWGAdLayer::OnHide() { GameLayer::OnHide(); }

bool EWGAdLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isVisible()) return false;
    // Returning true claims the touch, so during the lock it has no effect here and is still kept
    // from what lies below.
    if (inputLockTime > 0.0f || !touch) return true;
    GameManagerBase* manager = GameManagerBase::Instance();
    if (!manager) return true;
    const eng::Vec2 point = touch->getLocation();
    // The close button is centred on the picture's corner and overlaps it, so it has to be tested
    // first; the other way round, a touch on the overlap would open the store. The badge needs no
    // test of its own, as it is placed inside the picture.
    if (closeButton && manager->IsPointInSprite(point, closeButton, true, false)) {
        manager->HideEWGAd();
    } else if (adPicture && manager->IsPointInSprite(point, adPicture, true, false)) {
        manager->OpenAppStore(currentGameId, false);
    }
    return true;
}
