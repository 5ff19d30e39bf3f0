#pragma once

#include "tests/framework/ThreeScenesFixture.h"

namespace evtest {

using fwtest::RecordingCommonLayer;
using fwtest::RecordingGameLayer;

// The three scenes, each with one recording layer: "menu" in the menu scene, "play" in the
// game scene, "load" in the loading scene.
class EventsTest : public fwtest::ThreeScenesTest {
  protected:
    void SetUp() override {
        ThreeScenesTest::SetUp();
        load_ = RecordingCommonLayer::make("load", &log_);
        loading_->addChild(load_, 0);
    }

    // Runs the scene of `id` and lets the switch happen; the log starts empty.
    void RunScene(int id) {
        manager_->RunSceneWithId(id, -1);
        Step();
        log_.clear();
        eng::AudioEngine::getInstance()->clearCallLog();
    }

    RecordingCommonLayer* load_ = nullptr;
};

}  // namespace evtest
