// The ship on the real platform layer: banking frames by wing state, steering, the primary
// volleys by fire level, the alternate and special weapons with their gates and ammunition,
// the laser gun, shields, the engine effect, the fly-in, death and respawn.
#include <cmath>

#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/objects/FieldTestSupport.h"

namespace objtest {
namespace {

// Drives the started field one frame at a time and checks what the ship makes of the state it is
// given. A test writes the play layer's weapon fields and control flags or the ship's own fields,
// calls Step or StepForBullets, then reads back bullets, sprites, messages and the audio call log.
// SetUp records the ship's start position and size, and the expected places are worked out as
// factors of these. The ship, the play layer and the call log carry over from step to step, so a
// test that runs several cases has to reset timers, flags or the log between them.
class PlayerTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        // A fatal failure ends just the function it happens in, so it has to be asked for after
        // each call. Going on without a started field would read the ship's position through a
        // pointer that was not set up.
        if (HasFatalFailure() || IsSkipped()) return;
        StartField();
        if (HasFatalFailure()) return;
        x_ = ship_->GetPositionX();
        y_ = ship_->GetPositionY();
        w_ = ship_->GetSizeX();
        h_ = ship_->GetSizeY();
    }
    // A ship that fires nothing on its own until a test says so.
    void Quiet() {
        // Level 0 without wings gives an empty volley, which lets a test count the bullets of one
        // other weapon. The volley still takes place and plays nl_fire, so this stops the bullets
        // and not the sound.
        play_->playerFireLevel = 0;
        play_->playerHasBonusWeapon = -1;
    }
    // Hands out a reference, so the same call presses a button and later shows whether the ship
    // has taken the press.
    uint8_t& Flag(int flag) { return play_->controlFlags[flag]; }

    float x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

TEST_F(PlayerTest, BankingFramesFollowTheWingStateAndMirrorWhileBankingRight) {
    struct Case {
        int index, wings;
        float bank;
        const char* frame;
        bool mirrored;
    };
    // The frame number is the index plus one, but index 4 shares frame 04 with index 3. A bank
    // above zero mirrors the sprite, which swaps its sides, so a single wing needs the opposite
    // picture then: wings 1 uses nl_bl at bank -2.5 and nl_br mirrored at bank 2.5, and wings 2
    // the other way round.
    const Case cases[] = {
        {0, -1, 0.0f, "nl_01.psd", false},   {4, -1, -4.0f, "nl_04.psd", false},
        {4, -1, 4.0f, "nl_04.psd", true},    {3, -1, -3.2f, "nl_04.psd", false},
        {2, 0, 0.0f, "nl_bb_03.psd", false}, {1, 0, 1.5f, "nl_bb_02.psd", true},
        {2, 1, 2.5f, "nl_br_03.psd", true},  {2, 1, -2.5f, "nl_bl_03.psd", false},
        {1, 2, 1.2f, "nl_bl_02.psd", true},  {3, 2, -3.0f, "nl_br_04.psd", false},
        {0, 1, 0.5f, "nl_br_01.psd", true},  {0, 2, 0.0f, "nl_br_01.psd", false},
    };
    for (const Case& c : cases) {
        play_->playerHasBonusWeapon = c.wings;
        // The bank goes in before SetSpriteFrame because its sign decides the mirroring, while the
        // index is passed on its own.
        ship_->bank = c.bank;
        ship_->SetSpriteFrame(c.index);
        EXPECT_EQ(ship_->frameIndex, c.index);
        EXPECT_TRUE(ship_->IsFrameDisplayed(c.frame))
            << c.index << " wings " << c.wings << " bank " << c.bank << ": " << c.frame;
        EXPECT_EQ(ship_->GetBaseSprite()->isFlippedX(), c.mirrored) << c.frame;
    }
    // A wing change re-picks the frame from the bank.
    ship_->bank = -2.7f;
    play_->playerHasBonusWeapon = 0;
    ship_->OnBonusWeaponChange();
    // The index is the bank's size cut down to a whole number: 2.7 gives 2 and so frame 03, where
    // rounding would give 04.
    EXPECT_TRUE(ship_->IsFrameDisplayed("nl_bb_03.psd"));
}

TEST_F(PlayerTest, ThePrimaryVolleyByFireLevelAndWings) {
    struct Shot {
        int subType;
        float dx, dy;  // factors of the ship's width and height
        float vx;
    };
    struct Case {
        int level, wings;
        std::vector<Shot> shots;
    };
    // The level decides the shots of subtype 1 and the wings add those of subtype 2: wings 0 on
    // both sides, 1 at -0.35 of the width, 2 at +0.35. Level 3 with wings 1 is thus three shots
    // plus one. Shots are compared by position in the list, so their order here must be the order
    // in which the ship creates them.
    const Case cases[] = {
        {0, -1, {}},
        {0, 0, {{2, -0.35f, 0.25f, 0}, {2, 0.35f, 0.25f, 0}}},
        {1, -1, {{1, 0, 0.45f, 0}}},
        {2, -1, {{1, -0.2f, 0.125f, 0}, {1, 0.2f, 0.125f, 0}}},
        {3,
         1,
         {{1, 0, 0.45f, 0},
          {1, -0.2f, 0.125f, -131.184f},
          {1, 0.2f, 0.125f, 131.184f},
          {2, -0.35f, 0.25f, 0}}},
        {4,
         2,
         {{1, -0.2f, 0.125f, 0},
          {1, 0.2f, 0.125f, 0},
          {1, -0.1f, 0.4f, -217.584f},
          {1, 0.1f, 0.4f, 217.584f},
          {2, 0.35f, 0.25f, 0}}},
    };
    for (const Case& c : cases) {
        play_->playerFireLevel = c.level;
        play_->playerHasBonusWeapon = c.wings;
        // Puts the last volley far in the past. The cases are a single frame apart, and without
        // this the quarter-second gate would swallow the volley of each case after the first.
        ship_->lastFireTime = -9999.0f;
        eng::AudioEngine::getInstance()->clearCallLog();
        const std::vector<Bullet*> volley = StepForBullets();
        EXPECT_EQ(Played("nl_fire"), 1) << "level " << c.level;
        // Has to be fatal, since the loop below uses the volley's index to read the expected
        // shots.
        ASSERT_EQ(volley.size(), c.shots.size()) << "level " << c.level << " wings " << c.wings;
        for (std::size_t i = 0; i < volley.size(); ++i) {
            const Shot& s = c.shots[i];
            EXPECT_EQ(volley[i]->type, 0);
            EXPECT_EQ(volley[i]->subType, s.subType) << "level " << c.level << " shot " << i;
            // The bullets are compared with the place recorded in SetUp, which works because
            // nothing steers the ship in this test.
            EXPECT_NEAR(volley[i]->GetPositionX(), x_ + s.dx * w_, 0.01f) << c.level << "/" << i;
            EXPECT_NEAR(volley[i]->GetPositionY(), y_ + s.dy * h_, 0.01f) << c.level << "/" << i;
            EXPECT_FLOAT_EQ(volley[i]->velocity.x, s.vx) << c.level << "/" << i;
        }
        EXPECT_FLOAT_EQ(ship_->lastFireTime, play_->gameTime);
    }
}

TEST_F(PlayerTest, VolleysComeAQuarterOfASecondApart) {
    play_->playerFireLevel = 1;
    std::vector<int> frames;
    for (int frame = 1; frame <= 120; ++frame)
        if (!StepForBullets().empty()) frames.push_back(frame);
    // At 16 frames a gap, seven volleys span 96 frames, so they fit into the 120 even if the first
    // one comes as late as frame 24.
    ASSERT_GE(frames.size(), 7u);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const int gap = frames[i] - frames[i - 1];
        // Fifteen frames add up to 0.25 s almost exactly, so the rounding of the running game time
        // decides whether the gate opens on the fifteenth frame or the next.
        EXPECT_TRUE(gap == 15 || gap == 16) << gap;  // more than 0.25 s of 1/60 s frames
    }
}

TEST_F(PlayerTest, SteeringBanksFiftyStepsASecondAndStopsAtTheEdges) {
    Quiet();
    // A steering flag acts as a held button: it keeps moving the ship on each step until the test
    // clears it, unlike the fire flags, which are used up by a shot.
    Flag(PlayLayer::kMoveRight) = 1;
    Step();
    const float speed = ship_->velocity.x;
    EXPECT_NEAR(ship_->GetPositionX(), x_ + speed * kFrame, 0.01f);
    // One step adds 50/60, about 0.83, which still cuts down to index 0. The second step makes it
    // 1.67 and so index 1, the first frame that looks banked.
    EXPECT_NEAR(ship_->bank, 50.0f * kFrame, 1e-4f);
    EXPECT_TRUE(ship_->IsFrameDisplayed("nl_01.psd"));
    Step();
    EXPECT_EQ(ship_->frameIndex, 1);
    EXPECT_TRUE(ship_->IsFrameDisplayed("nl_02.psd"));
    EXPECT_TRUE(ship_->GetBaseSprite()->isFlippedX());
    // Five steps would bring the bank to 4.17, so the exact 4 shows the limit at work.
    Step(3);
    EXPECT_FLOAT_EQ(ship_->bank, 4.0f);
    EXPECT_TRUE(ship_->IsFrameDisplayed("nl_04.psd"));

    // Both buttons: the ship stays and straightens by 50 steps a second.
    Flag(PlayLayer::kMoveLeft) = 1;
    const float x = ship_->GetPositionX();
    Step();
    EXPECT_FLOAT_EQ(ship_->GetPositionX(), x);
    EXPECT_NEAR(ship_->bank, 4.0f - 50.0f * kFrame, 1e-4f);
    // Six steps at 0.83 would take the bank from 4 to -1. It has to stop at zero and not swing
    // over to the other side.
    Step(5);
    EXPECT_FLOAT_EQ(ship_->bank, 0.0f);
    EXPECT_EQ(ship_->frameIndex, 0);

    // Held long enough, each way ends with the ship's side on the window's edge.
    const float winWidth = eng::Director::getInstance().getWinSize().width;
    Flag(PlayLayer::kMoveLeft) = 0;
    Step(120);
    // The position is the ship's centre, so the limit lies half a width inside the window. The
    // comparison is exact because the ship is set onto the limit, not merely stopped near it.
    EXPECT_FLOAT_EQ(ship_->GetPositionX(), winWidth - w_ / 2.0f);
    Flag(PlayLayer::kMoveRight) = 0;
    Flag(PlayLayer::kMoveLeft) = 1;
    Step(120);
    EXPECT_FLOAT_EQ(ship_->GetPositionX(), w_ / 2.0f);
    // The bank keeps its full tilt while the button is held, even with the ship standing at the
    // edge.
    EXPECT_FLOAT_EQ(ship_->bank, -4.0f);
    EXPECT_FALSE(ship_->GetBaseSprite()->isFlippedX());

    // Under scripted control the steering flags are dropped.
    ship_->controlMode = 0;
    // Mode 0 is the one the fly-in ends in and mode 2 is player control. The flag is cleared and
    // not just ignored, so an old press cannot steer once control comes back.
    Step();
    EXPECT_EQ(Flag(PlayLayer::kMoveLeft), 0);
    EXPECT_FLOAT_EQ(ship_->GetPositionX(), w_ / 2.0f);
}

TEST_F(PlayerTest, TheLaserBurnsOneUnitInOneAndAHalfSecondsAndStopsWithItsSoundAtNoAmmunition) {
    // At level 1 a primary volley would be due at once, so an empty step proves that the laser
    // holds it back. Wings 0 give the laser its two side beams.
    play_->playerFireLevel = 1;
    play_->playerHasBonusWeapon = 0;
    play_->playerAltWeapon = 2;
    play_->playerAltWeaponAmmo = 3;
    // Setting the field directly skips what the button does, so the pulse, the beam lengths and
    // the ammunition timer have to be filled in by hand as well.
    ship_->laserActive = true;  // as the alternate-fire button switches it on
    ship_->laserAlpha = 0.5f;
    ship_->laserAlphaSpeed = 10.0f;
    ship_->laserLength[0] = 300.0f;
    ship_->laserLength[1] = 200.0f;
    ship_->laserLength[2] = 100.0f;
    ship_->ammoUseTime = 0.0f;

    std::vector<Bullet*> shots = StepForBullets();
    EXPECT_TRUE(shots.empty()) << "the laser blocks the primary weapon";
    // Kept as a reference to the live log, so that the loop at the end sees the stop call that is
    // added much later.
    const auto& log = eng::AudioEngine::getInstance()->getCallLog();
    ASSERT_EQ(Played("nl_laser_gun"), 1);
    // Remembered here because stopping the sound sets the ship's own id back to kInvalidAudioId.
    const unsigned laserId = ship_->laserSoundId;
    EXPECT_TRUE(ship_->laserSoundPlaying);
    // The beams: centre, left and right wing, pulsing from 0.5 at 10 a second.
    const float alpha = 0.5f + 10.0f * kFrame;
    EXPECT_NEAR(ship_->laserAlpha, alpha, 1e-4f);
    // Same order as laserLength: centre, left, right. The three different lengths would expose
    // beams that are mixed up.
    const float beamX[3] = {x_, x_ - 0.35f * w_, x_ + 0.35f * w_};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* beam = ship_->laserSprites[i];
        ASSERT_TRUE(beam->isVisible()) << i;
        EXPECT_EQ(beam->getOpacity(), static_cast<int>(alpha * 255.0f)) << i;
        EXPECT_NEAR(beam->getScaleY() * beam->getContentSize().height, ship_->laserLength[i],
                    0.01f);
        EXPECT_NEAR(beam->getPositionX(), beamX[i], 0.01f) << i;
        // A beam is placed by its centre, so half its length is added to make it start at the
        // ship: 300 long means 150 above the ship's position.
        EXPECT_NEAR(beam->getPositionY(), y_ + ship_->laserLength[i] / 2.0f, 0.01f) << i;
        EXPECT_EQ(beam->getColor(), eng::Color3B(255, 0, 0));
    }

    int frames = 1;
    unsigned lastStep = 0;  // the director's frame number at the start of the last step
    // The limit of 400 lets a laser that does not stop fail the frame count below instead of
    // hanging the test.
    while (ship_->laserActive && frames < 400) {
        lastStep = eng::Director::getInstance().getTotalFrames();
        shots = StepForBullets();
        // The frame the laser runs dry, the primary weapon fires again.
        EXPECT_EQ(shots.empty(), ship_->laserActive);
        ++frames;
        // A unit lasts 1.5 s, which is 90 frames. Looking one frame later leaves room for rounding
        // in the summed time.
        if (frames == 91) {
            EXPECT_EQ(play_->playerAltWeaponAmmo, 2);
        }
        // The pulse moves by about 0.17 a frame and so covers the range from 0.5 to 1 in three
        // frames. It must turn at both ends without stepping past them.
        EXPECT_GE(ship_->laserAlpha, 0.5f);
        EXPECT_LE(ship_->laserAlpha, 1.0f);
    }
    // 4.5 s of fire at 1/60 s a frame, give or take the frame the running sum needs.
    EXPECT_NEAR(frames, 270, 1);
    EXPECT_EQ(play_->playerAltWeaponAmmo, 0);
    EXPECT_EQ(play_->gameMessageId, 17);
    EXPECT_FALSE(ship_->laserSoundPlaying);
    EXPECT_EQ(ship_->laserSoundId, GameManagerBase::kInvalidAudioId);
    // The loop was stopped in the frame the laser ran dry.
    int stops = 0;
    for (const auto& c : log) {
        // The id keeps stops of other sounds out of the count.
        if (c.name != "stopEffect" || c.id != laserId) continue;
        ++stops;
        EXPECT_GE(c.frame, lastStep);
    }
    EXPECT_EQ(stops, 1);
    for (eng::Sprite* beam : ship_->laserSprites) EXPECT_FALSE(beam->isVisible());
}

TEST_F(PlayerTest, ABeamWithoutHeightIsNotScaled) {
    Quiet();
    play_->playerAltWeapon = 2;
    play_->playerAltWeaponAmmo = 3;
    ship_->laserActive = true;
    ship_->laserLength[0] = 250.0f;
    eng::Sprite* beam = ship_->laserSprites[0];
    // The scale comes from the beam's length over the sprite's height, so an empty rectangle would
    // mean dividing by zero. The scale is set to 1 first to show that it is left alone while the
    // beam still appears.
    beam->setTextureRect(eng::Rect(0, 0, 0, 0));
    beam->setScaleY(1.0f);
    Step();
    EXPECT_TRUE(beam->isVisible());
    EXPECT_FLOAT_EQ(beam->getScaleY(), 1.0f);
}

TEST_F(PlayerTest, FireballsUseOneUnitPerTwoShotsAndPressesWithinTheGateAreLost) {
    Quiet();
    play_->playerAltWeapon = 4;
    play_->playerAltWeaponAmmo = 2;
    ship_->ammoUseTime = 0.0f;
    int fireballs = 0;
    for (int press = 0; press < 3; ++press) {
        Flag(PlayLayer::kAltFire) = 1;
        for (Bullet* b : StepForBullets()) {
            EXPECT_EQ(b->type, kinds::kFireball);
            EXPECT_NEAR(b->GetPositionX(), x_, 0.01f);
            EXPECT_NEAR(b->GetPositionY(), y_, 0.01f);
            ++fireballs;
        }
        EXPECT_EQ(Flag(PlayLayer::kAltFire), 0);
        // With the step that fires, presses are 37 frames or about 0.62 s apart.
        Step(36);  // 0.6 s: the next press passes the half-second gate
    }
    EXPECT_EQ(fireballs, 3);
    EXPECT_EQ(Played("nl_homing"), 3);
    // The timer counts shots here: the first press brings it to 1, the second uses a unit and
    // starts it over, the third brings it to 1 again. That leaves one unit of two, and the fourth
    // press uses it up and shows message 17.
    EXPECT_EQ(play_->playerAltWeaponAmmo, 1);
    EXPECT_FLOAT_EQ(ship_->ammoUseTime, 1.0f);
    EXPECT_NE(play_->gameMessageId, 17);
    Flag(PlayLayer::kAltFire) = 1;
    Step();
    EXPECT_EQ(play_->playerAltWeaponAmmo, 0);
    EXPECT_EQ(play_->gameMessageId, 17);
}

TEST_F(PlayerTest, HomingMissilesFlyFromTheShipAndEachWingAndAPressTooSoonIsForgotten) {
    Quiet();
    play_->playerHasBonusWeapon = 0;
    play_->playerFireLevel = 0;
    play_->playerAltWeapon = 1;
    play_->playerAltWeaponAmmo = 5;
    Flag(PlayLayer::kAltFire) = 1;
    // The wings fire volleys of their own even at level 0, so the missiles have to be picked out
    // by kind.
    std::vector<Bullet*> missiles;
    for (Bullet* b : StepForBullets())
        if (b->type == kinds::kHomingMissile) missiles.push_back(b);
    ASSERT_EQ(missiles.size(), 3u);
    const float xs[3] = {x_, x_ - 0.25f * w_, x_ + 0.25f * w_};
    const float ys[3] = {y_, y_ + 0.125f * h_, y_ + 0.125f * h_};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(missiles[i]->GetPositionX(), xs[i], 0.01f) << i;
        EXPECT_NEAR(missiles[i]->GetPositionY(), ys[i], 0.01f) << i;
    }
    // The whole salvo of three costs one unit and plays one sound.
    EXPECT_EQ(play_->playerAltWeaponAmmo, 4);
    EXPECT_EQ(Played("nl_homing"), 1);
    EXPECT_FLOAT_EQ(ship_->lastAltFireTime, play_->gameTime);

    // 0.3 s later: the press is taken and dropped; nothing follows once the gate opens.
    Step(17);
    Flag(PlayLayer::kAltFire) = 1;
    int later = 0;
    // Sixty frames reach well past the half-second gate, so a press that had been stored would
    // show up as a late missile.
    for (int frame = 0; frame < 60; ++frame)
        for (Bullet* b : StepForBullets()) later += b->type == kinds::kHomingMissile;
    EXPECT_EQ(later, 0);
    EXPECT_EQ(play_->playerAltWeaponAmmo, 4);

    // The electro line: one bullet, its own sound.
    play_->playerAltWeapon = 3;
    Flag(PlayLayer::kAltFire) = 1;
    std::vector<Bullet*> lines = StepForBullets();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->type, kinds::kElectroLine);
    EXPECT_EQ(Played("nl_electro_line"), 1);
    EXPECT_EQ(play_->playerAltWeaponAmmo, 3);
}

TEST_F(PlayerTest, PressesWithoutAWeaponShowTheirMessages) {
    Quiet();
    play_->playerAltWeapon = 0;
    Flag(PlayLayer::kAltFire) = 1;
    EXPECT_TRUE(StepForBullets().empty());
    EXPECT_EQ(play_->gameMessageId, 17);
    Flag(PlayLayer::kAltFire) = 0;
    play_->playerAltWeapon = 3;
    play_->playerAltWeaponAmmo = 0;
    // Clears the message of the first press, or the second check would pass on the old 17. An
    // empty weapon slot and a weapon without ammunition share that message.
    play_->gameMessageId = 0;
    Flag(PlayLayer::kAltFire) = 1;
    EXPECT_TRUE(StepForBullets().empty());
    EXPECT_EQ(play_->gameMessageId, 17);
    Flag(PlayLayer::kAltFire) = 0;
    play_->playerSpecMissileType = 0;
    Flag(PlayLayer::kSpecFire) = 1;
    EXPECT_TRUE(StepForBullets().empty());
    EXPECT_EQ(play_->gameMessageId, 18);
}

TEST_F(PlayerTest, SpecialWeaponsFireTheirPatterns) {
    Quiet();
    const eng::Size win = eng::Director::getInstance().getWinSize();
    const float bottom = manager_->GetContentDeltaBottomY();

    // 1: one missile that bursts when it climbs high enough.
    play_->playerSpecMissileType = 1;
    Flag(PlayLayer::kSpecFire) = 1;
    std::vector<Bullet*> shots = StepForBullets();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->type, kinds::kPlayerMissile);
    EXPECT_TRUE(shots[0]->radialBlastOnClimb);
    EXPECT_NEAR(shots[0]->GetPositionX(), x_, 0.01f);
    EXPECT_EQ(Played("nl_specfire"), 1);
    EXPECT_EQ(play_->playerSpecMissileType, 0);  // used
    EXPECT_EQ(Flag(PlayLayer::kSpecFire), 0);

    // 2: six missiles from each side on alternate rows, sideways at 864.
    play_->FreeAllObjects(true);
    // Twenty frames are a third of a second, longer than the quarter second a special waits after
    // an alternate shot.
    Step(20);
    play_->playerSpecMissileType = 2;
    Flag(PlayLayer::kSpecFire) = 1;
    shots = StepForBullets();
    ASSERT_EQ(shots.size(), 12u);
    const float step = play_->GetPlayAreaH() * 0.8f / 13.0f;
    for (int i = 0; i < 12; ++i) {
        const bool fromLeft = i < 6;
        // The left side takes the odd rows 1 to 11 and the right side the even rows 2 to 12. For
        // example, i = 5 gives row 11 and i = 6 gives row 2.
        const int row = fromLeft ? 2 * i + 1 : 2 * (i - 6) + 2;
        const float half = shots[i]->GetSizeX() / 2.0f;
        // The missiles start almost wholly outside the window, with just 0.1 of their width
        // reaching in.
        EXPECT_NEAR(shots[i]->GetPositionX(), fromLeft ? 0.1f - half : win.width + half - 0.1f,
                    0.01f)
            << i;
        EXPECT_NEAR(shots[i]->GetPositionY(), win.height - row * step, 0.01f) << i;
        EXPECT_FLOAT_EQ(shots[i]->velocity.x, fromLeft ? 864.00006f : -864.00006f) << i;
        EXPECT_FLOAT_EQ(shots[i]->velocity.y, 0.0f) << i;
    }

    // 3: nine missiles in a row across the window.
    play_->FreeAllObjects(true);
    Step(20);
    play_->playerSpecMissileType = 3;
    Flag(PlayLayer::kSpecFire) = 1;
    shots = StepForBullets();
    ASSERT_EQ(shots.size(), 9u);
    std::vector<float> xs;
    for (Bullet* b : shots) {
        xs.push_back(b->GetPositionX() / win.width);
        EXPECT_NEAR(b->GetPositionY(), bottom + 100.1f, 0.01f);
    }
    // Sorted because the order in which the row is created does not matter, only that it fills the
    // places from 0.1 to 0.9 of the width.
    std::sort(xs.begin(), xs.end());
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(xs[i], 0.1f + 0.1f * i, 1e-5f) << i;
    // The log has not been cleared since the test began, so this is one sound for each of the
    // three specials, however many missiles they fire.
    EXPECT_EQ(Played("nl_specfire"), 3);

    // 4: the play layer fires its volleys; the ship itself plays nothing.
    play_->FreeAllObjects(true);
    Step(20);
    play_->playerSpecMissileType = 4;
    Flag(PlayLayer::kSpecFire) = 1;
    eng::AudioEngine::getInstance()->clearCallLog();
    Step();
    EXPECT_TRUE(play_->specVolleyActive || play_->specVolleyCount > 0);
    EXPECT_EQ(play_->playerSpecMissileType, 0);
    EXPECT_EQ(Played("nl_specfire"), play_->specVolleyCount) << "one per volley only";
}

TEST_F(PlayerTest, ASpecialWaitsAQuarterSecondAfterAnAlternateShot) {
    Quiet();
    play_->playerAltWeapon = 3;
    play_->playerAltWeaponAmmo = 5;
    Flag(PlayLayer::kAltFire) = 1;
    ASSERT_EQ(StepForBullets().size(), 1u);
    const float shotTime = play_->gameTime;
    play_->playerSpecMissileType = 1;
    Flag(PlayLayer::kSpecFire) = 1;
    int frames = 0;
    // The loop leaves before the flag check on the frame that fires, as the shot uses up the
    // press. Without any shot it ends after 60 frames and the upper time limit below fails.
    while (frames < 60) {
        ++frames;
        if (!StepForBullets().empty()) break;
        EXPECT_EQ(Flag(PlayLayer::kSpecFire), 1) << "the press is kept while it waits";
    }
    EXPECT_GT(play_->gameTime - shotTime, 0.25f);
    // The limit is 0.275 s: a shot after 16 frames, about 0.267 s, passes and one after 17 frames
    // does not.
    EXPECT_LE(play_->gameTime - shotTime, 0.25f + 1.5f * kFrame);
}

TEST_F(PlayerTest, ShieldsShowAtTheShipWithTheLayersOpacity) {
    Quiet();
    // Without a pulse the alpha stays at 0.6, and the long duration keeps the shield from running
    // out between the steps.
    play_->shieldPulseSpeed = 0.0f;
    play_->shieldAlpha = 0.6f;
    play_->shieldStartTime = play_->gameTime;
    play_->shieldDuration = 100.0f;
    play_->playerShieldMode = 1;
    Step();
    EXPECT_TRUE(ship_->shieldSprite->isVisible());
    EXPECT_FALSE(ship_->riposteShieldSprite->isVisible());
    EXPECT_EQ(ship_->shieldSprite->getOpacity(), static_cast<int>(0.6f * 255.0f));
    EXPECT_FLOAT_EQ(ship_->shieldSprite->getPositionX(), ship_->GetPositionX());
    EXPECT_FLOAT_EQ(ship_->shieldSprite->getPositionY(), ship_->GetPositionY());
    EXPECT_FLOAT_EQ(ship_->shieldSprite->getScale(), 0.95f);
    play_->playerShieldMode = 2;
    Step();
    EXPECT_FALSE(ship_->shieldSprite->isVisible());
    EXPECT_TRUE(ship_->riposteShieldSprite->isVisible());
    play_->playerShieldMode = 0;
    Step();
    EXPECT_FALSE(ship_->riposteShieldSprite->isVisible());
    // The order from the bottom is beams 9, ship 10, engine flame 11 and shields 12.
    EXPECT_EQ(ship_->shieldSprite->getLocalZOrder(), 12);
    EXPECT_EQ(ship_->laserSprites[0]->getLocalZOrder(), 9);
    EXPECT_EQ(ship_->GetBaseSprite()->getLocalZOrder(), 10);
}

TEST_F(PlayerTest, TheEngineFlameSitsUnderTheShipAndComesBackAfterTheLevelRestart) {
    Quiet();
    Step();
    FXObjectWrapper* flame = ship_->engineEffect;
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->type, kinds::kFXEngine);
    EXPECT_EQ(flame->getLocalZOrder(), 11);
    EXPECT_TRUE(flame->enabled);
    EXPECT_FALSE(flame->trashed);
    EXPECT_FLOAT_EQ(flame->GetPositionX(), ship_->GetPositionX());
    EXPECT_FLOAT_EQ(flame->GetPositionY(), ship_->GetPositionY() - 0.375f * h_);

    // The earned-life restart ends every effect but keeps the ship: the ship takes a live
    // flame again, and the next engine-kind wrapper (a missile's trail) is another one.
    play_->FreeAllObjects(true);
    play_->RespawnPlayer();
    ASSERT_NE(ship_->engineEffect, nullptr);
    EXPECT_FALSE(ship_->engineEffect->trashed);
    EXPECT_TRUE(ship_->engineEffect->enabled);
    FXObjectWrapper* trail = play_->CreateFXObjectWrapper(kinds::kFXEngine, 5);
    EXPECT_NE(trail, ship_->engineEffect);
    Step(30);
    EXPECT_TRUE(ship_->engineEffect->enabled);
    EXPECT_FALSE(ship_->engineEffect->trashed);
    EXPECT_FLOAT_EQ(ship_->engineEffect->GetPositionY(), ship_->GetPositionY() - 0.375f * h_);

    // Every effect ended behind the ship's back: it takes a new flame at its next frame.
    play_->FreeAllObjects(true);
    // Either form is allowed between frames: the ship may have let go of the flame or may still
    // point to the ended one.
    EXPECT_TRUE(ship_->engineEffect == nullptr || ship_->engineEffect->trashed);
    Step();
    ASSERT_NE(ship_->engineEffect, nullptr);
    EXPECT_FALSE(ship_->engineEffect->trashed);
    EXPECT_TRUE(ship_->engineEffect->enabled);
}

TEST_F(PlayerTest, AShipLostIsHiddenForTheProtectionThenShownAgain) {
    Quiet();
    Step();
    play_->numLives = 3;
    eng::AudioEngine::getInstance()->clearCallLog();
    play_->OnPlayerDead();
    EXPECT_EQ(Played("nl_explo"), 1);
    Step();
    EXPECT_FALSE(ship_->GetBaseSprite()->isVisible());
    ASSERT_NE(ship_->engineEffect, nullptr);
    // The flame is switched off but kept, so it can be switched on again when the ship returns.
    EXPECT_FALSE(ship_->engineEffect->enabled);
    EXPECT_TRUE(StepForBullets().empty());
    const int frames = StepUntil([&] { return ship_->GetBaseSprite()->isVisible(); }, 300);
    // The play layer's two seconds of protection, then the ship shows with its flame.
    EXPECT_NEAR(frames, 120, 2);
    EXPECT_TRUE(ship_->engineEffect->enabled);
    EXPECT_EQ(ship_->controlMode, 2);
    // Quiet left the level at 0, where no bullets would appear. Twenty frames are longer than the
    // 16 between volleys, so at least one must fall within them.
    play_->playerFireLevel = 1;
    int shots = 0;
    for (int i = 0; i < 20; ++i) shots += static_cast<int>(StepForBullets().size());
    EXPECT_GT(shots, 0) << "weapons free again";
}

TEST_F(PlayerTest, CleanupBeforeAnySetupAndSoundsOfTheShip) {
    Player* fresh = Player::create();
    ASSERT_NE(fresh, nullptr);
    // Holds the ship for the length of these checks, as it belongs to no play layer. The release
    // below matches it.
    fresh->retain();
    fresh->Cleanup();  // the first game's clean-up comes before the first Setup
    EXPECT_TRUE(fresh->trashed);
    EXPECT_EQ(fresh->engineEffect, nullptr);
    EXPECT_EQ(fresh->collisionSlots[0].shapeType, GameObject::kShapeRect);
    // The collision rectangle is there without any Setup: 0.85 * 128 * 0.95 gives 103.36 wide and
    // 0.5 * 112 * 0.95 gives 53.2 high.
    EXPECT_NEAR(fresh->collisionSlots[0].shapeWidth, 0.85f * 128.0f * 0.95f, 0.01f);
    EXPECT_NEAR(fresh->collisionSlots[0].shapeHeight, 0.5f * 112.0f * 0.95f, 0.01f);
    fresh->release();

    eng::AudioEngine::getInstance()->clearCallLog();
    ship_->PlayBonusWeaponExploSound();
    ship_->PlaySpecFireSound();
    ship_->PlayExploSound();
    EXPECT_EQ(Played("nl_bonusweapon_explo"), 1);
    EXPECT_EQ(Played("nl_specfire"), 1);
    EXPECT_EQ(Played("nl_explo"), 1);
    ship_->PlayLaserGunSound();
    const auto& log = eng::AudioEngine::getInstance()->getCallLog();
    ASSERT_FALSE(log.empty());
    // Reads the last entry, so nothing else may play between PlayLaserGunSound and this check.
    EXPECT_TRUE(log.back().flag) << "the laser loops";
    EXPECT_EQ(static_cast<int>(log.back().id), ship_->laserSoundId);
    ship_->StopLaserGunSound();
    EXPECT_EQ(ship_->laserSoundId, GameManagerBase::kInvalidAudioId);
}

// The fly-in from a new game: the ship climbs from below the window at half its speed and
// hands over with its weapons locked once it stands above the controls.
class FlyInTest : public FieldTest {};

// Starts a real new game instead of the prepared field, since the fly-in belongs to the play
// states that lead up to playing. The test follows controlMode from 1, the climb, through 0, the
// locked wait, to 2, player control.
TEST_F(FlyInTest, TheShipClimbsAtHalfItsSpeedAndEndsLockedAboveTheControls) {
    EnterGameScene();
    if (HasFatalFailure()) return;
    manager_->setMoveTutorialShowCount(2);
    play_->NewGame();
    play_->storySkipRequested = true;
    ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStateFlyIn; }, 2000), 0);
    Player* ship = play_->player;
    const float h = ship->GetSizeY();
    EXPECT_EQ(ship->controlMode, 1);
    // Introduced just below the window (the ship may have made its first step in the frame
    // the state changed).
    const float climbStep = 0.5f * 409.584f * kFrame;
    const bool moved = ship->GetPositionY() > -h / 2.0f;
    EXPECT_NEAR(ship->GetPositionY(), -h / 2.0f + (moved ? climbStep : 0.0f), 1e-3f);
    // The climb ends with the ship's lower edge 100 above the content's bottom, and half the
    // height turns that into the centre.
    const float top = manager_->GetContentDeltaBottomY() + 100.0f + h / 2.0f;
    float last = ship->GetPositionY();
    int frames = moved ? 1 : 0;
    while (ship->controlMode == 1 && frames < 1000) {
        Step();
        ++frames;
        EXPECT_TRUE(ship->GetBaseSprite()->isVisible());
        // The last step is left out because it ends exactly on the top and may be shorter than a
        // full one.
        if (ship->controlMode == 1) {
            EXPECT_NEAR(ship->GetPositionY() - last, 0.5f * ship->velocity.y * kFrame, 1e-3f);
            EXPECT_TRUE(Items(play_->liveBullets).empty()) << "no firing in the fly-in";
        }
        last = ship->GetPositionY();
    }
    const float climb = top + h / 2.0f;
    // The way runs from half a height below zero up to the top. Dividing it by the step gives the
    // frame count, with one frame of leeway for that last part step.
    EXPECT_NEAR(frames, climb / climbStep, 1.0f);
    EXPECT_EQ(ship->controlMode, 0);
    EXPECT_TRUE(ship->weaponsLocked);
    EXPECT_FALSE(ship->laserActive);
    EXPECT_FLOAT_EQ(ship->GetPositionY(), top);
    ASSERT_NE(ship->engineEffect, nullptr);
    EXPECT_TRUE(ship->engineEffect->enabled);
    EXPECT_FLOAT_EQ(ship->engineEffect->GetPositionY(), top - 0.375f * h);
    // Player control (and its weapons) comes with play state 3.
    ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStatePlaying; }, 2000), 0);
    EXPECT_EQ(ship->controlMode, 2);
    EXPECT_FALSE(ship->weaponsLocked);
}

}  // namespace
}  // namespace objtest
