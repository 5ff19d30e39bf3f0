/*
 * Drives recording layers through the director and the event dispatcher, then checks what they
 * logged and stored. Tests put a hidden layer into a running scene, switch it on with OnShow, and
 * then step frames or inject touches, keys and mouse moves. Results are read from the shared log_,
 * where entries have the form name:hook, and from the layer's own fields. Flags such as wantKeys
 * have to be set before OnShow, which registers the listeners. Some tests call update or the input
 * handlers directly, so that times and coordinates are exact.
 */
#include <gtest/gtest.h>

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace fwtest {
namespace {

class LayerTest : public FrameworkTest {
  protected:
    // A running scene holding one recording layer (hidden, as scenes create them).
    RecordingGameLayer* RunWithLayer(const std::string& name = "L") {
        scene_ = eng::Scene::create();
        auto* layer = RecordingGameLayer::make(name, &log_);
        layer->setVisible(false);
        scene_->addChild(layer);
        eng::Director::getInstance().runWithScene(scene_);
        // The director takes up the new scene on the next frame, so without this step a test would
        // start with no scene running.
        Step();
        return layer;
    }
    static eng::EventDispatcher* Dispatcher() {
        return eng::Director::getInstance().getEventDispatcher();
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log_.begin(), log_.end(), entry));
    }

    eng::Scene* scene_ = nullptr;
};

TEST_F(LayerTest, ShowRegistersAndUpdatesHideStopsBoth) {
    RecordingGameLayer* layer = RunWithLayer();
    layer->wantKeys = true;
    Step(3);
    EXPECT_EQ(layer->updates, 0);  // hidden layers neither update nor listen
    Dispatcher()->dispatchTouchBegan(0, {10, 10});
    Dispatcher()->dispatchTouchEnded(0, {10, 10});
    EXPECT_EQ(Count("L:onTouchBegan"), 0);

    layer->OnShow();
    EXPECT_TRUE(layer->isVisible());
    Step(3);
    // Frames stepped while the layer was hidden contribute nothing, so three more give exactly 3
    // updates and 3 * kFrame of elapsed time.
    EXPECT_EQ(layer->updates, 3);
    EXPECT_FLOAT_EQ(layer->elapsedTime, 3 * kFrame);
    Dispatcher()->dispatchTouchBegan(0, {10, 10});
    Dispatcher()->dispatchTouchEnded(0, {10, 10});
    Dispatcher()->dispatchKeyPressed(eng::KeyCode::KEY_BACK);
    EXPECT_EQ(Count("L:onTouchBegan"), 1);
    EXPECT_EQ(Count("L:onTouchEnded"), 1);
    EXPECT_EQ(Count("L:onKeyPressed(6)"), 1);

    layer->OnHide();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->touchListener, nullptr);
    EXPECT_EQ(layer->keyboardListener, nullptr);
    Step(2);
    EXPECT_EQ(layer->updates, 3);
    Dispatcher()->dispatchTouchBegan(0, {10, 10});
    Dispatcher()->dispatchTouchEnded(0, {10, 10});
    Dispatcher()->dispatchKeyPressed(eng::KeyCode::KEY_BACK);
    // Still 1 from the visible phase: the log is not cleared in between, so an event that reached
    // the hidden layer would make it 2.
    EXPECT_EQ(Count("L:onTouchBegan"), 1);
    EXPECT_EQ(Count("L:onKeyPressed(6)"), 1);
    EXPECT_EQ(Dispatcher()->getListenerCount(), 0u);
}

TEST_F(LayerTest, ShowingTwiceKeepsOneListenerOfEachKind) {
    RecordingGameLayer* layer = RunWithLayer();
    layer->wantKeys = true;
    layer->wantMouse = true;
    layer->OnShow();
    layer->OnShow();  // no OnHide between: the second registration replaces the first
    // Touch, keyboard and mouse make 3; touch needs no flag here because it is on by default.
    // Keeping both registrations would give 6.
    EXPECT_EQ(Dispatcher()->getListenerCount(), 3u);
    Dispatcher()->dispatchTouchBegan(0, {1, 1});
    Dispatcher()->dispatchTouchEnded(0, {1, 1});
    Dispatcher()->dispatchKeyPressed(eng::KeyCode::KEY_BACK);
    EXPECT_EQ(Count("L:onTouchBegan"), 1);
    EXPECT_EQ(Count("L:onKeyPressed(6)"), 1);
    layer->OnHide();
    EXPECT_EQ(Dispatcher()->getListenerCount(), 0u);
    layer->unregisterAllEventListeners();  // nothing held: nothing happens
}

TEST_F(LayerTest, SwallowedTouchesDoNotReachLayersBehind) {
    scene_ = eng::Scene::create();
    auto* back = RecordingGameLayer::make("back", &log_);
    auto* front = RecordingGameLayer::make("front", &log_);
    // The z order decides who is asked first: front at 1 gets the touch before back at 0, although
    // back was shown earlier.
    scene_->addChild(back, 0);
    scene_->addChild(front, 1);
    eng::Director::getInstance().runWithScene(scene_);
    Step();
    back->OnShow();
    front->OnShow();
    Dispatcher()->dispatchTouchBegan(0, {5, 5});
    Dispatcher()->dispatchTouchEnded(0, {5, 5});
    EXPECT_EQ(log_, (std::vector<std::string>{"back:OnShow", "front:OnShow", "front:onTouchBegan",
                                              "front:onTouchEnded"}));
    // A layer that does not claim the touch lets it through.
    log_.clear();
    front->claimTouches = false;
    Dispatcher()->dispatchTouchBegan(1, {5, 5});
    Dispatcher()->dispatchTouchEnded(1, {5, 5});
    // front is still asked first, but having refused the began event it gets no ended event; back
    // claims the touch and receives both.
    EXPECT_EQ(log_, (std::vector<std::string>{"front:onTouchBegan", "back:onTouchBegan",
                                              "back:onTouchEnded"}));
}

TEST_F(LayerTest, FrameTimeIsClampedToAFiftiethOfASecondAndAFraction) {
    RecordingGameLayer* layer = RunWithLayer();
    // The layer is hidden, so stepping frames adds no updates of its own. 0.2 s is cut to 0.05 for
    // both fields, which keeps a long stall from advancing the layer by a big jump; 0.016 is below
    // the limit and passes unchanged, giving 0.05 + 0.016 = 0.066.
    layer->update(0.2f);
    EXPECT_FLOAT_EQ(layer->frameTime, 0.05f);
    EXPECT_FLOAT_EQ(layer->elapsedTime, 0.05f);
    layer->update(0.016f);
    EXPECT_FLOAT_EQ(layer->frameTime, 0.016f);
    EXPECT_FLOAT_EQ(layer->elapsedTime, 0.066f);
}

TEST_F(LayerTest, CrosshairIsDrawnAtWholePointsAndBlinks) {
    RecordingGameLayer* layer = RunWithLayer();
    layer->crosshairSprite = eng::Sprite::create();
    layer->addChild(layer->crosshairSprite);
    // The fraction is cut toward zero: 10.7 becomes 10 and -3.9 becomes -3, where rounding down
    // would give -4.
    layer->crosshairPosition = eng::Vec2(10.7f, -3.9f);
    layer->update(kFrame);
    EXPECT_FLOAT_EQ(layer->crosshairSprite->getPositionX(), 10.0f);
    EXPECT_FLOAT_EQ(layer->crosshairSprite->getPositionY(), -3.0f);

    layer->crosshairBlink = true;
    layer->update(0.05f);  // 1.0 - 0.05 = 0.95 -> 242
    EXPECT_EQ(layer->crosshairSprite->getOpacity(), 242);
    EXPECT_FLOAT_EQ(layer->crosshairBlinkDirection, -1.0f);
    // Down to the minimum 0.8 (204): the direction turns.
    for (int i = 0; i < 3; ++i) layer->update(0.05f);
    // Three more steps give 0.90, 0.85 and 0.80, and 0.80 x 255 = 204. The direction flips in the
    // update that reaches the limit, so four steps climb back to 1.00, or 255, and flip it again.
    EXPECT_EQ(layer->crosshairSprite->getOpacity(), 204);
    EXPECT_FLOAT_EQ(layer->crosshairBlinkDirection, 1.0f);
    for (int i = 0; i < 4; ++i) layer->update(0.05f);
    EXPECT_EQ(layer->crosshairSprite->getOpacity(), 255);
    EXPECT_FLOAT_EQ(layer->crosshairBlinkDirection, -1.0f);

    // A slow blink still rises from the minimum (speed x dt x 255 below one step).
    layer->crosshairBlinkSpeed = 0.1f;
    // If the level were taken back from the whole-number opacity, each small gain would be cut off
    // and it would stay at 204. Passing 207 within 60 updates needs the fraction to survive
    // between frames.
    layer->crosshairSprite->setOpacity(204);
    layer->crosshairBlinkDirection = 1.0f;
    for (int i = 0; i < 60; ++i) layer->update(kFrame);
    EXPECT_GT(layer->crosshairSprite->getOpacity(), 204 + 3);
}

TEST_F(LayerTest, CrosshairFollowsOnlyItsTouchAndTheMouse) {
    RecordingGameLayer* layer = RunWithLayer();
    eng::Touch mine, other;
    mine.setTouchInfo(0, {100, 200});
    other.setTouchInfo(1, {300, 400});
    // No sprite: touches leave the position alone, the mouse still moves it.
    layer->crosshairTouch = &mine;
    layer->onTouchMoved(&mine, nullptr);
    EXPECT_FLOAT_EQ(layer->crosshairPosition.x, 0.0f);
    eng::EventMouse move(eng::EventMouse::MouseEventType::MOUSE_MOVE);
    move.setCursorPosition(100, 1000);  // frame pixels, y up: 24 below the top
    layer->onMouseMove(&move);
    EXPECT_FLOAT_EQ(layer->crosshairPosition.x, 100.0f);
    EXPECT_FLOAT_EQ(layer->crosshairPosition.y, 1000.0f);

    layer->crosshairSprite = eng::Sprite::create();
    layer->addChild(layer->crosshairSprite);
    layer->onTouchMoved(&other, nullptr);
    EXPECT_FLOAT_EQ(layer->crosshairPosition.x, 100.0f);
    // mine has the same x as the position the mouse left, so it is y going from 1000 to 200 that
    // shows the move.
    layer->onTouchMoved(&mine, nullptr);
    EXPECT_FLOAT_EQ(layer->crosshairPosition.x, 100.0f);
    EXPECT_FLOAT_EQ(layer->crosshairPosition.y, 200.0f);
    layer->OnShow();  // forgets the touch, keeps the sprite
    EXPECT_EQ(layer->crosshairTouch, nullptr);
    EXPECT_NE(layer->crosshairSprite, nullptr);
}

// The mouse steps by hand: y' = viewport height - y; outside the viewport is ignored;
// x'' = (x - vx) / scaleX, y'' = (y' - vy) / scaleY; then y-down design points to GL,
// design height - y''.
TEST_F(LayerTest, MouseMapsToTheCrosshairThroughTheViewport) {
    struct Case {
        const char* what;
        float frameW, frameH;
        eng::ResolutionPolicy policy;
        float x, y;    // the mouse event, frame pixels, y up
        bool moves;    // inside the viewport
        float gx, gy;  // the crosshair, design points
    };
    const eng::ResolutionPolicy fixedWidth = eng::ResolutionPolicy::FIXED_WIDTH;
    const eng::ResolutionPolicy showAll = eng::ResolutionPolicy::SHOW_ALL;
    // In the corner row y' = 1024 - 0 equals the viewport height, which still counts as inside and
    // gives GL 1024 - 1024 = 0. For SHOW_ALL the scale is the smaller of 1536 / 768 = 2 and 1024 /
    // 1024 = 1, which leaves bars of (1536 - 768) / 2 = 384 pixels.
    const Case cases[] = {
        // Frame = design: y' = 1024 - 1000 = 24, y'' = 24, GL 1024 - 24.
        {"one pixel per point", 768, 1024, fixedWidth, 100, 1000, true, 100, 1000},
        {"bottom-left corner", 768, 1024, fixedWidth, 0, 0, true, 0, 0},
        {"right of the frame", 768, 1024, fixedWidth, 2000, 1000, false, 0, 0},
        // Twice the design: y' = 2048 - 2000 = 48, x'' = 300 / 2, y'' = 48 / 2 = 24.
        {"two pixels per point", 1536, 2048, fixedWidth, 300, 2000, true, 150, 1000},
        {"above the frame", 1536, 2048, fixedWidth, 300, -10, false, 0, 0},
        // Bars left and right: viewport x 384..1152 at one pixel per point.
        // x'' = (484 - 384) / 1, y' = 1024 - 1000 = 24, GL 1024 - 24.
        {"inside the bars", 1536, 1024, showAll, 484, 1000, true, 100, 1000},
        {"on the left bar", 1536, 1024, showAll, 300, 1000, false, 0, 0},
    };
    eng::Director& director = eng::Director::getInstance();
    RecordingGameLayer* layer = RunWithLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The viewport depends on the frame size and on the policy, so both are set again for each
        // row before the mouse event is handled.
        director.setFrameSize(eng::Size(c.frameW, c.frameH));
        director.setDesignResolutionSize(768, 1024, c.policy);
        // Points inside the viewport have design coordinates of 0 or more, so (-1, -1) tells an
        // ignored event from a move to 0, 0. It also wipes the result of the previous row.
        layer->crosshairPosition = eng::Vec2(-1, -1);
        eng::EventMouse move(eng::EventMouse::MouseEventType::MOUSE_MOVE);
        move.setCursorPosition(c.x, c.y);
        layer->onMouseMove(&move);
        if (c.moves) {
            EXPECT_FLOAT_EQ(layer->crosshairPosition.x, c.gx);
            EXPECT_FLOAT_EQ(layer->crosshairPosition.y, c.gy);
        } else {
            EXPECT_EQ(layer->crosshairPosition, eng::Vec2(-1, -1));
        }
    }
}

TEST_F(LayerTest, InjectedMouseMovesReachTheCrosshairThroughTheListener) {
    RecordingGameLayer* layer = RunWithLayer();
    layer->wantMouse = true;
    layer->OnShow();
    // Frame pixels, y up from the bottom: 100 above the bottom is 924 below the top.
    Dispatcher()->dispatchMouseMove(300, 100);
    EXPECT_FLOAT_EQ(layer->crosshairPosition.x, 300.0f);
    EXPECT_FLOAT_EQ(layer->crosshairPosition.y, 100.0f);
    layer->OnHide();
    Dispatcher()->dispatchMouseMove(10, 10);
    EXPECT_FLOAT_EQ(layer->crosshairPosition.x, 300.0f);
}

TEST_F(LayerTest, CrossPromotionFlags) {
    RecordingGameLayer* layer = RunWithLayer();
    layer->ShowEWGAd(31);  // no cross-promotion layer: only the flag
    EXPECT_TRUE(layer->crossPromotionShown);
    layer->OnCloseEWGAd();
    EXPECT_FALSE(layer->crossPromotionShown);
    EXPECT_TRUE(layer->crossPromotionClosed);
    // Raises the shown flag again so that OnShow has something to reset; a layer shown anew starts
    // with both flags down.
    layer->ShowEWGAd(31);
    layer->OnShow();
    EXPECT_FALSE(layer->crossPromotionShown);
    EXPECT_FALSE(layer->crossPromotionClosed);
}

TEST_F(LayerTest, HUDDeltaYNeedsBannersOnAndDisplayed) {
    RecordingGameLayer* layer = RunWithLayer();
    AdManager::Instance()->SetBannerAdDisplayed(true, 90);
    EXPECT_FLOAT_EQ(layer->GetHUDDeltaY(), 0.0f);  // banners off in the record
    AppConfig::Instance()->setEnableBannerAds(true);
    EXPECT_FLOAT_EQ(layer->GetHUDDeltaY(), 90.0f);
    // The height stays 90 and the setting stays on, so the displayed flag alone brings the offset
    // back to 0.
    AdManager::Instance()->SetBannerAdDisplayed(false, 90);
    EXPECT_FLOAT_EQ(layer->GetHUDDeltaY(), 0.0f);
}

TEST_F(LayerTest, LocalizedSpriteNamesAndFonts) {
    RecordingGameLayer* layer = RunWithLayer();
    LocalizationManager* l = LocalizationManager::Instance();
    struct Case {
        eng::LanguageType lang;
        const char* name;
        const char* font;
    };
    using L = eng::LanguageType;
    // Sprites and fonts are tagged separately: FRENCH, ITALIAN, GERMAN, SPANISH and HUNGARIAN have
    // their own sprite names but share font.fnt, while CHINESE, RUSSIAN, KOREAN and JAPANESE have
    // both. ENGLISH and DUTCH use the plain names.
    const Case cases[] = {
        {L::ENGLISH, "title.png", "font.fnt"},      {L::CHINESE, "title_cn.png", "font_cn.fnt"},
        {L::FRENCH, "title_fr.png", "font.fnt"},    {L::ITALIAN, "title_it.png", "font.fnt"},
        {L::GERMAN, "title_de.png", "font.fnt"},    {L::SPANISH, "title_es.png", "font.fnt"},
        {L::DUTCH, "title.png", "font.fnt"},        {L::RUSSIAN, "title_ru.png", "font_ru.fnt"},
        {L::KOREAN, "title_kr.png", "font_kr.fnt"}, {L::JAPANESE, "title_jp.png", "font_jp.fnt"},
        {L::HUNGARIAN, "title_hu.png", "font.fnt"},
    };
    for (const Case& c : cases) {
        l->currentLanguage = c.lang;
        EXPECT_EQ(layer->GetLocalizedSpriteName("title", ".png", false), c.name);
        EXPECT_EQ(layer->GetFontNameForCurrentLanguage(), c.font);
    }
    l->currentLanguage = L::KOREAN;
    EXPECT_EQ(layer->GetFontNameForCurrentLanguageNoOutline(), "font_nooutline_kr.fnt");
    // The language comes from the argument: the current one is still KOREAN, yet the result
    // carries no _kr tag.
    EXPECT_EQ(layer->GetFontNameForLanguageNoOutline(L::GERMAN), "font_nooutline.fnt");

    // With the check, the tagged name only when such a frame is cached.
    l->currentLanguage = L::GERMAN;
    EXPECT_EQ(layer->GetLocalizedSpriteName("title", ".png", true), "title.png");
    eng::SpriteFrame* frame = eng::SpriteFrame::create("unused.png", eng::Rect(0, 0, 4, 4));
    ASSERT_NE(frame, nullptr);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "title_de.png");
    EXPECT_EQ(layer->GetLocalizedSpriteName("title", ".png", true), "title_de.png");
    // The cache is a shared instance, so the frame is taken out again to keep it from changing
    // later lookups of the same name.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("title_de.png");

    // Long names are not cut.
    const std::string longName(300, 'n');
    EXPECT_EQ(layer->GetLocalizedSpriteName(longName, ".png", false), longName + "_de.png");
}

TEST_F(LayerTest, CrosshairCreationFailsCleanlyAndHalfSizes) {
    RecordingGameLayer* layer = RunWithLayer();
    layer->crosshairSprite = eng::Sprite::create();
    // The field holds a sprite beforehand, so the null afterwards shows that a failed creation
    // clears it instead of leaving the old pointer.
    EXPECT_FALSE(layer->CreateCrosshairSprite("no_such_image.png", layer, 3));
    EXPECT_EQ(layer->crosshairSprite, nullptr);
    EXPECT_FALSE(layer->CreateCrosshairSpriteWithFrameName("no_such_frame", layer, 3));
    layer->update(kFrame);  // no sprite: nothing to place

    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(40, 10));
    node->setScale(2.0f, 0.5f);
    // Half size is content size x scale / 2: 40 x 2 / 2 = 40 and 10 x 0.5 / 2 = 2.5.
    EXPECT_FLOAT_EQ(CommonLayer::GetSpriteHalfWidth(node), 40.0f);
    EXPECT_FLOAT_EQ(CommonLayer::GetSpriteHalfHeight(node), 2.5f);
    // A scale passed in replaces the node's own on both axes: 40 x 3 / 2 = 60 and 10 x 3 / 2 = 15.
    // Multiplying the two scales would give 120 and 7.5.
    EXPECT_FLOAT_EQ(CommonLayer::GetSpriteHalfWidth(node, 3.0f), 60.0f);
    EXPECT_FLOAT_EQ(CommonLayer::GetSpriteHalfHeight(node, 3.0f), 15.0f);
}

}  // namespace
}  // namespace fwtest
