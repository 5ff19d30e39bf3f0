/*
 * Scrolls a looping strip of background tiles downwards behind the menu or the game, with a field
 * of falling stars on top. Each update reads the state of the scenes, moves the strip in use,
 * places the tiles that reach the screen, then restyles and moves the stars. During a stage
 * transition a second strip fades in over the game's at the same offset while the stars speed up,
 * stretch and change colour. TransitionBackgroundToStage() prepares that fade and
 * EndStageTransition() moves the target stage's pictures onto the game strip.
 */
#include "game/objects/BackgroundLayer.h"

#include <stdlib.h>

#include <cstdio>
#include <new>

#include "framework/GameManagerBase.h"
#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/base/Create.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteBatchNode.h"

namespace {

constexpr int kStarFrames = 8;
// Seconds of a transition: the stars speed up until kPeak, hold until kCalm, then slow down.
constexpr float kPeak = 1.5f;
// Slowing down mirrors the speeding up, so the stars are back to normal about 1.5 s after this, at
// 5 s.
constexpr float kCalm = 3.5f;
// The transition sounds start once the transition is this old (seconds).
constexpr float kStartSoundTime = 0.4f;
// Per second: the growth of the incoming tiles' opacity fraction, of the star speed factor
// and of the star stretch factor.
constexpr float kAlphaRate = 0.2f;
// Over the 1.5 s of speeding up, the speed factor goes from 1 to about 16 and the stretch factor
// from 1 to about 11.5.
constexpr float kSpeedRate = 10.0f;
constexpr float kStretchRate = 7.0f;
// The stars' colour while the transition holds (RGB fractions).
constexpr float kPeakColor[3] = {0.0f, 1.0f, 0.5f};
// Indexed by stage - 1; the number filled in is the tile's, counted from 1.
const char* const kStageFormats[4] = {"stage1_bg%i.pvr", "stage2_bg%i.pvr", "stage3_bg%i.pvr",
                                      "stage4_bg%i.pvr"};

// lrand48() / 2^31, uniform in [0, 1): exact in double, then narrowed; the few draws that
// would round up to 1 give the float below it.
float Uniform() {
    const float u = static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0);
    return u < 1.0f ? u : 0x1.fffffep-1f;
}

// Truncates, so 0.5 gives 127. The fraction must lie in 0 to 1, or the conversion leaves the
// byte's range.
uint8_t ColorByte(float fraction) { return static_cast<uint8_t>(fraction * 255.0f); }

}  // namespace

BackgroundLayer* BackgroundLayer::create() {
    // The colour curves meet the constant colour of the middle phase at both ends: white to
    // kPeakColor while speeding up, kPeakColor to white while slowing down.
    return eng::initAndAutorelease(new (std::nothrow) BackgroundLayer(), [](BackgroundLayer* l) {
        l->transitionInColor.AddKey3f(0.0f, 1.0f, 1.0f, 1.0f);
        l->transitionInColor.AddKey3f(kPeak, kPeakColor[0], kPeakColor[1], kPeakColor[2]);
        l->transitionOutColor.AddKey3f(0.0f, kPeakColor[0], kPeakColor[1], kPeakColor[2]);
        l->transitionOutColor.AddKey3f(kPeak, 1.0f, 1.0f, 1.0f);
        for (Ipol* curve : {&l->transitionInColor, &l->transitionOutColor}) {
            curve->loopMode = IPOL_ONCE;
            curve->ipolMode = IPOL_LINEAR;
        }
        return l->init();
    });
}

bool BackgroundLayer::init() {
    if (!CommonLayer::init()) return false;
    starSpeedFactor = 1.0f;
    starStretchFactor = 1.0f;
    menuFirstTile = 1;
    menuOffset = 0.0f;
    menuSpeed = kMenuSpeed;
    for (int i = 0; i < 4; ++i) gameStarColor[i] = menuStarColor[i] = 1.0f;

    const eng::Size screen = eng::Director::getInstance().getWinSize();
    for (int i = 0; i < kTileCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, kStageFormats[1], i + 1);
        // Game and transition tiles start without a picture; LoadStage() gives them one. The menu
        // strip gets its pictures here, those of stage 2.
        gameTiles[i] = eng::Sprite::create();
        transitionTiles[i] = eng::Sprite::create();
        // A missing picture leaves an empty tile rather than no tile.
        menuTiles[i] = eng::Sprite::create(name);
        if (!menuTiles[i]) menuTiles[i] = eng::Sprite::create();
        if (!gameTiles[i] || !transitionTiles[i] || !menuTiles[i]) return false;
        eng::Sprite* const layers[3] = {gameTiles[i], transitionTiles[i], menuTiles[i]};
        // The transition tile lies above the other two, so raising its opacity covers the game
        // tile; the stars are added above all three.
        const int zOrders[3] = {0, 1, 0};
        for (int k = 0; k < 3; ++k) {
            layers[k]->setPositionX(screen.width / 2.0f);
            addChild(layers[k], zOrders[k]);
        }
    }

    starBatch = eng::SpriteBatchNode::create("fx_colorblend.png", 29);
    if (!starBatch) return false;
    starBatch->setBlendFunc(eng::BlendFunc::ADDITIVE);
    addChild(starBatch, 2);
    for (Star& star : stars) {
        // The draw order is part of the star field's look: m, then x, y and speed.
        const long m = lrand48();
        const float r1 = Uniform();
        const float r2 = Uniform();
        const float r3 = Uniform();
        char frame[16];
        // The remainder 0 to 7 becomes star1 to star8: m = 21 gives 5, hence star6.
        std::snprintf(frame, sizeof frame, "star%i.psd", static_cast<int>(m % kStarFrames) + 1);
        star.sprite = eng::Sprite::createWithSpriteFrameName(frame);
        if (!star.sprite) star.sprite = eng::Sprite::create();
        if (!star.sprite) return false;
        star.sprite->setPosition(screen.width * r1, screen.height * r2);
        const float k = 10.0f + 90.0f * r3;  // points per second
        // Negative because y grows upwards and the stars fall.
        star.speed = -k;
        // Faster stars are fainter.
        star.sprite->setOpacity(static_cast<uint8_t>((0.7f - 0.3f * k / 100.0f) * 255.0f));
        star.sprite->setScale(1.5f);
        starBatch->addChild(star.sprite, 2);
    }
    return true;
}

// Gathers what one update needs to know of the scenes. Without a manager or a play layer the
// fields not yet filled keep their defaults, so callers need no null checks of their own.
BackgroundLayer::PlayState BackgroundLayer::ReadPlayState() {
    PlayState state;
    GameManagerBase* manager = GameManagerBase::Instance();
    if (!manager) return state;
    state.menuScene = manager->IsSceneRunning(1);
    state.gameScene = manager->IsSceneRunning(2);
    state.managerPaused = manager->IsGamePaused();
    const PlayLayer* play =
        GameManager::Singleton ? GameManager::Singleton->GetPlayLayer() : nullptr;
    if (!play) return state;
    state.playPaused = play->IsGamePaused();
    state.inTransition = play->currentLevel == kTransitionLevel;
    state.transitionTime = play->gameTime - play->stageTransitionStartTime;
    return state;
}

void BackgroundLayer::update(float dt) {
    if (!isVisible()) return;
    CommonLayer::update(dt);
    // All strips are hidden first; PlaceStrip() shows again just the tiles that reach the screen,
    // which also clears the strip of a scene that has ended.
    for (int i = 0; i < kTileCount; ++i) {
        gameTiles[i]->setVisible(false);
        transitionTiles[i]->setVisible(false);
        menuTiles[i]->setVisible(false);
    }
    // A long frame moves the strip and the stars no further than kMaxFrameTime allows. The base
    // class above has already received the full time.
    if (dt > kMaxFrameTime) dt = kMaxFrameTime;
    const PlayState state = ReadPlayState();

    if (state.menuScene)
        menuOffset -= dt * menuSpeed;
    else if (!state.managerPaused)
        gameOffset -= dt * gameSpeed;

    // References, so the wrap below writes back to the members of the strip in use.
    int& firstTile = state.menuScene ? menuFirstTile : gameFirstTile;
    float& offset = state.menuScene ? menuOffset : gameOffset;
    const float h = menuTiles[0]->getContentSize().height;
    const float screenHeight = eng::Director::getInstance().getWinSize().height;
    // Tile f has left the screen at the bottom: the next one is the lowest. After tile 6 the
    // strip starts over one strip higher, so nothing on screen moves.
    if (offset + h * static_cast<float>(firstTile) < 0.0f) {
        // At most one tile is passed per update. With six tiles of height 1000, an offset of -6001
        // passes the sixth: the first tile becomes 1 again and the offset -1.
        ++firstTile;
        if (firstTile == kTileCount + 1) {
            firstTile = 1;
            offset += kTileCount * h;
        }
    }
    PlaceStrip(state.menuScene ? menuTiles : gameTiles, firstTile, offset, h, screenHeight);

    if (state.gameScene && state.inTransition) {
        // The opacity is taken before the fraction grows, so the first frame of a fade is fully
        // transparent. At 0.2 per second the fade takes 5 s, as long as the stars' speeding up,
        // holding and slowing down together.
        const uint8_t opacity = ColorByte(transitionAlpha);
        for (eng::Sprite* tile : transitionTiles) tile->setOpacity(opacity);
        transitionAlpha += kAlphaRate * dt;
        if (transitionAlpha > 1.0f) transitionAlpha = 1.0f;
        // Same first tile and offset as the game strip, so the two pictures line up and can be
        // swapped without a jump.
        PlaceStrip(transitionTiles, gameFirstTile, gameOffset, h, screenHeight);
    }

    float color[4];
    float scaleX = 2.0f;
    UpdateStarLook(state, dt, color, scaleX);
    // A paused game leaves the stars where they are. The return comes after the tiles are placed,
    // since they were hidden at the start of this update and would otherwise vanish.
    if (!state.menuScene && state.managerPaused) return;

    const eng::Color3B starColor(ColorByte(color[0]), ColorByte(color[1]), ColorByte(color[2]));
    const float scaleY = 2.0f * starStretchFactor;
    for (Star& star : stars) {
        eng::Sprite* sprite = star.sprite;
        sprite->setScaleX(scaleX);
        sprite->setScaleY(scaleY);
        sprite->setColor(starColor);
        eng::Vec2 p = sprite->getPosition();
        p.y += dt * star.speed * starSpeedFactor;
        // A star that falls out at the bottom re-enters at the top in the same column.
        if (p.y < 0.0f) p.y = screenHeight;
        sprite->setPosition(p);
    }
}

// Shows the tiles from firstTile (counted from 1) upwards until the next would start above the
// screen or the strip ends. The offset is the bottom edge of the whole strip; a tile's position is
// its middle, hence the added half height.
void BackgroundLayer::PlaceStrip(eng::Sprite* const* tiles, int firstTile, float offset, float h,
                                 float screenHeight) {
    if (firstTile < 1) firstTile = 1;  // the game strip before its first ResetStageParams
    for (int j = firstTile - 1;; ++j) {
        eng::Sprite* tile = tiles[j];
        tile->setVisible(true);
        tile->setPositionY(offset + h * static_cast<float>(j) + tile->getContentSize().height / 2);
        if (j + 1 > kTileCount - 1 || offset + h * static_cast<float>(j + 1) > screenHeight) break;
    }
    // The strip ends below the top of the screen, so its first tiles follow one strip higher. With
    // six tiles of height 1000, a screen of 1500 and an offset of -5200, the sixth tile covers
    // -200 to 800 and the first is placed from 800 to 1800.
    if (!(offset + kTileCount * h < screenHeight)) return;
    for (int j = 0;; ++j) {
        eng::Sprite* tile = tiles[j];
        tile->setVisible(true);
        tile->setPositionY(offset + h * static_cast<float>(j + kTileCount) +
                           tile->getContentSize().height / 2);
        if (j + 1 > kTileCount - 1 ||
            offset + h * static_cast<float>(j + kTileCount + 1) > screenHeight)
            break;
    }
}

// Works out the stars' colour and width for this frame and advances their speed and stretch
// factors. Pausing play stops the factors and the sounds, while the colour follows the transition
// time alone.
void BackgroundLayer::UpdateStarLook(const PlayState& state, float dt, float color[4],
                                     float& scaleX) {
    const float* base = state.menuScene ? menuStarColor : gameStarColor;
    for (int i = 0; i < 4; ++i) color[i] = base[i];
    // Resetting the factors here makes every transition start its speeding up from 1.
    if (!state.gameScene || !state.inTransition) {
        scaleX = 2.0f;
        starSpeedFactor = 1.0f;
        starStretchFactor = 1.0f;
        return;
    }
    scaleX = 1.2f;
    const float t = state.transitionTime;
    GameManagerBase* manager = GameManagerBase::Instance();
    if (t < kPeak) {
        if (!state.playPaused) {
            starSpeedFactor += kSpeedRate * dt;
            starStretchFactor += kStretchRate * dt;
            // The flag limits the sound to once per transition; TransitionBackgroundToStage()
            // clears it.
            if (t > kStartSoundTime && !transitionSoundPlayed) {
                transitionSoundPlayed = true;
                manager->PlayAudio("stage_transition", false, 1.0f, false);
            }
        }
        transitionInColor.Compute(t);
        for (int i = 0; i < 3; ++i) color[i] = transitionInColor.result[i];
    } else if (t <= kCalm) {
        for (int i = 0; i < 3; ++i) color[i] = kPeakColor[i];
    } else {
        if (!state.playPaused) {
            if (!transitionEndSoundPlayed) {
                transitionEndSoundPlayed = true;
                manager->PlayAudio("stage_transition_end", false, 1.0f, false);
            }
            starSpeedFactor -= kSpeedRate * dt;
            starStretchFactor -= kStretchRate * dt;
            // Frame times rarely add up to the same sum on the way up and down, so the factors are
            // held at 1 or more.
            if (starSpeedFactor < 1.0f) starSpeedFactor = 1.0f;
            if (starStretchFactor < 1.0f) starStretchFactor = 1.0f;
        }
        // The curve counts from the start of the slowing down: t = 4.25 reads it at 0.75, halfway,
        // which gives (0.5, 1, 0.75).
        transitionOutColor.Compute(t - kCalm);
        for (int i = 0; i < 3; ++i) color[i] = transitionOutColor.result[i];
    }
}

void BackgroundLayer::OnShow() {
    CommonLayer::OnShow();
    // Starts the per-frame updates that OnHide() stops.
    scheduleUpdateWithPriority(-3);
}

void BackgroundLayer::OnHide() {
    CommonLayer::OnHide();
    unscheduleUpdate();
}

void BackgroundLayer::OnScreenResolutionChanged(float width, float height) {
    CommonLayer::OnScreenResolutionChanged(width, height);
    if (GameManagerBase* manager = GameManagerBase::Instance())
        setPositionX(manager->GetDesktopPortraitScreenDeltaPosition());
}

// Puts the game strip back to its start and sets its speed; init() does this for the menu strip
// alone.
void BackgroundLayer::ResetStageParams() {
    gameFirstTile = 1;
    gameOffset = 0.0f;
    gameSpeed = kGameSpeed;
}

// Gives a strip the pictures of a stage from 1 to 4; other numbers leave it unchanged. The first
// tile's tag tells which stage the whole strip holds, so asking for the same stage again loads
// nothing.
void BackgroundLayer::LoadStage(eng::Sprite* const* tiles, int stage) {
    if (stage < 1 || stage > 4 || tiles[0]->getTag() == stage) return;
    for (int i = 0; i < kTileCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, kStageFormats[stage - 1], i + 1);
        tiles[i]->setTexture(name);
        tiles[i]->setTag(stage);
    }
}

void BackgroundLayer::SetBackgroundForStage(int stage) {
    targetStage = stage;
    LoadStage(gameTiles, stage);
    for (eng::Sprite* tile : gameTiles) tile->setOpacity(255);
}

// Call it before the transition level begins: it restarts the fade from transparent and rearms
// both sounds. The game strip keeps its old pictures until EndStageTransition().
void BackgroundLayer::TransitionBackgroundToStage(int stage) {
    transitionAlpha = 0.0f;
    targetStage = stage;
    transitionSoundPlayed = false;
    transitionEndSoundPlayed = false;
    LoadStage(transitionTiles, stage);
    for (eng::Sprite* tile : transitionTiles) tile->setOpacity(0);
}

// The game strip takes the target pictures at full opacity, in the place where the transition
// strip showed them. The transition tiles then stay hidden, as update() places them during a
// transition only.
void BackgroundLayer::EndStageTransition() { SetBackgroundForStage(targetStage); }
