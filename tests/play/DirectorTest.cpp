// The level director and the scripts of the negative and recurring levels, each started on its
// own level (a loaded level's start) and stepped at 1/60 s: the intro and the first waves,
// the power-ups and roaming encounters by level, the assist, the bosses, bonus, special and
// transition levels, the kamikaze columns, the storm and the invaders.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "game/objects/BackgroundLayer.h"
#include "tests/play/LevelTestSupport.h"

namespace playtest {
namespace {

// The fixture leaves a running game after SetUp. StartLevel drops that game on a level, then
// StepFastUntil or Watch advances it, and Fresh tells new spawns from objects seen earlier through
// lastPowerUps_ and lastEnemies_. Tests write to the layer's public fields to force a situation
// instead of playing their way to it.
class DirectorTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it
        // has to be checked here before the game is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        StartPlaying();
        KeepStoreInMemory();
        W = eng::Director::getInstance().getWinSize().width;
    }

    // Starts `level` as a loaded game starts it.
    void StartLevel(int level, int backup = 0, int invasions = 0) {
        play_->FreeAllObjects(true);
        play_->invasionsDestroyed = invasions;
        play_->currentLevel = level;
        // A backup of 0 stands for the level itself. Special levels pass the level they interrupt,
        // which decides what follows: -101 with 15 goes on to 16, -100 with 25 to 26, and -102
        // with 30 to -5.
        play_->currentLevelBackup = backup ? backup : level;
        play_->GotoNextLevel(true, false);
        // No message of an earlier level on screen or blinking.
        play_->gameMessageId = 0;
        play_->resultsBlinkCount = 0;
        play_->resultsBlinkAlpha = 0.0f;
        // Objects are pooled, so an address remembered from the previous level could belong to a
        // new object here, and Fresh would then take it for one already seen.
        lastPowerUps_.clear();
        lastEnemies_.clear();
    }

    // Converts steps to game time: 90 frames are 1.5 s.
    static double Seconds(int frames) { return frames / 60.0; }

    // A shield for the rest of the test: the ship stays in play while the field fires at it.
    void ShieldShip() {
        // The start is the current game time and the duration a million, so the shield outlasts
        // any run of these tests.
        play_->playerShieldMode = 1;
        play_->shieldStartTime = play_->gameTime;
        play_->shieldDuration = 1.0e6f;
    }

    int Live(int kind) const { return play_->GetLiveEnemyCount(kind); }
    // Collects the pointers before anything is changed, so callers can mark enemies dead while
    // looping over the result. Enemies already flagged dead but still linked in the list are left
    // out. Take a new list after stepping, as a pooled object may have been set up again by then.
    std::vector<Enemy*> LiveOf(int kind) const {
        std::vector<Enemy*> out;
        for (auto* n = play_->liveEnemies.head; n; n = n->next)
            if (n->value->type == kind && !n->value->dead) out.push_back(n->value);
        return out;
    }

    // Objects that appeared since the last look: not live then, or live at the same address
    // but higher up (a pooled object set up again above the top).
    template <class T>
    static std::vector<T*> Fresh(const List<T*>& live, std::map<GameObject*, float>& last) {
        std::vector<T*> out;
        // Built anew at each look instead of updating the old map, so an object that has left the
        // list is forgotten and counts as new when it returns.
        std::map<GameObject*, float> now;
        for (auto* n = live.head; n; n = n->next) {
            T* object = n->value;
            const float y = object->GetPositionY();
            auto it = last.find(object);
            // With a last height of 40, an object now at 95 counts as a new spawn and one at 80 as
            // the same object moving up. A pooled object that reappears 50 points or less above
            // its last height is not noticed.
            if (it == last.end() || y > it->second + 50.0f) out.push_back(object);
            now[object] = y;
        }
        last.swap(now);
        return out;
    }

    // Steps `frames` frames, gathering the kinds of the power-ups and enemies that appeared.
    void Watch(int frames, std::multiset<int>& powerUps, std::multiset<int>& enemies,
               const std::function<void()>& eachFrame = nullptr) {
        // The callback runs before the step, so what it sets holds during that step. Looking after
        // every single step keeps the height comparison to one frame's movement. The multisets are
        // added to and not cleared, so a caller can gather over several calls, and count() gives
        // the number of spawns of a kind.
        for (int i = 0; i < frames; ++i) {
            if (eachFrame) eachFrame();
            StepFast();
            for (PowerUp* p : Fresh(play_->livePowerUps, lastPowerUps_)) powerUps.insert(p->type);
            for (Enemy* e : Fresh(play_->liveEnemies, lastEnemies_)) enemies.insert(e->type);
        }
    }

    // Window width, filled in by SetUp; horizontal positions are checked as fractions of it.
    float W = 0.0f;
    // Keyed by the base class so that the one Fresh template serves both power-ups and enemies.
    std::map<GameObject*, float> lastPowerUps_, lastEnemies_;
};

TEST_F(DirectorTest, TheIntroShowsItsMessageAfterItsDelayAndTheWavesStartTwoSecondsLater) {
    struct Case {
        int level;
        int message;
        double messageAt;
        double wavesAt;
        int kind;
    };
    for (const Case& c : {Case{-1, 30, 1.5, 3.5, kinds::kBoss1}, Case{1, 21, 0.0, 2.0, 6},
                          Case{-4, 19, 1.5, 3.5, kinds::kAlienShip}}) {
        SCOPED_TRACE(c.level);
        StartLevel(c.level);
        play_->gameMessageId = 0;
        const int message = StepFastUntil([&] { return play_->gameMessageId != 0; }, 400);
        EXPECT_EQ(play_->gameMessageId, c.message);
        // The frame count starts at 1, so one is taken off: a 1.5 s delay is expected at frame 91,
        // and frames 90 to 92 pass.
        EXPECT_NEAR(Seconds(message - 1), c.messageAt, 1.5 / 60);
        // The second wait starts where the first ended, so the two are added to measure from the
        // level's start. For 3.5 s that is frame 211, give or take two.
        const int waves = message + StepFastUntil([&] { return Live(c.kind) > 0; }, 400);
        EXPECT_NEAR(Seconds(waves - 1), c.wavesAt, 2.5 / 60);
    }
}

TEST_F(DirectorTest, LevelOneHasNoTimedPowerUpNoRoamingShipAndNoAssist) {
    StartLevel(1);
    // Two losses and the last life are what bring the assist on level 4 below, so its absence here
    // is due to the level and not to unmet conditions.
    play_->assistDeathCount = 2;
    play_->numLives = 1;
    std::multiset<int> powerUps, enemies;
    Watch(60 * 19, powerUps, enemies, [&] { Invulnerable(); });
    EXPECT_EQ(play_->currentLevel, 1);
    for (int kind : powerUps) {
        // Only the points power-ups can come.
        EXPECT_TRUE(kind >= kinds::kPowerUpDoublePoints && kind <= kinds::kPowerUpPointsBomb)
            << kind;
    }
    EXPECT_EQ(enemies.count(kinds::kAlienShip), 0u);
    EXPECT_GT(enemies.count(kinds::kEnemy1), 10u);

    // Level 4 has them.
    StartLevel(4);
    play_->assistDeathCount = 2;
    play_->numLives = 1;
    powerUps.clear();
    enemies.clear();
    Watch(60 * 28, powerUps, enemies, [&] { Invulnerable(); });
    EXPECT_EQ(enemies.count(kinds::kAlienShip), 1u);
    EXPECT_GE(powerUps.size(), 2u);
    EXPECT_EQ(powerUps.count(kinds::kPowerUpLife), 1u);  // the assist, once
}

TEST_F(DirectorTest, ALifeAssistNeedsTwoLossesAndTheLastLifeAndStopsInTheThirdInvasion) {
    struct Case {
        int invasions, deaths, lives;
        size_t livesDropped;
    };
    // Invasions count from 0, so 2 is the third. The second and third cases each miss one
    // condition, and the last meets both but comes too late.
    for (const Case& c : {Case{0, 2, 1, 1}, Case{0, 1, 1, 0}, Case{0, 2, 2, 0}, Case{1, 2, 1, 1},
                          Case{2, 2, 1, 0}}) {
        // Packs the case into one number for the failure message: 121 is invasion 1, two deaths,
        // one life.
        SCOPED_TRACE(c.invasions * 100 + c.deaths * 10 + c.lives);
        // The assist is drawn by chance, so the seed is fixed to make the draws repeat. The run
        // lengths suit the odds: 40 s gives about 10 draws at three quarters, while 90 s gives
        // about 22 at one quarter, which would all miss roughly once in 500.
        srand48(3);
        StartLevel(11, 0, c.invasions);
        // Timed power-ups can be lives too, and they would be counted as the assist's.
        play_->timedPowerUpInterval = 1.0e6f;  // no timed power-up in the way
        play_->assistDeathCount = c.deaths;
        play_->numLives = c.lives;
        std::multiset<int> powerUps, enemies;
        // The wave gate held shut: no script ends the level under the assist. A quarter's
        // chance every 4 s in the second invasion, three quarters' in the first.
        Watch(60 * (c.invasions == 1 ? 90 : 40), powerUps, enemies, [&] {
            // A lost life would change the very conditions the case has set up.
            Invulnerable();
            play_->lastWaveTime = play_->gameTime;
        });
        EXPECT_EQ(powerUps.count(kinds::kPowerUpLife), c.livesDropped);
        EXPECT_EQ(play_->assistLivesGiven, static_cast<int>(c.livesDropped));
    }
}

TEST_F(DirectorTest, AStormThickensForFiftyFiveSecondsWithTimedButNoPointsPowerUps) {
    StartLevel(15);
    EXPECT_EQ(play_->pointsPowerUpThinkTime, 0.0f);
    std::multiset<int> powerUps;
    int meteors = 0;
    // Level time of the latest meteor seen; it stays at -1 if none comes.
    float spawnEnd = -1.0f;
    // The 90 s cap turns a storm that never ends into a failed check below instead of an endless
    // loop.
    for (int i = 0; i < 60 * 90 && play_->currentLevel == 15; ++i) {
        Invulnerable();
        StepFast();
        for (Enemy* e : Fresh(play_->liveEnemies, lastEnemies_)) {
            // Escorts fly in the storm as well and must not be counted as meteors.
            if (e->type != kinds::kMeteor) continue;
            ++meteors;
            spawnEnd = play_->GetLevelTime();
        }
        for (PowerUp* p : Fresh(play_->livePowerUps, lastPowerUps_)) powerUps.insert(p->type);
        // The level is tested again because the step just taken may have left it, and the storm's
        // fields then no longer describe this storm.
        if (play_->currentLevel == 15 && play_->currentWave == 13) {
            EXPECT_NEAR(play_->waveInterval, 0.4f, 1e-4f);
            // Every storm meteor is in the storm's total, counted for the level or not.
            EXPECT_EQ(play_->stormTotal, meteors);
        }
    }
    EXPECT_NE(play_->currentLevel, 15) << "the storm did not end";
    EXPECT_NEAR(spawnEnd, 55.0, 1.0);
    EXPECT_GT(meteors, 80);
    for (int kind : powerUps) {
        // The timed power-ups, the scheduled bonus weapon and the assist's fire upgrade.
        EXPECT_TRUE(kind == kinds::kPowerUpPoints || kind == kinds::kPowerUpLife ||
                    kind == kinds::kPowerUpBonusWeapon || kind == kinds::kPowerUpUpgradeFire)
            << kind;
    }
    // A timed power-up every 3 s of the storm.
    const size_t timed =
        powerUps.count(kinds::kPowerUpPoints) + powerUps.count(kinds::kPowerUpLife);
    // For a storm of 55 s this expects 18.3, so 16 to 21 pass.
    EXPECT_NEAR(static_cast<double>(timed), spawnEnd / 3.0, 3.0);
    EXPECT_EQ(powerUps.count(kinds::kPowerUpBonusWeapon), 1u);
}

TEST_F(DirectorTest, KillingAStormsLastEscortBringsANewOneAtTheNextRun) {
    StartLevel(15);
    ASSERT_GT(StepFastUntil([&] { return Live(7) > 0; }, 400), 0);
    for (int round = 0; round < 4; ++round) {
        for (Enemy* escort : LiveOf(7)) {
            // OnDead runs the death handling and the flag takes the ship out of LiveOf. Tests that
            // need an enemy merely gone set the flag alone.
            escort->OnDead();
            escort->dead = true;
        }
        Invulnerable();
        const int frames = StepFastUntil([&] { return !LiveOf(7).empty(); }, 120);
        ASSERT_GT(frames, 0);
        // The replacement is due within one wave interval, with two frames of slack.
        EXPECT_LE(Seconds(frames), play_->waveInterval + 2.0 / 60);
    }
}

TEST_F(DirectorTest, DuringTheStageTransitionOnlyTheTimedPowerUpClockRuns) {
    StartLevel(-999, -2);
    EXPECT_TRUE(play_->player->weaponsLocked);
    // The timed clock is sped up so that it shows within 5 s. The clocks below are wound up just
    // as tightly, with the assist's conditions met, so their silence means that they are not
    // running.
    play_->timedPowerUpInterval = 0.5f;
    play_->scheduledPowerUpKind = kinds::kPowerUpPointsBomb;
    play_->alienShipInterval = 0.1f;
    play_->bouncerInterval = 0.1f;
    play_->bouncerChance = 100.0f;
    play_->assistInterval = 0.1f;
    play_->numLives = 1;
    play_->assistDeathCount = 2;
    std::multiset<int> powerUps, enemies;
    Watch(60 * 5, powerUps, enemies);
    EXPECT_EQ(enemies.size(), 0u);
    EXPECT_GE(powerUps.size(), 4u);
    EXPECT_EQ(powerUps.count(kinds::kPowerUpPointsBomb), 0u);
    EXPECT_EQ(powerUps.count(kinds::kPowerUpLife), 0u);
    // 5 s after its intro: the next stage, the weapons unlocked, the new stage's background.
    ASSERT_GT(StepFastUntil([&] { return play_->currentLevel != -999; }, 200), 0);
    // The backup of -2 leads to level 11, the first of stage 2.
    EXPECT_EQ(play_->currentLevel, 11);
    EXPECT_FALSE(play_->player->weaponsLocked);
    EXPECT_EQ(manager_->backgroundLayer->targetStage, 2);
}

TEST_F(DirectorTest, TheInvasionCompletePauseSaysSoOnceAndLastsFiveSeconds) {
    StartLevel(-9999);
    int messages = 0;
    const int frames = StepFastUntil(
        [&] {
            if (play_->gameMessageId == 33) {
                ++messages;
                // Cleared once counted; otherwise a message that stays up would be counted again
                // on the next frame, and a second posting could not be told from the first.
                play_->gameMessageId = 0;
            }
            return play_->currentLevel != -9999;
        },
        1000);
    EXPECT_EQ(messages, 1);
    EXPECT_NEAR(Seconds(frames), 7.0, 0.1);  // 2 s of intro, then 5 s
    EXPECT_EQ(play_->currentLevel, -999);
}

TEST_F(DirectorTest, ABossKilledBeforeFiveSecondsIsFollowedByAnotherThenTheEmptyFieldEnds) {
    StartLevel(-5);
    int bosses = 0;
    const int frames = StepFastUntil(
        [&] {
            // The boss dies on the frame it is first seen, so the field is empty again when the
            // script next runs.
            for (Enemy* boss : LiveOf(kinds::kBoss3)) {
                ++bosses;
                EXPECT_EQ(boss->moveType, 29);
                EXPECT_NEAR(boss->GetPositionX(), W / 2, 0.5f);
                boss->OnDead();
                boss->dead = true;
            }
            return play_->currentLevel != -5;
        },
        1000);
    ASSERT_GT(frames, 0);
    // The script runs once a second from the intro's end: at 0, 1, 2, 3 and 4 s a boss.
    EXPECT_EQ(bosses, 5);
    EXPECT_EQ(play_->currentLevel, -6);
    // 1.5 s to the message, 2 s more to the first wave and 5 s of bosses make 8.5 s, or 510
    // frames.
    EXPECT_NEAR(Seconds(frames), 1.5 + 2.0 + 5.0, 0.1);
}

TEST_F(DirectorTest, ABonusLevelsLastShipHoldsItUntilItIsGone) {
    StartLevel(-6);
    std::multiset<int> powerUps, enemies;
    // Runs just past 35 s so that ships due at the limit are in before the total is taken below.
    // The expected number is 11.7 from the script plus 9.7 from the stream, so 19 to 24 pass.
    while (play_->levelIntroActive || play_->GetLevelTime() <= 35.1f)
        Watch(1, powerUps, enemies, [&] { Invulnerable(); });
    // The script every 3 s and the stream every 3.6 s during the first 35 s.
    EXPECT_NEAR(static_cast<double>(enemies.count(kinds::kAlienShip)), 35 / 3.0 + 35 / 3.6, 3.0);
    const size_t sent = enemies.count(kinds::kAlienShip);
    ASSERT_GT(Live(kinds::kAlienShip), 0);
    Watch(120, powerUps, enemies, [&] { Invulnerable(); });
    EXPECT_EQ(enemies.count(kinds::kAlienShip), sent);  // none after 35 s
    // Two seconds after the last spawn the level still stands, because ships are left on the
    // field.
    ASSERT_EQ(play_->currentLevel, -6);
    for (Enemy* ship : LiveOf(kinds::kAlienShip)) ship->dead = true;
    ASSERT_GT(StepFastUntil([&] { return play_->currentLevel != -6; }, 200), 0);
    EXPECT_EQ(play_->currentLevel, -999);
    EXPECT_EQ(play_->levelGrade, -1);
}

TEST_F(DirectorTest, AMalfunctionSpawnsUntilItsCountReachesStageAndInvasion) {
    // Stage 2 of the second invasion: 5 + 1 counted enemies.
    StartLevel(-101, 15, 1);
    play_->bouncerInterval = 0.0f;
    play_->alienShipInterval = 0.0f;
    ASSERT_GT(StepFastUntil([&] { return play_->currentWave == 2; }, 60 * 20), 0);
    EXPECT_EQ(play_->levelEnemiesTotal, 6);
    for (Enemy* bouncer : LiveOf(kinds::kBouncer)) {
        EXPECT_EQ(bouncer->bounceLimit, 50);
        EXPECT_EQ(bouncer->moveType, 3);
    }
    // Two more seconds must add nothing: the count is closed and the level waits for the remaining
    // bouncers.
    StepFast(120);
    EXPECT_EQ(play_->levelEnemiesTotal, 6);
    for (Enemy* bouncer : LiveOf(kinds::kBouncer)) bouncer->dead = true;
    ASSERT_GT(StepFastUntil([&] { return play_->currentLevel != -101; }, 200), 0);
    EXPECT_EQ(play_->currentLevel, 16);
}

TEST_F(DirectorTest, AFusionSendsStrangersUntilItsRegularCountThenWaitsForThem) {
    StartLevel(-100, 25);
    ASSERT_GT(StepFastUntil([&] { return play_->currentWave == 2; }, 60 * 20), 0);
    EXPECT_EQ(play_->levelRegularSpawned, 4);
    for (Enemy* stranger : LiveOf(kinds::kStranger)) stranger->dead = true;
    ASSERT_GT(StepFastUntil([&] { return play_->currentLevel != -100; }, 200), 0);
    EXPECT_EQ(play_->currentLevel, 26);
}

TEST_F(DirectorTest, TheDuelShipHasFifteenBouncesAndItsLevelEndsWhenItIsGone) {
    StartLevel(-102, 30);
    ASSERT_GT(StepFastUntil([&] { return Live(kinds::kSpaceDuel) > 0; }, 400), 0);
    Enemy* duel = LiveOf(kinds::kSpaceDuel).front();
    EXPECT_EQ(duel->bounceLimit, 15);
    EXPECT_EQ(duel->moveType, 3);
    StepFast(120);
    EXPECT_EQ(Live(kinds::kSpaceDuel), 1);  // one duel ship only
    duel->dead = true;
    ASSERT_GT(StepFastUntil([&] { return play_->currentLevel != -102; }, 200), 0);
    EXPECT_EQ(play_->currentLevel, -5);
}

TEST_F(DirectorTest, TheDuelLasersLoopStopsWhenItsLevelEnds) {
    StartLevel(-102, 30);
    ShieldShip();
    ASSERT_GT(StepFastUntil([&] { return Live(kinds::kSpaceDuel) > 0; }, 400), 0);
    Enemy* duel = LiveOf(kinds::kSpaceDuel).front();
    // Held in the middle of the field until its laser fires.
    ASSERT_GT(StepFastUntil(
                  [&] {
                      // Set again on every frame, as the ship's own movement would carry it off.
                      duel->SetPositionX(W / 2, true);
                      return play_->spaceDuelLaserActive;
                  },
                  60 * 15),
              0);
    // Kept now because the field is back at -1 once the level has ended.
    const int loop = play_->duelLaserAudioId;
    ASSERT_NE(loop, -1);
    // Cleared after the loop has started, so a stop found later was issued from here on.
    eng::AudioEngine::getInstance()->clearCallLog();
    duel->dead = true;
    ASSERT_GT(StepFastUntil([&] { return play_->currentLevel != -102; }, 200), 0);
    EXPECT_EQ(play_->duelLaserAudioId, -1);
    EXPECT_FALSE(play_->spaceDuelLaserActive);
    int stops = 0;
    // Matched by id as well, so that stopping some other sound does not count.
    for (const auto& c : eng::AudioEngine::getInstance()->getCallLog())
        stops += c.name == "stopEffect" && c.id == static_cast<unsigned>(loop);
    EXPECT_GE(stops, 1);
}

TEST_F(DirectorTest, KamikazeColumnsRunForwardOnThreeAndBackwardOnThirteen) {
    for (int level : {3, 13}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        const int kind = level == 3 ? 6 : 8;
        std::vector<float> columns;
        int wave = play_->currentWave;
        eng::AudioEngine::getInstance()->clearCallLog();
        StepFastUntil(
            [&] {
                // A new column shows as a change of wave number. The level is checked too, since
                // moving on to the next level can also change that number.
                if (play_->currentWave != wave && play_->currentLevel == level) {
                    wave = play_->currentWave;
                    const std::vector<Enemy*> divers = LiveOf(kind);
                    EXPECT_EQ(divers.size(), 5u);
                    if (!divers.empty()) columns.push_back(divers.front()->GetPositionX() / W);
                    for (Enemy* e : divers) {
                        EXPECT_EQ(e->moveType, 7);
                        // moveSide counts the columns from 0 in order of launch on both levels,
                        // though the positions run in opposite directions.
                        EXPECT_EQ(e->moveSide, wave - 1);
                    }
                }
                // The divers are removed on the frame they appear, so the next column's list holds
                // its own five alone.
                for (Enemy* e : LiveOf(kind)) {
                    e->OnDead();
                    e->dead = true;
                }
                return play_->currentLevel != level;
            },
            60 * 40);
        std::vector<float> expected{0.25f, 0.5f, 0.75f, 0.33f, 0.66f};
        // Gives 0.66, 0.33, 0.75, 0.5, 0.25 for level 13.
        if (level == 13) std::reverse(expected.begin(), expected.end());
        ASSERT_EQ(columns.size(), 5u);
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(columns[i], expected[i], 1.0f / W);
        EXPECT_EQ(Sounds("kamikaze"), 5);
    }
}

TEST_F(DirectorTest, TheInvadersBuildWhileTheShipHoldsItsFireThenTheyAreReleased) {
    StartLevel(20);
    ShieldShip();
    play_->gameMessageId = 0;
    int lockedFrames = 0;
    int message = 0;
    std::set<float> parking;
    ASSERT_GT(StepFastUntil(
                  [&] {
                      if (play_->player->weaponsLocked) ++lockedFrames;
                      if (play_->gameMessageId == 25) message = 25;
                      for (Enemy* e : LiveOf(8)) {
                          EXPECT_EQ(e->moveType, 18);
                          // Invaders of one row share the same height exactly, so the set ends up
                          // with one entry per row: 25 ships give 5 heights.
                          parking.insert(e->moveParam.y);
                      }
                      return play_->currentWave == 7;
                  },
                  60 * 20),
              0);
    EXPECT_EQ(message, 25);
    // 5 s are 300 locked frames, with 6 to spare either way.
    EXPECT_NEAR(Seconds(lockedFrames), 5.0, 0.1);
    EXPECT_FALSE(play_->player->weaponsLocked);
    EXPECT_EQ(play_->levelEnemiesTotal, 25);
    // Five rows, each parking 120 points above the one before.
    ASSERT_EQ(parking.size(), 5u);
    // Five rows have four gaps between them, 480 points from lowest to highest.
    EXPECT_NEAR(*parking.rbegin() - *parking.begin(), 4 * 120.0f, 0.01f);
}

TEST_F(DirectorTest, TheInvadersTakeNoDamageUntilReleased) {
    StartLevel(10);
    // Wave 6 is reached with the formation in place but not yet released; wave 7 is the release.
    ASSERT_GT(StepFastUntil([&] { return play_->currentWave == 6; }, 60 * 20), 0);
    const std::vector<Enemy*> invaders = LiveOf(7);
    ASSERT_FALSE(invaders.empty());
    for (Enemy* invader : invaders) {
        EXPECT_TRUE(invader->shielded);
        const float hp = invader->hitPoints;
        // TakeDamage returns true even though the shield absorbs the hit, so its result does not
        // show that hit points were lost.
        EXPECT_TRUE(invader->TakeDamage(1.0e6f, false));
        EXPECT_EQ(invader->hitPoints, hp);
    }
    ASSERT_GT(StepFastUntil([&] { return play_->currentWave == 7; }, 200), 0);
    for (Enemy* invader : LiveOf(7)) EXPECT_GE(invader->movePhase, 2);
}

}  // namespace
}  // namespace playtest
