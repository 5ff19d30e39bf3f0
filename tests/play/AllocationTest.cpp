// No heap allocation in the steady-state frame: once the pools are warm, 600 frames of a busy
// field (enemies, player and enemy bullets, power-ups, explosions, particle effects spawned and
// ended every frame) allocate nothing. Every allocation of the process goes through the
// counting operator new below while a count is open.
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "tests/play/PlayTestSupport.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
std::atomic<int> g_traces{0};

void* CountedAlloc(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        // With ALLOC_TRACE set, the first few stacks go to stderr (to find an allocation).
        if (std::getenv("ALLOC_TRACE") && g_traces.fetch_add(1) < 8) {
            g_counting = false;
            void* frames[24];
            const int n = backtrace(frames, 24);
            std::fprintf(stderr, "---- allocation of %zu bytes\n", size);
            backtrace_symbols_fd(frames, n, 2);
            g_counting = true;
        }
    }
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace playtest {
namespace {

constexpr int kFXMargin = 3;          // wrappers of each effect kind beyond the warm-up's peak
constexpr int kFXMarginFrames = 240;  // the longest explosion, and more

class AllocationTest : public PlayTest {
  protected:
    // One frame of a busy field: `frame` picks what is spawned, in a cycle of 60 frames.
    void SpawnFor(int frame) {
        const float w = eng::Director::getInstance().getWinSize().width;
        const float top = play_->GetPlayAreaMaxY();
        if (frame % 4 == 0) {
            Enemy* enemy = play_->CreateEnemy(6 + (frame / 4) % 16, 0);
            enemy->SetPosition(40.0f + (frame * 37) % 680, top, true);
            enemy->setMoveSpeed(0.0f, -600.0f, true);
        }
        for (int i = 0; i < 3; ++i) {
            Bullet* shot = play_->CreateBullet(0, 1 + i % 2);
            shot->SetPosition(100.0f + 250.0f * i, 120.0f, true);
            Bullet* down = play_->CreateBullet(5, 1 + (frame + i) % 12);
            down->SetPosition(w - 100.0f - 250.0f * i, top, true);
        }
        if (frame % 10 == 0) {
            PowerUp* up = play_->CreatePowerUp((frame / 10) % 22);
            up->SetPosition(80.0f + (frame * 13) % 600, 200.0f, true);
        }
        if (frame % 3 == 0) play_->CreateExplosion(6 + (frame / 3) % 20, 300.0f, 500.0f);
        if (frame % 30 == 0) {
            ParticleEffect* effect = play_->CreateParticleEffect((frame / 30) % 2, 5);
            effect->SetPosition(384.0f, 400.0f, true);
            trailing_[(frame / 30) % 2] = effect;
        }
        if (frame % 30 == 29) {
            for (ParticleEffect*& effect : trailing_) {
                if (effect && !effect->trashed) effect->MoveToTrash();
                effect = nullptr;
            }
        }
        // A kill each few frames: the oldest enemy goes back to its pool.
        if (frame % 6 == 3 && play_->liveEnemies.head) play_->liveEnemies.head->value->dead = true;
    }

    // Every cycle starts from the same random draws: the enemies' volleys and the effects'
    // particles are drawn at random, and a field that repeats itself reaches its peaks within
    // the warm-up instead of wandering past them now and then.
    void Run(int frames, int& frame) {
        for (int i = 0; i < frames; ++i, ++frame) {
            if (frame % 60 == 0) srand48(7);
            SpawnFor(frame % 60);
            Step();
        }
    }

    ParticleEffect* trailing_[2] = {nullptr, nullptr};
};

TEST_F(AllocationTest, SixHundredFramesOfABusyFieldAllocateNothingOnceThePoolsAreWarm) {
    // The field's hundreds of explosions are drawn in software: a frame of a sixteenth of the
    // design's pixels (the same vertical speed factor) keeps the run short.
    view_->setFrameSize(192, 256);
    EnterGameScene();
    manager_->setMoveTutorialShowCount(2);
    play_->NewGame();
    play_->storySkipRequested = true;
    ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStatePlaying; }, 2000), 0);
    play_->levelDirectorOff = true;  // the field is the test's alone
    // Sounds on: the ship's shots start an effect about 4 times a second, and once a sound
    // has been played the audio engine allocates nothing to play it again.
    manager_->SetSoundsOn(true);
    play_->numLives = 5;
    // A shield for the whole run: the ship stays in play while the field's enemies and bullets
    // run into it.
    play_->playerShieldMode = 1;
    play_->shieldStartTime = play_->gameTime;
    play_->shieldDuration = 1.0e6f;

    int frame = 0;
    // With combat the field settles later: explosions of many kinds, last shots and drops
    // reach their peaks within about 700 frames.
    Run(800, frame);
    // What the repeated draws leave of the wander in the number of bullets in flight (an
    // enemy's shot may come a frame earlier or later as the game clock's rounding drifts) is
    // met by growing the bullet pool once by a margin: bullets that fly for one frame of the
    // cycle (a sprite's first draw looks its shader up) and are then freed.
    Bullet* margin[64];
    for (int i = 0; i < 64; ++i) {
        margin[i] = play_->CreateBullet(kinds::kEnemyBullet, 1);
        if (margin[i]) margin[i]->SetPosition(40.0f + 10.0f * i, 500.0f, true);
    }
    // Likewise the explosions, whose pools go by effect kind: each kind the field has shown
    // gets a few more wrappers than it ever had at once. They play to their end, so that
    // their particle stores reach the size of a whole effect before the count starts.
    for (int kind = 0; kind < kinds::kFXKindCount; ++kind) {
        int free = 0, live = 0;
        for (auto* n = play_->freeFXWrappers.head; n; n = n->next) free += n->value->type == kind;
        for (auto* n = play_->liveFXWrappers.head; n; n = n->next) live += n->value->type == kind;
        if (free + live == 0 || kind == kinds::kFXEngine) continue;
        for (int i = 0; i < free + kFXMargin; ++i) play_->CreateExplosion(kind, 300.0f, 500.0f);
    }
    Run(1, frame);
    for (Bullet* bullet : margin)
        if (bullet && !bullet->trashed) bullet->MoveToTrash();
    Run(kFXMarginFrames, frame);
    const int created = play_->pooledObjectsCreated;
    int live = Count(play_->liveEnemies) + Count(play_->liveBullets) + Count(play_->livePowerUps) +
               Count(play_->liveFXWrappers);
    ASSERT_GT(live, 30) << "the field is not busy";

    eng::AudioEngine::getInstance()->clearCallLog();
    g_allocations = 0;
    g_counting = true;
    Run(600, frame);
    g_counting = false;
    const long allocations = g_allocations;
    const int sounds = Sounds("");
    std::printf(
        "allocations over 600 warm frames: %ld (pooled objects %d, %d live at the end, %d "
        "sounds started)\n",
        allocations, play_->pooledObjectsCreated, live, sounds);
    EXPECT_GT(sounds, 30) << "the shots are not heard";
    EXPECT_EQ(play_->pooledObjectsCreated, created) << "the pools grew after warm-up";
    EXPECT_EQ(allocations, 0);
}

// The HUD re-labels itself as the game changes: every counter, title, grade and message it
// shows, changed every two seconds, allocates nothing once each text has been shown once.
TEST_F(AllocationTest, AChangingHudAllocatesNothingOnceItsTextsHaveBeenShown) {
    EnterGameScene();
    manager_->setMoveTutorialShowCount(2);
    play_->NewGame();
    play_->storySkipRequested = true;
    ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStatePlaying; }, 2000), 0);
    play_->levelDirectorOff = true;
    manager_->SetSoundsOn(false);
    // Twelve phases of two seconds; everything shown follows the phase alone, so the warm-up
    // (one round of the phases) shows every text the measured round shows.
    const int levels[12] = {1, 9, 10, 40, -1, -2, -7, -8, -9999, -102, 17, -3};
    auto frameOf = [&](int frame) {
        PlayLayer* p = play_;
        p->respawnProtected = true;  // nothing dies while the counters move
        p->respawnTime = p->gameTime;
        p->numLives = 1 + frame % 5;
        p->score = (frame % 1440) * 16661;
        const int phase = (frame / 12) % 10;
        p->playerAltWeapon = 1 + phase % 4;
        p->playerAltWeaponAmmo = phase % 6;
        p->adrenalineScore = phase;
        p->extraLifeBoosterScore = phase % 5;
        p->scoreMultiplier = phase % 3 == 0 ? 1 : (phase % 3 == 1 ? 2 : 4);
        p->rankPowerUpCollected[phase % 6] = static_cast<uint8_t>(frame % 2);
        const int k = (frame / 120) % 12;
        if (frame % 120 == 0) {
            p->currentLevel = levels[k];
            p->levelTitleTime = static_cast<int>(p->gameTime);
            p->levelGrade = k == 11 ? -1 : k;  // -1 and 0 to 10
            p->levelGradeTime = static_cast<int>(p->gameTime);
            p->bonusLevelPercent = 100;
            p->statsBonusLevelPerfects = k;
            p->specMessageId = 1 + k % 10;
            p->specMessageTime = static_cast<int>(p->gameTime);
            p->secretBonusPointsCount = k % 2 ? 750 : 1000;
            manager_->setStatsRank(k);
            p->gameMessageId = 2 + k;
            p->resultsBlinkCount = 0;
            p->shieldWarning = 31;
            p->shieldWarningBlinkCount = 0;
        }
        if (frame % 60 == 30) p->playerSpecMissileType = 1 + (frame / 60) % 4;
        if (frame % 60 == 50) p->playerSpecMissileType = 0;
        Step();
    };
    int frame = 0;
    for (; frame < 1440; ++frame) frameOf(frame);
    g_allocations = 0;
    g_counting = true;
    for (; frame < 2880; ++frame) frameOf(frame);
    g_counting = false;
    const long allocations = g_allocations;
    std::printf("allocations over 1440 frames of a changing HUD: %ld\n", allocations);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace playtest
