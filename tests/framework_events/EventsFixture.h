#pragma once

#include "framework/GameScene.h"
#include "framework/MenuScene.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace evtest {

using fwtest::RecordingCommonLayer;
using fwtest::RecordingGameLayer;

// The three scenes as the game builds them, each with one recording layer: "menu" in the
// menu scene, "play" in the game scene, "load" in the loading scene.
class EventsTest : public fwtest::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        loading_ = CommonScene::create();
        menu_ = MenuScene::create();
        game_ = GameScene::create();
        for (CommonScene* s : Scenes()) s->retain();
        load_ = RecordingCommonLayer::make("load", &log_);
        loading_->addChild(load_, 0);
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
        FrameworkTest::TearDown();
        for (CommonScene* s : Scenes()) s->release();
    }

    std::vector<CommonScene*> Scenes() const {
        return {loading_, static_cast<CommonScene*>(menu_), static_cast<CommonScene*>(game_)};
    }
    // Runs the scene of `id` and lets the switch happen; the log starts empty.
    void RunScene(int id) {
        manager_->RunSceneWithId(id, -1);
        Step();
        log_.clear();
        eng::AudioEngine::getInstance()->clearCallLog();
    }

    CommonScene* loading_ = nullptr;
    MenuScene* menu_ = nullptr;
    GameScene* game_ = nullptr;
    RecordingCommonLayer* load_ = nullptr;
    RecordingCommonLayer* mainMenu_ = nullptr;
    RecordingGameLayer* play_ = nullptr;
};

}  // namespace evtest
