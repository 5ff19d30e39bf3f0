// The cross-promotion layer switched on, on a headless view with the generated pictures and
// a JVM whose utilities double tells the store (Google Play unless a test says otherwise):
// the candidates by store, the shuffled order kept in the key-value store (drawn with the
// seeded generator, taken back only when it is sound), one game per showing, the layout
// against the scaled picture, and the touches: locked for a second, the picture opening
// that game's store page, the close button closing, everything swallowed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/AppStoreLinks.h"
#include "platform/app/Application.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/GLView.h"
#include "platform/gl/TextureCache.h"
#include "platform/input/EventDispatcher.h"
#include "platform/jni/JniHelper.h"
#include "platform/sprites/Sprite.h"
#include "platform/storage/UserDefault.h"
#include "platform/thread/MainThreadQueue.h"
#include "services/EWGAdGames.h"
#include "services/EWGAdLayer.h"
#include "tests/framework/ThreeScenesFixture.h"
#include "tests/support/AssetDir.h"
#include "tests/support/JvmSupport.h"

namespace ewgtest {
namespace {

using Ids = std::vector<int>;

const auto* const g_jvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(SERVICES_JAVA_CLASSES));

// The games of the Google Play build: every candidate of that store but this game (13).
const Ids kGooglePlayGames = {5, 6, 7, 8, 9, 10, 11, 12, 15};

// The store page names of the maker's games, as their packages are named.
const std::map<int, std::string> kPackages = {
    {5, "glyphdrift"},        {6, "rocketyaks"}, {7, "goblinvsmarsh"},
    {8, "cometlancerfrenzy"}, {9, "ghoulacre"},  {10, "tossthedisc"},
    {11, "wildtinyhopper"},   {12, "roninmesa"}, {15, "otisinfudgevale"},
};

eng::UserDefault* Store() { return eng::UserDefault::getInstance(); }

Ids StoredOrder() {
    Ids ids;
    const int count = Store()->getIntegerForKey("EWGAdCount", 0);
    for (int i = 0; i < count; ++i)
        ids.push_back(Store()->getIntegerForKey("EWGAdListItem" + std::to_string(i), -100));
    return ids;
}

void WriteOrder(int count, const Ids& items, int next) {
    Store()->setIntegerForKey("EWGAdCount", count);
    Store()->setIntegerForKey("EWGAdNext", next);
    for (std::size_t i = 0; i < items.size(); ++i)
        Store()->setIntegerForKey("EWGAdListItem" + std::to_string(i), items[i]);
}

Ids Sorted(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

class EWGAdTest : public fwtest::ThreeScenesTest {
  protected:
    void SetUp() override {
        ThreeScenesTest::SetUp();
        const std::string assets = testsupport::GeneratedAssetDir("graphics/ad_close.png");
        if (assets.empty()) GTEST_SKIP() << "generated assets not found";
        view_ = eng::GLView::createHeadless(eng::Size(768.0f, 1024.0f));
        ASSERT_NE(view_, nullptr);
        view_->retain();
        view_->attachToDirector();
        eng::Director::getInstance().setDesignResolutionSize(768.0f, 1024.0f,
                                                             eng::ResolutionPolicy::FIXED_WIDTH);
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setDefaultResourceRootPath(assets);
        files->addSearchPath("graphics");
        eng::MainThreadQueue::instance().bindToCurrentThread();
        eng::JniHelper::callStaticVoidMethod("eng/test/Recorder", "clearAnswers", "()V");
        AppConfig::Instance()->setEnableEWGAds(true);
        AppConfig::Instance()->setGameID(2);
        links_ = dir_ / "links";
        const std::string opener =
            dir_.write("fake-opener", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + links_ + "\"\n");
        ::chmod(opener.c_str(), 0755);
        eng::Application::setUrlOpener(opener);
        AppStoreLinks::SetOpener(nullptr);
    }
    void TearDown() override {
        eng::JniHelper::callStaticVoidMethod("eng/test/Recorder", "clearAnswers", "()V");
        eng::Application::waitForUrlOpeners();
        eng::Application::setUrlOpener("");
        ThreeScenesTest::TearDown();
        if (view_) {
            eng::Director::getInstance().setOpenGLView(nullptr);
            view_->end();
            view_->release();
        }
        eng::FileUtils::getInstance()->purge();
    }

    // The manager's layer, made as the launch makes it, with the menu scene running.
    EWGAdLayer* Layer() {
        manager_->PreInit();
        EXPECT_NE(manager_->crossPromotionLayer, nullptr);
        manager_->RunSceneWithId(1, -1);
        Step();
        log_.clear();
        return manager_->crossPromotionLayer;
    }
    // A showing through the game manager; returns the game shown.
    int Show() {
        manager_->ShowEWGAd(31);
        return manager_->crossPromotionLayer->currentGameId;
    }
    static void Tap(const eng::Vec2& point) {
        eng::EventDispatcher* events = eng::Director::getInstance().getEventDispatcher();
        events->dispatchTouchBegan(0, point);
        events->dispatchTouchEnded(0, point);
    }
    // The links opened since the last call, one a line.
    std::string Opened() {
        eng::Application::waitForUrlOpeners();
        std::string text = testsupport::readFile(links_);
        std::remove(links_.c_str());
        return text;
    }

    eng::GLView* view_ = nullptr;
    std::string links_;
};

TEST(EWGAdGamesTest, CandidatesByStoreLeaveOutThisGame) {
    const struct {
        int store, ownId;
        Ids games;
    } cases[] = {
        {1, 2, kGooglePlayGames},
        {1, -1, kGooglePlayGames},  // 13 is this game whatever the configured id
        {2, 2, {5, 6, 7, 8, 9, 10, 11, 12, 15}},
        {3, 2, {5, 6, 8, 9, 10, 11, 12, 15}},
        {4, 2, {7, 10, 11, 15}},
        {4, 11, {7, 10, 15}},
        {1, 15, {5, 6, 7, 8, 9, 10, 11, 12}},
        {0, 2, {}},
        {5, 2, {}},
        {-1, 2, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EWGAdGames::CandidatesFor(c.store, c.ownId), c.games)
            << "store " << c.store << " own " << c.ownId;
    EXPECT_STREQ(EWGAdGames::PictureFor(4), "ad_realmofruin.pvr");
    EXPECT_STREQ(EWGAdGames::PictureFor(13), "ad_nebulalynxunbound.pvr");
    EXPECT_STREQ(EWGAdGames::PictureFor(15), "ad_otisinfudgevale.pvr");
    EXPECT_EQ(EWGAdGames::PictureFor(3), nullptr);
    EXPECT_EQ(EWGAdGames::PictureFor(16), nullptr);
}

// Every game any store advertises has its picture among the generated assets, and a store
// page in that store.
TEST_F(EWGAdTest, EveryCandidateHasItsPictureAndItsPage) {
    for (int store = 1; store <= 4; ++store) {
        for (int id : EWGAdGames::CandidatesFor(store, 2)) {
            const char* picture = EWGAdGames::PictureFor(id);
            ASSERT_NE(picture, nullptr) << id;
            EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(picture)) << picture;
            EXPECT_FALSE(AppStoreLinks::EntryFor(store, id, false).empty())
                << "store " << store << " game " << id;
        }
    }
}

// The first creation draws the order with lrand48 (one draw per game, modulo the games left,
// each taken out of the pool), writes and flushes it; the showings then go through it once
// each and start over.
TEST_F(EWGAdTest, TheFirstOrderIsDrawnStoredAndShownThrough) {
    srand48(2024);
    Ids expected, pool = kGooglePlayGames;
    while (!pool.empty()) {
        const long at = lrand48() % static_cast<long>(pool.size());
        expected.push_back(pool[static_cast<std::size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    srand48(2024);
    EWGAdLayer* layer = Layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->candidateGameIds, kGooglePlayGames);
    EXPECT_EQ(layer->shuffledGameIds, expected);
    EXPECT_EQ(layer->currentGameId, -1);
    ASSERT_TRUE(Store()->reload());  // flushed: a restart reads the same order
    EXPECT_EQ(StoredOrder(), expected);
    EXPECT_EQ(Store()->getIntegerForKey("EWGAdNext", -1), 0);

    for (std::size_t round = 0; round <= expected.size(); ++round) {
        SCOPED_TRACE("showing " + std::to_string(round));
        const int id = Show();
        EXPECT_EQ(id, expected[round % expected.size()]);
        EXPECT_EQ(Store()->getIntegerForKey("EWGAdNext", -1),
                  static_cast<int>((round + 1) % expected.size()));
        eng::Texture2D* picture =
            eng::TextureCache::getInstance().getTextureForKey(EWGAdGames::PictureFor(id));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(layer->adPicture->getTexture(), picture);
        EXPECT_EQ(layer->adPicture->getContentSize(), eng::Size(512.0f, 640.0f));
        EXPECT_EQ(layer->getParent(), menu_);
        manager_->HideEWGAd();
    }
    // The position moves without a flush.
    ASSERT_TRUE(Store()->reload());
    EXPECT_EQ(Store()->getIntegerForKey("EWGAdNext", -1), 0);
}

// A stored order is taken back only when it is a permutation of this build's games with its
// next position inside it; anything else (another build's list, settings changed outside
// the game) is drawn anew and written.
TEST_F(EWGAdTest, AStoredOrderIsTakenOnlyWhenSound) {
    const Ids reversed = {15, 12, 11, 10, 9, 8, 7, 6, 5};
    const struct {
        const char* name;
        int count;
        Ids items;
        int next;
        bool kept;
    } cases[] = {
        {"sound", 9, reversed, 4, true},
        {"last position", 9, reversed, 8, true},
        {"a build that showed this game", 10, {5, 6, 7, 8, 9, 10, 11, 12, 13, 15}, 0, false},
        {"this game inside", 9, {13, 6, 7, 8, 9, 10, 11, 12, 15}, 0, false},
        {"a repeat", 9, {5, 5, 7, 8, 9, 10, 11, 12, 6}, 0, false},
        {"no items", 9, {}, 0, false},
        {"next past the end", 9, reversed, 9, false},
        {"negative next", 9, reversed, -1, false},
        {"empty", 0, {}, 0, false},
        {"too short", 8, {5, 6, 7, 8, 9, 10, 11, 12}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 12; ++i)
            Store()->deleteValueForKey("EWGAdListItem" + std::to_string(i));
        WriteOrder(c.count, c.items, c.next);
        EWGAdLayer* layer = EWGAdLayer::create();
        ASSERT_NE(layer, nullptr);
        if (c.kept) {
            EXPECT_EQ(layer->shuffledGameIds, c.items);
            EXPECT_EQ(layer->nextIndex, c.next);
            EXPECT_EQ(Store()->getIntegerForKey("EWGAdNext", -1), c.next);
        } else {
            EXPECT_EQ(Sorted(layer->shuffledGameIds), kGooglePlayGames);
            EXPECT_EQ(layer->nextIndex, 0);
            EXPECT_EQ(Store()->getIntegerForKey("EWGAdCount", -1), 9);
            EXPECT_EQ(Store()->getIntegerForKey("EWGAdNext", -1), 0);
            EXPECT_EQ(StoredOrder(), layer->shuffledGameIds);
        }
        Step();  // the layer goes with the frame's autorelease pool
    }
    // The sound order shows from its stored position on.
    WriteOrder(9, reversed, 7);
    EWGAdLayer* layer = Layer();
    EXPECT_EQ(Show(), 6);
    manager_->HideEWGAd();
    EXPECT_EQ(Show(), 5);
    manager_->HideEWGAd();
    EXPECT_EQ(Show(), 15);
    EXPECT_EQ(layer->nextIndex, 1);
}

TEST_F(EWGAdTest, AOneGameOrderShowsItAndNeverMoves) {
    EWGAdLayer* layer = Layer();
    layer->shuffledGameIds = {7};
    layer->nextIndex = 0;
    Store()->deleteValueForKey("EWGAdNext");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Show(), 7);
        manager_->HideEWGAd();
    }
    EXPECT_FALSE(Store()->hasKey("EWGAdNext"));
    EXPECT_EQ(layer->nextIndex, 0);

    // A position past a shortened order (or below it) starts the order over.
    for (int next : {2, 9, -1}) {
        SCOPED_TRACE(next);
        layer->shuffledGameIds = {6, 8};
        layer->nextIndex = next;
        EXPECT_EQ(Show(), 6);
        EXPECT_EQ(layer->nextIndex, 1);
        manager_->HideEWGAd();
    }
}

// A store without games to advertise (the package name cannot be read here) gets no layer,
// so showings do nothing and no close is heard. An order emptied from outside closes the
// layer again at once, as a close by the player would.
TEST_F(EWGAdTest, WithoutGamesNothingShows) {
    eng::JniHelper::callStaticVoidMethod("eng/test/Recorder", "setNullAnswer",
                                         "(Ljava/lang/String;)V", "Utilities.getAppPackageName");
    EXPECT_EQ(EWGAdLayer::create(), nullptr);
    manager_->PreInit();
    EXPECT_EQ(manager_->crossPromotionLayer, nullptr);
    EXPECT_FALSE(Store()->hasKey("EWGAdCount"));
    manager_->RunSceneWithId(1, -1);
    Step();
    log_.clear();
    mainMenu_->ShowEWGAd(31);
    EXPECT_EQ(log_, std::vector<std::string>{});
    EXPECT_FALSE(mainMenu_->crossPromotionClosed);

    eng::JniHelper::callStaticVoidMethod("eng/test/Recorder", "clearAnswers", "()V");
    EWGAdLayer* layer = Layer();
    ASSERT_NE(layer, nullptr);
    layer->shuffledGameIds.clear();
    mainMenu_->ShowEWGAd(31);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(layer->currentGameId, -1);
    EXPECT_EQ(log_, std::vector<std::string>{"menu:OnCloseEWGAd"});
    EXPECT_TRUE(mainMenu_->crossPromotionClosed);
    Step();
    EXPECT_EQ(Opened(), "");
}

// The picture at the centre (60 points up over a bottom banner, down under a top one), the
// close button on its scaled top-right corner, the play-now badge inside its bottom-right
// corner; the backdrop darkens the whole window.
TEST_F(EWGAdTest, TheButtonsSitAgainstTheScaledPicture) {
    const struct {
        bool banners, bottom;
        float y;
    } cases[] = {
        {false, false, 512.0f}, {false, true, 512.0f}, {true, true, 572.0f}, {true, false, 452.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.banners ? "banners " : "no banners ") +
                     (c.bottom ? "bottom" : "top"));
        AppConfig::Instance()->setEnableBannerAds(c.banners);
        AppConfig::Instance()->setAdBannerOnBottom(c.bottom);
        EWGAdLayer* layer = EWGAdLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->retain();
        layer->OnShow();
        // 512 x 640 pictures at 0.8 are 409.6 x 512; the close button is 64 x 64 and the
        // badge 200 x 64.
        EXPECT_EQ(layer->adPicture->getPosition(), eng::Vec2(384.0f, c.y));
        EXPECT_FLOAT_EQ(layer->adPicture->getScale(), 0.8f);
        EXPECT_NEAR(layer->closeButton->getPositionX(), 588.8f, 1e-3f);
        EXPECT_NEAR(layer->closeButton->getPositionY(), c.y + 256.0f, 1e-3f);
        EXPECT_NEAR(layer->playNowButton->getPositionX(), 588.8f - 6.4f - 100.0f, 1e-3f);
        EXPECT_NEAR(layer->playNowButton->getPositionY(), c.y - 256.0f + 6.4f + 32.0f, 1e-3f);
        EXPECT_EQ(layer->backdrop->getLocalZOrder(), 0);
        EXPECT_EQ(layer->adPicture->getLocalZOrder(), 1);
        EXPECT_EQ(layer->playNowButton->getLocalZOrder(), 2);
        EXPECT_EQ(layer->closeButton->getLocalZOrder(), 3);
        layer->OnHide();
        layer->release();
    }
    EWGAdLayer* layer = Layer();
    EXPECT_EQ(layer->getContentSize(), eng::Size(768.0f, 1024.0f));
    EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(layer->backdrop->getTextureRect().size, eng::Size(768.0f, 1024.0f));
    EXPECT_EQ(layer->backdrop->getPosition(), eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(layer->backdrop->getAnchorPoint(), eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(layer->backdrop->getOpacity(), 178);
    EXPECT_EQ(layer->backdrop->getColor(), eng::Color3B(0, 0, 0));
}

TEST_F(EWGAdTest, TouchesAreLockedThenOpenTheStoreOrClose) {
    EWGAdLayer* layer = Layer();
    mainMenu_->OnShow();  // a layer below that would take every touch
    log_.clear();
    const int id = Show();
    const eng::Vec2 close = layer->closeButton->getPosition();
    const eng::Vec2 playNow = layer->playNowButton->getPosition();
    const eng::Vec2 picture = layer->adPicture->getPosition();

    // Locked for its first second: swallowed, with no effect.
    Step(58);
    Tap(close);
    Tap(picture);
    EXPECT_EQ(layer->getParent(), menu_);
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(log_, std::vector<std::string>{});
    Step(3);

    // The badge lies on the picture: the store page of the game on show opens, and the
    // layer stays.
    Tap(playNow);
    EXPECT_EQ(Opened(), "market://details?id=com.emberwombatgames." + kPackages.at(id) + "\n");
    Tap(picture + eng::Vec2(-150.0f, 200.0f));
    EXPECT_EQ(Opened(), "market://details?id=com.emberwombatgames." + kPackages.at(id) + "\n");
    EXPECT_EQ(layer->getParent(), menu_);
    // Elsewhere: swallowed.
    Tap(eng::Vec2(40.0f, 40.0f));
    Tap(eng::Vec2(740.0f, 1000.0f));
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(layer->getParent(), menu_);
    EXPECT_EQ(log_, std::vector<std::string>{});

    // The part of the close button outside the picture closes the layer.
    Tap(close + eng::Vec2(20.0f, 20.0f));
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(log_, std::vector<std::string>{"menu:OnCloseEWGAd"});
    EXPECT_EQ(Opened(), "");
    // Gone: touches reach the layers below.
    log_.clear();
    Tap(close);
    EXPECT_EQ(log_, (std::vector<std::string>{"menu:onTouchBegan", "menu:onTouchEnded"}));

    // The part of the close button over the picture closes too; a layer that is shown
    // but invisible takes no touch.
    Show();
    Step(61);
    log_.clear();
    Tap(close + eng::Vec2(-20.0f, -20.0f));
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(Opened(), "");
    Show();
    layer->setVisible(false);
    log_.clear();
    Tap(picture);
    EXPECT_EQ(log_, (std::vector<std::string>{"menu:onTouchBegan", "menu:onTouchEnded"}));
    EXPECT_EQ(Opened(), "");
}

}  // namespace
}  // namespace ewgtest
