/*
 * Runs the play layer from story text to results: `update` advances one play state per frame, and
 * `BeginPlayState` does the one-off work of entering a state. The story hands over to the fly-in,
 * which slides the fire controls in and zeroes the clock before play begins; game over lets the
 * world run on briefly, then shows the results. Nearly every delay is the difference between
 * `gameTime` and a stored start time, so a menu opened during play freezes them together by
 * keeping `gameTime` still. `shownMenuId` (-1 for none) decides between world and menu animation.
 * Objects live in live and free lists that the destructor releases.
 */
#include "game/play/PlayLayer.h"

#include <algorithm>
#include <cstdlib>

#include "framework/AppConfig.h"
#include "framework/CommonScene.h"
#include "framework/InGameUILayer.h"
#include "framework/widgets/MyMenuItem.h"
#include "game/manager/GameManager.h"
#include "game/objects/Bullet.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/ParticleEffect.h"
#include "game/objects/Player.h"
#include "game/objects/PowerUp.h"
#include "platform/audio/AudioEngine.h"
#include "platform/label/Label.h"
#include "platform/menu/Menu.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

namespace {

// Typed out with `substr`, which counts bytes, so a character of more than one byte would be cut
// in half for a moment while it is being typed.
constexpr const char* kStoryText =
    "The future of our universe is in danger, a horde of a strange alien race is invading our "
    "universe. Our defense is crushed, and our planets are on the edge of total annihilation. "
    "We have no other options than sending out an elite commander deep into the heart of the "
    "alien horde to stop the invasion. We have the most advanced space fighter available for "
    "this mission: the Nebula Lynx. The fate of our universe is in your hands Commander. Good "
    "luck...";

// Seconds.
constexpr float kStoryHold = 3.0f;             // after the last character
constexpr float kStoryFadeSpeed = 0.7f;        // opacity fraction per second
constexpr float kControlsSlideSpeed = 240.0f;  // points per second
constexpr float kRespawnProtection = 2.0f;
constexpr float kShieldWarning = 3.0f;  // before the end of a 15 s or 10 s shield
// The value doubles as a marker: `update` compares `shieldDuration` with it and gives a shield of
// exactly this length neither the warning nor the switch-off sound. A new shield of 3 s would be
// silent too.
constexpr float kDeathShield = 3.0f;    // the silent shield after a death
// Between the alpha limits 0.4 and 1.0 this makes 0.6 / 5 = 0.12 s each way.
constexpr float kShieldPulse = 5.0f;    // opacity fraction per second
constexpr float kMultiplierDuration = 15.0f;
constexpr float kGameOverWorld = 3.0f;  // the world keeps running after game over
constexpr float kResultsTimeout = 20.0f;
constexpr float kVolleyInterval = 0.5f;
constexpr float kVolleyOffsetX = 153.6f;   // points either side of the ship
constexpr float kVolleyTurnRate = 320.0f;  // degrees per second
constexpr float kDuelLaserCharge = 3.0f;
constexpr float kDuelLaserFire = 5.0f;
constexpr float kDuelLaserPause = 5.0f;
constexpr float kPlayAreaBottom = 100.0f;  // points above the content bottom

// Null while no game manager exists, so the callers test the result before using it.
GameManager* Manager() { return GameManager::Singleton; }

float ContentBottom() { return Manager() ? Manager()->GetContentDeltaBottomY() : 0.0f; }

void Play(const char* sound, bool loop = false) {
    if (Manager()) Manager()->PlayAudio(sound, loop, 1.0f, false);
}

template <class T>
void PauseList(List<T*>& list, bool pause) {
    // The next link is read after the call, so `OnGamePaused` must not remove its object from this
    // list.
    for (auto* n = list.head; n; n = n->next) n->value->OnGamePaused(pause);
}

// Moves `value` by rate x dt and bounces it between lo and hi, flipping the rate's sign.
void Bounce(float& value, float& rate, float dt, float lo, float hi) {
    // An overshoot is clamped, not reflected: 0.98 at rate 5 with a step of 0.02 s gives 1.08,
    // stored as 1.0 with rate -5. The caller has to keep both variables between frames, or the
    // direction is lost.
    value += dt * rate;
    if (value < lo) {
        value = lo;
        rate = -rate;
    } else if (value > hi) {
        value = hi;
        rate = -rate;
    }
}

}  // namespace

PlayLayer* PlayLayer::create() { return eng::createWithInit<PlayLayer>(); }

PlayLayer::~PlayLayer() {
    // The pools hold one retain of every object they made. The layer goes with the game
    // scene, so nothing here may go through the game manager (the trash protocol, Cleanup):
    // the objects are let go as they are; their sprites are still this layer's children.
    auto releaseAll = [](auto& list) {
        // One release per entry matches the one retain per object, so an object must never be in a
        // live and a free list at once; it would be released twice.
        for (auto* n = list.head; n; n = n->next) n->value->release();
        list.Clear();
    };
    releaseAll(liveEnemies);
    releaseAll(liveBullets);
    releaseAll(livePowerUps);
    releaseAll(liveFXWrappers);
    releaseAll(freeEnemies);
    releaseAll(freeBullets);
    releaseAll(freePowerUps);
    releaseAll(freeFXWrappers);
    for (auto& list : liveParticleEffects) releaseAll(list);
    for (auto& list : freeParticleEffects) releaseAll(list);
    if (player) {
        // The effect lists have been released by now, so the pointer is cleared before the player
        // goes and nothing in its teardown can reach through it.
        player->engineEffect = nullptr;
        player->release();
        player = nullptr;
    }
}

bool PlayLayer::init() {
    if (!GameLayer::init()) return false;
    AppConfig::Instance()->setAdParentNode(this);
    // Looked up once, so the scene and its child with tag 1 must exist before this layer is
    // initialised. The cast gives null for a child of another type, which is why later uses test
    // the pointer.
    if (Manager() && Manager()->gameScene)
        inGameUILayer = dynamic_cast<InGameUILayer*>(Manager()->gameScene->getChildByTag(1));
    interstitialDelay = 0.0f;
    duelLaserAudioId = GameManagerBase::kInvalidAudioId;
    shieldAlpha = 0.4f;
    shieldPulseSpeed = kShieldPulse;
    storyText = kStoryText;
    storyCharInterval = 0.062f;
    CreateSharedAnimations();
    player = Player::create();
    if (!player) return false;
    // Balanced by the release in the destructor; the player is in none of the pool lists.
    player->retain();
    return CreateHUD();
}

// ---- Show, hide, pause.

void PlayLayer::OnShow() {
    GameLayer::OnShow();
    registerTouchEventListener();
    registerKeyboardEventListener();
    registerMouseEventListener();
    scheduleUpdateWithPriority(kinds::kUpdatePlayer);
    if (inGameUILayer) inGameUILayer->setVisible(true);
    // -1 means no menu. `IsGamePaused` and the play states read it, so a stale id would leave the
    // world stopped.
    shownMenuId = -1;
    previousMenu = -1;
    for (eng::Label* label : resultsLabels)
        if (label) label->setVisible(false);
    for (eng::Node* node :
         {static_cast<eng::Node*>(tapToSkipLabel), static_cast<eng::Node*>(earnLifeButton),
          static_cast<eng::Node*>(shareButton)})
        if (node) node->setVisible(false);
    // Requests are flags that `update` carries out later. One left from an earlier visit would
    // otherwise act in the first frame of this one.
    earnLifeRequested = false;
    shareRequested = false;
    returnToMenuRequested = false;
}

void PlayLayer::OnHide() {
    GameLayer::OnHide();
    // With no more updates a menu slide could not finish, so the menu state is reset here at once
    // instead of through `HideMenu`.
    unscheduleUpdate();
    if (inGameUILayer) inGameUILayer->setVisible(false);
    if (menuOverlay) menuOverlay->setVisible(false);
    shownMenuId = -1;
    previousMenu = -1;
}

void PlayLayer::OnScreenResolutionChanged(float width, float height) {
    GameLayer::OnScreenResolutionChanged(width, height);
    // Both layers get the same shift, so the touch controls and labels stay lined up with the play
    // field.
    const float x = Manager() ? Manager()->GetDesktopPortraitScreenDeltaPosition() : 0.0f;
    setPositionX(x);
    if (inGameUILayer) inGameUILayer->setPositionX(x);
}

void PlayLayer::OnApplicationEnterBackground() {
    // Skipped when a menu is already open, because `ShowMenu` would start its slide-in again.
    if (isVisible() && playState == kStatePlaying && shownMenuId == -1) {
        PauseGame(true);
        ShowMenu(0);
    }
}

void PlayLayer::ClearTouchControls() {
    // -1 marks a control that no finger holds. Forgetting the touches on pause and respawn keeps a
    // control from staying pressed when the finger lifts in between.
    leftTouchId = rightTouchId = altFireTouchId = specFireTouchId = -1;
    std::fill(std::begin(controlFlags), std::end(controlFlags), 0);
}

// Freezes or wakes the objects and sound effects only. The clock stops because `update` sees
// `shownMenuId`, and music is paused and resumed by the callers, so a full pause needs all three.
void PlayLayer::PauseGame(bool pause) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    if (pause) {
        ClearTouchControls();
        audio->pauseAllEffects();
    } else {
        audio->resumeAllEffects();
    }
    if (player) player->OnGamePaused(pause);
    PauseList(liveEnemies, pause);
    PauseList(liveBullets, pause);
    PauseList(livePowerUps, pause);
    PauseList(liveFXWrappers, pause);
    for (auto& list : liveParticleEffects) PauseList(list, pause);
}

// Stays true during a menu's slide-out, since `shownMenuId` is cleared only when the slide ends.
bool PlayLayer::IsGamePaused() const { return !isVisible() || shownMenuId != -1; }

// ---- Play states.

void PlayLayer::BeginPlayState(int state) {
    // Has to run before `playState` is overwritten, as it depends on the state being left.
    if (playState == kStateStory) {
        if (storyLabel) storyLabel->setVisible(false);
        if (Manager()) Manager()->PlayGameMusic();
    }
    playState = state;
    // The waits and timeouts in `update` count from this moment, so entering the same state again
    // restarts them.
    stateStartTime = gameTime;
    if (earnLifeButton) earnLifeButton->setVisible(false);
    if (shareButton) shareButton->setVisible(false);
    if (state == kStateStory) {
        storyNextCharTime = gameTime;
        if (Manager()) Manager()->PlayStoryMusic();
        if (storyLabel) {
            storyLabel->setString("");
            storyLabel->setOpacity(255);
            storyLabel->setVisible(true);
        }
    } else if (state == kStatePlaying) {
        if (Manager()) Manager()->PlayGameMusic();
    } else if (state == kStateResults) {
        resultsTimeoutDone = false;
        for (eng::Label* label : resultsLabels)
            if (label) label->setVisible(true);
        if (tapToSkipLabel) {
            tapToSkipLabel->setVisible(true);
            tapToSkipLabel->setOpacity(0);
        }
        for (eng::Sprite* control :
             {altFireOffButton, altFireButton, specFireOffButton, specFireButton})
            if (control) control->setVisible(false);
        FillResultsLabels();
        if (CanOfferEarnLife() && earnLifeButton) {
            earnLifeButton->setVisible(true);
            earnLifeButton->setScale(1.75f);
            // Starts at the lower limit of the pulse in `update`, with the direction upwards.
            earnLifeButtonScale = 1.75f;
            earnLifeButtonPulse = 1.0f;
        }
    }
}

// Restarts the fly-in's one second wait and parks the controls below the screen. With a content
// bottom of 0 they start at -100 and, at 240 points per second, need about 0.42 s to reach 0.
void PlayLayer::OnPlayerIntroduceEnd() {
    stateStartTime = gameTime;
    fireControlsY = -(ContentBottom() + kPlayAreaBottom);
    Play("hud_ctrl_access");
}

// Brings the player back with one life, a 10 s shield and no special or bonus weapon. Score, level
// and play state are left alone, so the caller must see to the state.
void PlayLayer::RespawnPlayer() {
    ClearTouchControls();
    gameMessageId = 0;
    specMessageId = 0;
    respawnTime = -9999.0f;
    playerShieldMode = 1;
    shieldAlpha = 0.4f;
    shieldStartTime = gameTime;
    shieldDuration = 10.0f;
    shieldPulseSpeed = kShieldPulse;
    numLives = 1;
    // The shield only ages while this is false, so its 10 s start at once instead of after the 2 s
    // protection.
    respawnProtected = false;
    specVolleyActive = false;
    playerHasBonusWeapon = -1;
    adrenalineScore = 0;
    playerSpecMissileType = 0;
    if (!player) return;
    player->OnBonusWeaponChange();
    player->StopLaserGunSound();
    player->laserActive = false;
    player->ammoUseTime = 0.0f;
    player->Respawn();
    const float w = eng::Director::getInstance().getWinSize().width;
    // Centred, with the ship's lower edge resting on the bottom of the play area: half its height
    // is added because the position is its centre.
    player->SetPosition(std::round(w / 2.0f),
                        std::round(ContentBottom() + kPlayAreaBottom + player->GetSizeY() / 2.0f),
                        true);
    player->UpdateEffectsPosition();
    UpdatePlayerSpeed();
}

// The velocity is derived, so this must be called again after each change of `playerSpeedLevel`.
// Level 2 adds 172.8 points per second to the base speed.
void PlayLayer::UpdatePlayerSpeed() {
    if (!player) return;
    const float speed = Player::kBaseSpeed + 86.4f * playerSpeedLevel;
    player->velocity.set(speed, speed);
}

// What is left between the strip at the bottom and the HUD. A window 1024 high with content bottom
// 0 and a HUD of 60 gives 1024 - 160 = 864, and `GetPlayAreaMaxY` then gives 964, the lower edge
// of the HUD.
float PlayLayer::GetPlayAreaH() const {
    return eng::Director::getInstance().getWinSize().height -
           (ContentBottom() + kPlayAreaBottom + GetHUDDeltaY());
}

float PlayLayer::GetPlayAreaMaxY() const {
    return ContentBottom() + kPlayAreaBottom + GetPlayAreaH();
}

// Adds the top inset of the content to the base class value, so the play area shrinks with it.
float PlayLayer::GetHUDDeltaY() const {
    return (Manager() ? Manager()->GetContentDeltaTopY() : 0.0f) + CommonLayer::GetHUDDeltaY();
}

void PlayLayer::ThinkMasterAI() {
    // `update` also calls this in the game over state, where the world still moves; this test is
    // what stops new waves there.
    if (playState != kStatePlaying) return;
    // The switch silences the level director alone; the interstitial countdown goes on.
    if (!levelDirectorOff) ThinkMasterAIStandard();
    UpdateInterstitialCountdown();
}

int PlayLayer::GetLiveEnemiesCount() const {
    int count = 0;
    for (auto* n = liveEnemies.head; n; n = n->next) ++count;
    return count;
}

// Finds the first boss by a range test, so the boss kinds must stay consecutive and no other kind
// may be numbered between them. Null when no boss is alive.
Enemy* PlayLayer::GetBoss() const {
    for (auto* n = liveEnemies.head; n; n = n->next)
        if (n->value->type >= kinds::kBoss1 && n->value->type <= kinds::kBoss4) return n->value;
    return nullptr;
}

bool PlayLayer::IsTutorialDone() const {
    // Two showings count as done, matching the test for fewer than two in the fly-in. Without a
    // manager this is false.
    return Manager() && Manager()->getMoveTutorialShowCount() > 1;
}

// ---- The per-frame update.

void PlayLayer::update(float dt) {
    GameLayer::update(dt);
    // A hidden layer does nothing further: no clock, no ad polling, no HUD.
    if (!isVisible()) return;
    PollAds(dt);
    if (shareRequested) StartShareCapture();
    // Kept for code that is called without the time step, such as the bonus stream in the level
    // director.
    frameTime = dt;
    GameManager* manager = Manager();
    const float bottom = ContentBottom();

    switch (playState) {
        case kStateStory: {
            gameTime += dt;
            const int length = static_cast<int>(storyText.size());
            if (storyTypedChars < length && !storySkipRequested) {
                // At most one character per frame.
                if (gameTime - storyNextCharTime > storyCharInterval) {
                    // Advances by the interval, not to `gameTime`, so the average pace holds.
                    // After a 0.2 s hitch about three characters are due, and they follow in
                    // successive frames.
                    storyNextCharTime += storyCharInterval;
                    ++storyTypedChars;
                    if (storyLabel) storyLabel->setString(storyText.substr(0, storyTypedChars));
                    // From here the variable times the hold, so the 3 s count from the last
                    // character even if typing lagged behind.
                    if (storyTypedChars == length) storyNextCharTime = gameTime;
                }
            } else if (gameTime - storyNextCharTime > kStoryHold || storySkipRequested) {
                // The clamp makes the end test reliable and keeps a negative value out of the cast
                // to a byte. A skip request comes straight here without the hold.
                storyLabelAlpha = std::max(0.0f, storyLabelAlpha - kStoryFadeSpeed * dt);
                if (storyLabel)
                    storyLabel->setOpacity(static_cast<uint8_t>(storyLabelAlpha * 255.0f));
                if (storyLabelAlpha <= 0.0f) {
                    fireControlsY =
                        altFireOffButton ? -altFireOffButton->getContentSize().height : 0.0f;
                    // The state is entered first, which hides the story label and changes the
                    // music, and then the ship's entrance begins.
                    BeginPlayState(kStateFlyIn);
                    if (player) player->Introduce();
                    Play("nl_introduce");
                }
            }
            break;
        }

        case kStateFlyIn: {
            gameTime += dt;
            if (shownMenuId == 1) break;
            // The exact comparison of floats works because the slide below assigns `bottom` itself
            // when it arrives; a mere approach would never match.
            if (fireControlsY == bottom) {
                if (gameTime - stateStartTime > 1.0f) {
                    // Play must start with the clock at zero, so it is zeroed again after the one
                    // second wait that follows the slide.
                    gameTime = 0.0f;
                    stateStartTime = 0.0f;
                    levelTitleTime = 1;
                    if (manager && manager->getMoveTutorialShowCount() < 2) {
                        // The state stays at fly-in under the tutorial, and play is not entered in
                        // this branch.
                        ShowMenu(1);
                        PauseGame(true);
                        manager->PauseMusic();
                    } else {
                        BeginPlayState(kStatePlaying);
                        if (player) player->StartPlayerControl();
                    }
                }
            } else if (player && player->controlMode == 0 && gameTime - stateStartTime > 1.0f) {
                // Reached only once the ship's `controlMode` is 0 and a second has passed since
                // `stateStartTime`.
                fireControlsY += kControlsSlideSpeed * dt;
                if (fireControlsY >= bottom) {
                    fireControlsY = bottom;
                    gameTime = 0.0f;
                    stateStartTime = 0.0f;
                    Play("nebulalynx_ready");
                }
            }
            break;
        }

        case kStatePlaying:
        case kStateGameOver: {
            // `gameTime` stands still in this branch, so a shield with 4 s left still has 4 s
            // after a long pause.
            if (shownMenuId != -1) {
                UpdateMenuAnimation(dt);
            } else {
                gameTime += dt;
                // Respawn protection; the 3 s shield after a death starts when it ends.
                if (respawnProtected && numLives >= 1 &&
                    gameTime - respawnTime > kRespawnProtection) {
                    respawnProtected = false;
                    // The shield's age is counted from the end of the protection, so a 3 s shield
                    // ends 5 s after `respawnTime`.
                    shieldStartTime = gameTime;
                }
                if (!respawnProtected) {
                    if (playerShieldMode != 0) {
                        Bounce(shieldAlpha, shieldPulseSpeed, dt, 0.4f, 1.0f);
                        const float shieldAge = gameTime - shieldStartTime;
                        // A 15 s shield starts warning at 12 s, a 10 s one at 7 s.
                        if (shieldDuration != kDeathShield &&
                            shieldAge > shieldDuration - kShieldWarning) {
                            // The blink is reset only when no warning is running; doing so in each
                            // frame would hold it at its first step.
                            if (shieldWarning == 0) {
                                shieldWarningBlinkCount = 0;
                                shieldWarningBlinkAlpha = 0.0f;
                            }
                            shieldWarning = 31;
                        }
                        if (shieldAge > shieldDuration) {
                            playerShieldMode = 0;
                            secretShieldCount = 0;
                            if (shieldDuration != kDeathShield) Play("nl_shield_off");
                        }
                    }
                    if (scoreMultiplier != 1) {
                        // Nothing here zeroes the timer, so a new multiplier lasts its full 15 s
                        // only if `scoreMultiplierTime` is zeroed along with it.
                        scoreMultiplierTime += dt;
                        if (scoreMultiplierTime > kMultiplierDuration) scoreMultiplier = 1;
                    }
                }
                // The space duel's laser cycle: 3 s charging, 5 s firing, 5 s pause.
                if (currentLevel == -102 && !duelOver) {
                    // May be null; the laser's timers run on regardless and only the effects are
                    // skipped.
                    Enemy* duel = GetSpaceDuelEnemy();
                    if (spaceDuelLaserActive) {
                        duelLaserOnTime += dt;
                        if (duelLaserOnTime >= kDuelLaserFire) {
                            duelLaserOffTimer = kDuelLaserPause;
                            spaceDuelLaserActive = false;
                            if (duel) duel->StopSpaceDuelLaserGunFX();
                            // The firing sound loops, so it plays until stopped by the id kept
                            // when it started.
                            if (manager) manager->StopAudio(duelLaserAudioId);
                            duelLaserAudioId = GameManagerBase::kInvalidAudioId;
                        }
                    } else {
                        // One timer serves two phases: `duelLaserCharging` tells whether its end
                        // means the pause is over and charging begins, or the charge is full and
                        // the laser fires. A whole cycle takes 13 s.
                        duelLaserOffTimer -= dt;
                        if (duelLaserOffTimer <= 0.0f) {
                            if (duelLaserCharging) {
                                duelLaserOnTime = 0.0f;
                                spaceDuelLaserActive = true;
                                duelLaserCharging = false;
                                duelLaserAlpha = 0.5f;
                                duelLaserAlphaSpeed = 10.0f;
                                duelLaserAudioId =
                                    manager ? manager->PlayAudio("nl_laser_gun", true, 1.0f, false)
                                            : GameManagerBase::kInvalidAudioId;
                            } else {
                                duelLaserCharging = true;
                                duelLaserOffTimer = kDuelLaserCharge;
                                if (duel) duel->PlaySpaceDuelLaserGunFX();
                            }
                        }
                    }
                    if (spaceDuelLaserActive)
                        Bounce(duelLaserAlpha, duelLaserAlphaSpeed, frameTime, 0.5f, 1.0f);
                }
                CheckCollisions();
                // Special weapon 4: four volleys of two turning missiles, 0.5 s apart.
                if (specVolleyActive) {
                    specVolleyTimer -= dt;
                    if (specVolleyTimer <= 0.0f) {
                        specVolleyTimer = kVolleyInterval;
                        // Tested before the increment: counts 0, 1 and 2 carry on, and 3 clears
                        // the flag but still fires, which makes four volleys from a count of 0.
                        if (specVolleyCount >= 3) specVolleyActive = false;
                        ++specVolleyCount;
                        if (player) player->PlaySpecFireSound();
                        const float y = bottom + kPlayAreaBottom + 0.1f;
                        for (int side = 0; side < 2; ++side) {
                            Bullet* missile = CreateBullet(kinds::kPlayerMissile, 0);
                            if (!missile) continue;
                            const float x =
                                specVolleyX + (side == 0 ? kVolleyOffsetX : -kVolleyOffsetX);
                            missile->SetPosition(std::round(x), std::round(y), true);
                            missile->weaving = true;
                            missile->weaveAngle = 0.0f;
                            // Opposite signs make the two missiles of a pair turn in mirrored
                            // directions.
                            missile->weaveSpeed = side == 0 ? -kVolleyTurnRate : kVolleyTurnRate;
                        }
                    }
                }
                // Ten kills in a row arm a special weapon.
                if (playerSpecMissileType == 0 && adrenalineScore >= 10) {
                    specWeaponBlinkCount = 0;
                    specWeaponBlinkAlpha = 0.0f;
                    // The remainder is 0 to 3 and 0 means unarmed, hence the added 1. A nonzero
                    // type also keeps this block from drawing again while the kill count stays at
                    // ten or more.
                    playerSpecMissileType = static_cast<int>(lrand48() % 4) + 1;
                    Play("nl_spec_weapon_ready");
                    if (manager)
                        manager->setTipSpecFireShowCount(manager->getTipSpecFireShowCount() + 1);
                }
                // Runs after the collisions, so the director works with this frame's kills and
                // state.
                ThinkMasterAI();
            }
            if (playState == kStateGameOver && gameTime - stateStartTime > kGameOverWorld) {
                BeginPlayState(kStateResults);
                gameMessageId = 0;
                // An even count makes the results blink rise, so it starts from dark and
                // brightens.
                resultsBlinkCount = 0;
                resultsBlinkAlpha = 0.0f;
            }
            break;
        }

        case kStateResults: {
            gameTime += dt;
            // Once per visit, even when the scene switch lands a frame later.
            if (!resultsTimeoutDone && gameTime - stateStartTime > kResultsTimeout) {
                resultsTimeoutDone = true;
                if (manager) {
                    manager->RunSceneWithId(1, -1);
                    if (AppConfig::Instance()->getEnableRateAppByUser() &&
                        manager->getStatsTotalLevelsPlayed() >= 41)
                        manager->RateAppByUserDidSignificantEvent();
                }
            }
            // The tap-to-skip blink.
            resultsBlinkAlpha += (resultsBlinkCount % 2 ? -3.0f : 3.0f) * dt;
            // Clamping and counting at either end reverses the direction, as odd counts fall. At 3
            // per second each way takes a third of a second.
            if (resultsBlinkAlpha >= 1.0f || resultsBlinkAlpha <= 0.0f) {
                resultsBlinkAlpha = std::min(1.0f, std::max(0.0f, resultsBlinkAlpha));
                ++resultsBlinkCount;
            }
            if (tapToSkipLabel)
                tapToSkipLabel->setOpacity(static_cast<uint8_t>(resultsBlinkAlpha * 255.0f));
            if (earnLifeButton && earnLifeButton->isVisible()) {
                // `earnLifeButtonPulse` holds only the direction, 1 or -1. `Bounce` flips the
                // local rate, so it is scaled back and stored below; without that the button would
                // stick at its limit. From 1.75 to 2.0 takes half a second.
                float rate = earnLifeButtonPulse * 0.5f;
                Bounce(earnLifeButtonScale, rate, dt, 1.75f, 2.0f);
                earnLifeButtonPulse = rate * 2.0f;
                earnLifeButton->setScale(earnLifeButtonScale);
            }
            if (shareButton && shareButton->isVisible()) {
                Bounce(shareButtonScale, shareButtonPulse, dt, 1.0f, 1.25f);
                shareButton->setScale(shareButtonScale);
            }
            break;
        }

        default:
            break;
    }

    // Also runs while a menu is open, since the pause only affects the branches above.
    UpdateHUD();
    if (returnToMenuRequested) {
        // Cleared before the switch, so the request is carried out once even if further updates
        // follow.
        returnToMenuRequested = false;
        if (manager) manager->RunSceneWithId(1, -1);
    }
}

// ---- The overlay menus' slide (states 3 and 4 while a menu is shown).

void PlayLayer::UpdateMenuAnimation(float dt) {
    // `menuFade` is the distance from rest: 1 is fully off screen, 0 in place. At 4 per second a
    // slide takes a quarter of a second.
    if (menuFadingIn) {
        menuFade = std::max(0.0f, menuFade - 4.0f * dt);
        if (menuFade <= 0.0f) menuFadingIn = false;
    } else if (menuFadingOut) {
        menuFade = std::min(1.0f, menuFade + 4.0f * dt);
        if (menuFade >= 1.0f) {
            menuFadingOut = false;
            // The tag is acted on once: a later menu that closes without a choice (the move
            // tutorial) must not repeat an earlier pause menu's resume or quit.
            const int tag = pendingMenuItemTag;
            pendingMenuItemTag = 0;
            const int menu = shownMenuId;
            if (tag == 26) {
                // The world is woken only now, after the slide-out, and not when the item is
                // tapped.
                PauseGame(false);
                if (Manager()) Manager()->ResumeMusic();
            } else if (tag == 25) {
                HideMenu();
                if (Manager()) Manager()->RunSceneWithId(1, -1);
            }
            if (menuOverlay) menuOverlay->setVisible(false);
            if (menu == 0) {
                if (pauseMenu) pauseMenu->setVisible(false);
                if (pausedLabel) pausedLabel->setVisible(false);
            }
            // This lets `update` run the world again from the next frame, so it comes last, after
            // the items are hidden.
            shownMenuId = -1;
            return;
        }
    }
    if (shownMenuId == 0) {
        if (saveQuitItem && resumeItem) {
            // The way from the left item's resting place to just beyond the left edge. Resting at
            // 200 with a width of 120, it is 260 at fade 1, which puts the item at -60, and 130 at
            // fade 0.5, which puts it at 70. The right item moves the same distance the other way.
            const float d =
                (saveQuitItemX + saveQuitItem->getContentSize().width / 2.0f) * menuFade;
            saveQuitItem->setPositionX(saveQuitItemX - d);
            resumeItem->setPositionX(resumeItemX + d);
        }
        if (pausedLabel) {
            // The label's own opacity is the stored state, read back each frame as a fraction. It
            // swings between 1.0 and 0.3 at 3 per second, about 0.23 s each way.
            float v = pausedLabel->getOpacity() / 255.0f + pausedLabelPulse * dt * 3.0f;
            if (v >= 1.0f) {
                v = 1.0f;
                pausedLabelPulse = -1.0f;
            } else if (v <= 0.3f) {
                v = 0.3f;
                pausedLabelPulse = 1.0f;
            }
            pausedLabel->setOpacity(static_cast<uint8_t>(v * 255.0f));
        }
    }
}
