#pragma once

#include <stdlib.h>

#include <string>

#include "framework/CommonScene.h"
#include "game/objects/Bullet.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/ParticleEffect.h"
#include "game/objects/Player.h"
#include "game/objects/PowerUp.h"
#include "game/play/PlayLayer.h"
#include "tests/launch/LaunchTestSupport.h"

namespace playtest {

using launchtest::kFrame;

template <class T>
int Count(const List<T>& list) {
    int n = 0;
    for (auto* node = list.head; node; node = node->next) ++n;
    return n;
}

// The game launched on the real platform layer (headless GL view, generated assets, frame
// 768 x 1024), run to the menu, then switched to the game scene; the random generator seeded.
class PlayTest : public launchtest::LaunchTest {
  protected:
    // The design window 768 x 1024 on a frame of a quarter of its pixels: the same vertical
    // speed factor (0.889) as 768 x 1024, a quarter of the software rendering.
    void SetUp() override {
        Prepare(false);
        LaunchToMenu(eng::Size(384.0f, 512.0f), false);
    }

    // The launch on `frame` (a window of SDL's with `window`) up to the menu scene, with the
    // play layer made; then the game's draws start from a seed of their own.
    void LaunchToMenu(const eng::Size& frame, bool window) {
        StartOnFrame("play test", frame, window);
        if (HasFatalFailure() || IsSkipped()) return;
        Step(3);
        ASSERT_EQ(eng::Director::getInstance().getRunningScene(),
                  static_cast<eng::Scene*>(manager_->menuScene));
        play_ = manager_->GetPlayLayer();
        ASSERT_NE(play_, nullptr);
        srand48(7);
    }

    // Switches to the game scene and runs one frame so that it shows.
    void EnterGameScene() {
        manager_->RunSceneWithId(2, -1);
        Step();
        ASSERT_EQ(eng::Director::getInstance().getRunningScene(),
                  static_cast<eng::Scene*>(manager_->gameScene));
        ASSERT_TRUE(play_->isVisible());
    }

    // Steps frames until `done` holds; the number of frames stepped, or -1 after `limit`.
    template <class Done>
    int StepUntil(Done done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
    }

    // Effects started whose file name contains `name` since the call log was last cleared.
    static int Sounds(const std::string& name) {
        int n = 0;
        for (const auto& c : eng::AudioEngine::getInstance()->getCallLog())
            if (c.name == "playEffect" && c.path.find(name) != std::string::npos) ++n;
        return n;
    }

    // A new game (move tutorial already seen), the story skipped, stepped into play state 3.
    void StartPlaying() {
        EnterGameScene();
        if (HasFatalFailure()) return;
        manager_->setMoveTutorialShowCount(2);
        play_->NewGame();
        play_->storySkipRequested = true;
        ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStatePlaying; }, 2000), 0);
    }

    PlayLayer* play_ = nullptr;
};

}  // namespace playtest
