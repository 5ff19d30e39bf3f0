#pragma once

#include <vector>

#include "framework/GameScene.h"
#include "framework/MenuScene.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace fwtest {

// The three scenes as the game builds them, retained for the test and known to the manager:
// the loading scene, the menu scene with its base menu "menu" (tag 0, the default, hidden
// until shown) and the game scene with its play layer "play" (tag 0). Both layers write
// into log_.
class ThreeScenesTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        loading_ = CommonScene::create();
        menu_ = MenuScene::create();
        game_ = GameScene::create();
        for (CommonScene* s : Scenes()) s->retain();
        mainMenu_ = RecordingCommonLayer::make("menu", &log_);
        mainMenu_->setVisible(false);
        mainMenu_->setTag(0);
        menu_->addChild(mainMenu_, 0);
        menu_->defaultLayerTag = 0;
        play_ = RecordingGameLayer::make("play", &log_);
        game_->AddGameLayer(play_, 0, 0);
        manager_->loadingScene = loading_;
        manager_->menuScene = menu_;
        manager_->gameScene = game_;
    }
    void TearDown() override {
        FrameworkTest::TearDown();  // ends the running scene first
        for (CommonScene* s : Scenes()) s->release();
    }

    std::vector<CommonScene*> Scenes() const {
        return {loading_, static_cast<CommonScene*>(menu_), static_cast<CommonScene*>(game_)};
    }

    CommonScene* loading_ = nullptr;
    MenuScene* menu_ = nullptr;
    GameScene* game_ = nullptr;
    RecordingCommonLayer* mainMenu_ = nullptr;
    RecordingGameLayer* play_ = nullptr;
};

}  // namespace fwtest
