#pragma once

#include <cmath>
#include <string>

#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "platform/audio/AudioEngine.h"
#include "tests/play/PlayTestSupport.h"

namespace enemytest {

using playtest::Count;
using playtest::kFrame;

// The vertical speed factor of the test frame (384 x 512 pixels), from its definition:
// (320 / frame width) x (frame height / 480).
constexpr float kF = (320.0f / 384.0f) * (512.0f / 480.0f);

// Kinds the tests use by number.
constexpr int kEnemy4 = 9;    // fires two 5/3 bullets; strafe speed 131.184
constexpr int kEnemy3b = 16;  // fires one aimed 6/3 missile

// The running game's scene with the play layer showing and no game started, so that only what
// a test makes moves, fires or draws; the game clock is the test's own (see Tick).
class EnemyTest : public playtest::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        EnterGameScene();
        if (HasFatalFailure()) return;
        manager_->SetSoundsOn(true);
        // Well past 0: a boss's dive timer reads 0 as "not armed".
        play_->gameTime = 100.0f;
        play_->player->SetPosition(384.0f, 150.0f, true);
        eng::AudioEngine::getInstance()->clearCallLog();
    }

    Enemy* Spawn(int kind, int moveType, float x, float y) {
        Enemy* e = play_->CreateEnemy(kind, 0);
        if (!e) return nullptr;
        e->SetPosition(x, y, true);
        e->setMoveType(moveType);
        return e;
    }

    // One frame of the enemy's own step as the per-frame update runs it (the clock advanced as
    // the play layer does while playing, the frame time stored, Tick), without the rest of the
    // scene: no other object draws random numbers in between.
    bool Tick(Enemy* e) {
        play_->gameTime += kFrame;
        e->deltaTime = kFrame;
        return e->Tick(kFrame);
    }

    // One real frame of the whole scene on the test's game clock.
    void Frame() {
        play_->gameTime += kFrame;
        Step();
    }

    // Boss 4 with its beam effect and full beam length as its kind sets them up (supplied here
    // while the set-up does not make them).
    void EquipBoss4(Enemy* e) {
        if (!e->attachedFX) {
            e->attachedFX = play_->CreateFXObjectWrapper(44, 8);
            if (e->attachedFX) e->attachedFX->persistent = true;
        }
        if (e->laserMaxLength == 0.0f) e->laserMaxLength = 130.392f;
    }

    float Top() const { return play_->GetPlayAreaMaxY(); }
    float BottomLine() const { return manager_->GetContentDeltaBottomY() + 100.0f; }
    float Width() const { return eng::Director::getInstance().getWinSize().width; }

    // One-shot effects started since the call log was cleared whose file is `name` + extension.
    static int SoundCount(const std::string& name) {
        int n = 0;
        for (const auto& c : eng::AudioEngine::getInstance()->getCallLog()) {
            if (c.name != "playEffect") continue;
            const std::size_t slash = c.path.find_last_of('/');
            const std::string file = c.path.substr(slash == std::string::npos ? 0 : slash + 1);
            if (file.compare(0, name.size() + 1, name + ".") == 0) ++n;
        }
        return n;
    }
};

}  // namespace enemytest
