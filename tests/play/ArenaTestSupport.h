#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/manager/GameManager.h"
#include "tests/play/PlayTestSupport.h"

namespace playtest {

// Every change of the score with its cause, as the play layer reports it.
class Ledger : public PlayLayer::ScoreObserver {
  public:
    struct Entry {
        PlayLayer::ScoreCause cause;
        int points;
        int multiplier;
        const GameObject* source;
        int scoreAfter;  // the layer's score once the change was made
    };

    explicit Ledger(PlayLayer*& layer) : layer_(layer) {}
    void OnScoreChanged(PlayLayer::ScoreCause cause, int points, int multiplier,
                        const GameObject* source) override {
        entries.push_back({cause, points, multiplier, source, layer_ ? layer_->score : 0});
    }
    long long Sum() const {
        long long sum = 0;
        for (const Entry& e : entries) sum += static_cast<long long>(e.points) * e.multiplier;
        return sum;
    }
    // (cause, points) of every entry, in order.
    std::vector<std::pair<int, int>> Causes() const {
        std::vector<std::pair<int, int>> out;
        for (const Entry& e : entries) out.emplace_back(e.cause, e.points);
        return out;
    }

    std::vector<Entry> entries;

  private:
    PlayLayer*& layer_;
};

// Play state 3 on an empty field: no level director, only the ship (at its respawn place, no
// shield, no pods, three lives), the multiplier at 2 so that every rule's factor shows, and a
// ledger of the score.
class ArenaTest : public PlayTest {
  protected:
    void TearDown() override {
        if (play_) play_->scoreObserver = nullptr;
        PlayTest::TearDown();
    }

    void OpenArena() {
        StartPlaying();
        if (HasFatalFailure()) return;
        play_->levelDirectorOff = true;
        play_->scoreObserver = &ledger_;
        ResetArena();
    }

    // Back to the empty field between the cases of a table.
    void ResetArena() {
        play_->FreeAllObjects(true);
        play_->respawnProtected = false;
        play_->respawnTime = -9999.0f;
        play_->numLives = 3;
        play_->playerShieldMode = 0;
        play_->playerHasBonusWeapon = -1;
        play_->playerAltWeapon = 0;
        play_->score = 0;
        play_->scoreMultiplier = 2;
        play_->scoreMultiplierTime = 0.0f;
        play_->adrenalineScore = 0;
        play_->radialBlastArmed = false;
        play_->gameMessageId = 0;
        play_->specMessageId = 0;
        play_->currentLevel = 1;
        play_->frameTime = kFrame;
        play_->player->laserActive = false;
        play_->player->lastHitEffectTime = -9999.0f;
        play_->player->SetPosition(384.0f, ShipHomeY(), true);
        ledger_.entries.clear();
        eng::AudioEngine::getInstance()->clearCallLog();
    }

    float Bottom() const { return manager_->GetContentDeltaBottomY() + 100.0f; }
    float ShipHomeY() const { return std::round(Bottom() + play_->player->GetSizeY() / 2.0f); }
    float ShipX() const { return play_->player->GetPositionX(); }
    float ShipY() const { return play_->player->GetPositionY(); }

    // An enemy that holds still at (x, y).
    Enemy* EnemyAt(int kind, float x, float y, int variant = 0) {
        Enemy* enemy = play_->CreateEnemy(kind, variant);
        if (!enemy) return nullptr;
        enemy->SetPosition(x, y, true);
        enemy->velocity = eng::Vec2();
        enemy->baseVelocity = eng::Vec2();
        return enemy;
    }
    // A bullet that holds still at (x, y).
    Bullet* BulletAt(int type, int subType, float x, float y) {
        Bullet* bullet = play_->CreateBullet(type, subType);
        if (!bullet) return nullptr;
        bullet->SetPosition(x, y, true);
        bullet->velocity = eng::Vec2();
        return bullet;
    }
    PowerUp* PowerUpAt(int kind, float x, float y) {
        PowerUp* powerUp = play_->CreatePowerUp(kind);
        if (powerUp) powerUp->SetPosition(x, y, true);
        return powerUp;
    }

    // Kinds of the live effect wrappers, sorted; the ship's engine flame and the effects that
    // enemies carry are left out.
    std::vector<int> Effects() const {
        std::vector<const FXObjectWrapper*> carried;
        for (auto* n = play_->liveEnemies.head; n; n = n->next)
            carried.insert(carried.end(), {n->value->attachedFX, n->value->attachedFX2});
        std::vector<int> out;
        for (auto* n = play_->liveFXWrappers.head; n; n = n->next) {
            const FXObjectWrapper* fx = n->value;
            if (fx->type == kinds::kFXEngine || fx->dead ||
                std::find(carried.begin(), carried.end(), fx) != carried.end())
                continue;
            out.push_back(fx->type);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The live effect wrapper of `kind` placed last, or null.
    FXObjectWrapper* LastEffect(int kind) const {
        FXObjectWrapper* last = nullptr;
        for (auto* n = play_->liveFXWrappers.head; n; n = n->next)
            if (n->value->type == kind) last = n->value;
        return last;
    }
    // The sounds started since the call log was cleared, by file name without folder and
    // extension, in order.
    static std::vector<std::string> SoundNames() {
        std::vector<std::string> out;
        for (const auto& c : eng::AudioEngine::getInstance()->getCallLog()) {
            if (c.name != "playEffect") continue;
            std::string name = c.path.substr(c.path.find_last_of('/') + 1);
            out.push_back(name.substr(0, name.find_last_of('.')));
        }
        return out;
    }
    static int SoundCount(const std::string& name) {
        const std::vector<std::string> names = SoundNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    template <class T>
    static int LiveCount(const List<T*>& list) {
        int n = 0;
        for (auto* node = list.head; node; node = node->next) n += node->value->dead ? 0 : 1;
        return n;
    }

    Ledger ledger_{play_};
};

}  // namespace playtest
