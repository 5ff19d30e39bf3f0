#pragma once

// Helpers of the wave-script tests: a level started as a loaded game starts it, without the
// roaming alien ship and bouncer (so that every enemy comes from the level's script), a log
// of the enemies each frame brings, the kill-all hook and a steering autopilot.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/play/LevelTestSupport.h"

namespace playtest {

// One enemy as it came from the script: its kind, move type, queued move type, the velocity
// it was given (vy unscaled to the screen; (0, 0) when the script gave none), where it
// appeared, the level time and its fire delay.
struct Spawn {
    int kind;
    int moveType;
    int queued;
    float vx, vy;
    float x, y;
    float t;
    float fireDelay;  // 0: it does not shoot
};

class WaveTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        StartPlaying();
        W = eng::Director::getInstance().getWinSize().width;
    }

    // Starts `level` as a loaded game starts it, in the given invasion.
    void StartLevel(int level, int invasions = 0) {
        play_->FreeAllObjects(true);
        play_->invasionsDestroyed = invasions;
        play_->currentLevel = level;
        play_->currentLevelBackup = level;
        play_->GotoNextLevel(true, false);
        play_->alienShipInterval = 0.0f;
        play_->bouncerInterval = 0.0f;
        for (auto* n = play_->liveEnemies.head; n; n = n->next) n->value->subType = kSeen;
    }

    // One frame without drawing; the enemies it brought are added to `log`. An enemy is new
    // when its set-up has cleared the mark every live enemy gets here (set-up resets the
    // variant to 0), so an enemy taken from its pool again in the same frame is new too.
    // Meteors and magma (death drops) are left out.
    void StepLogged(std::vector<Spawn>* log) {
        StepFast();
        const float f = GameObject::GetVerticalSpeedFactor();
        for (auto* n = play_->liveEnemies.head; n; n = n->next) {
            Enemy* e = n->value;
            if (e->subType == kSeen) continue;
            e->subType = kSeen;
            if (!log || e->type <= kinds::kMagma) continue;
            log->push_back({e->type, e->moveType, e->queuedMoveType, e->moveSpeed.x,
                            e->moveSpeed.y / f, e->GetPositionX(), e->GetPositionY(),
                            play_->GetLevelTime(), e->fireDelay});
        }
    }

    // The test-only autopilot: under the lowest enemy above the ship that is on the screen,
    // where the enemy will be when a shot fired now reaches its height, firing all the time
    // (the primary fires by itself; the alternate and special weapons whenever the ship has
    // them). It steers for no power-up, so it keeps the fire level a player who took them
    // would have (4); lives are topped up so that no game ends.
    void Autopilot() {
        Player* ship = play_->player;
        play_->numLives = 5;
        play_->playerFireLevel = 4;
        const float shipY = ship->GetPositionY();
        const float maxY = play_->GetPlayAreaMaxY();
        Enemy* target = nullptr;
        for (auto* n = play_->liveEnemies.head; n; n = n->next) {
            Enemy* e = n->value;
            const float x = e->GetPositionX(), y = e->GetPositionY();
            if (e->dead || y <= shipY || y > maxY || x < 0.0f || x > W) continue;
            if (!target || y < target->GetPositionY()) target = e;
        }
        float aim = W / 2.0f;
        if (target) {
            const float flight = (target->GetPositionY() - shipY) /
                                 (kShotSpeed * GameObject::GetVerticalSpeedFactor());
            aim = std::min(std::max(target->GetPositionX() + target->velocity.x * flight, 0.0f), W);
        }
        const float dx = aim - ship->GetPositionX();
        play_->controlFlags[PlayLayer::kMoveLeft] = dx < -8.0f;
        play_->controlFlags[PlayLayer::kMoveRight] = dx > 8.0f;
        // The laser gun (alternate weapon 2) fires only while held down on the screen; held
        // as a flag it would block the primary, so it is left alone.
        play_->controlFlags[PlayLayer::kAltFire] = play_->playerAltWeapon != 0 &&
                                                   play_->playerAltWeapon != 2 &&
                                                   play_->playerAltWeaponAmmo > 0;
        play_->controlFlags[PlayLayer::kSpecFire] = play_->playerSpecMissileType != 0;
    }

    int LiveOf(int kind) const { return play_->GetLiveEnemyCount(kind); }

    static constexpr int kSeen = 0x5EE;
    static constexpr float kShotSpeed = 864.0f;  // the ship's shots, points per second unscaled
    float W = 0.0f;
};

}  // namespace playtest
