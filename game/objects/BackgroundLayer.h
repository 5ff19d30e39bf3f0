#pragma once

#include "framework/CommonLayer.h"
#include "framework/math/Ipol.h"

namespace eng {
class Sprite;
class SpriteBatchNode;
}  // namespace eng

// The one scrolling background behind the play field and the menus, moved by the game
// manager between the menu and the game scene: a strip of six picture tiles scrolling
// down and a field of stars falling at their own speeds. In the menu it scrolls the
// stage 2 strip; in a game the current stage's strip, and during a stage transition it
// cross-fades to the next stage's pictures while the stars streak, turn green and calm
// down again.
class BackgroundLayer : public CommonLayer {
  public:
    static constexpr int kTileCount = 6;
    static constexpr int kStarCount = 150;
    // The level number of a stage transition.
    static constexpr int kTransitionLevel = -999;
    // Points per second.
    static constexpr float kGameSpeed = 5.0f;
    static constexpr float kMenuSpeed = 24.0f;

    // A falling star: its speed in points per second (negative: downwards) and its sprite
    // in the star batch.
    struct Star {
        float speed = 0.0f;
        eng::Sprite* sprite = nullptr;  // held by the star batch
    };

    // Sets up the two colour curves and runs init; null when that fails.
    static BackgroundLayer* create();

    bool init() override;
    void update(float dt) override;
    // Visible, and the update runs at priority -3 (with the other play-field objects).
    void OnShow() override;
    // Invisible, and the update stops.
    void OnHide() override;
    // Follows the desktop's portrait offset on x.
    void OnScreenResolutionChanged(float width, float height) override;

    // A new or loaded game: the game strip from its first tile at 5 points per second.
    void ResetStageParams();
    // The game tiles show the stage's pictures (1-4; other stages load nothing) at full
    // opacity. Pictures already shown are not loaded again.
    void SetBackgroundForStage(int stage);
    // The transition tiles take the incoming stage's pictures, fully transparent, and the
    // transition's fade and sounds start over.
    void TransitionBackgroundToStage(int stage);
    // The incoming stage's pictures move onto the game tiles.
    void EndStageTransition();

    // ---- State, in the order the layer keeps it.
    // The stage last given to SetBackgroundForStage or TransitionBackgroundToStage; 0 at
    // the start and after a new game asked for a fresh background.
    int targetStage = 0;
    // The game strip: its lowest visible tile (1-6; 0 until ResetStageParams), the bottom of
    // its tile 1 relative to the screen bottom (points) and its speed (points per second).
    int gameFirstTile = 0;
    float gameOffset = 0.0f;
    float gameSpeed = 0.0f;
    // Opacity fraction (0-1) of the incoming stage's tiles.
    float transitionAlpha = 0.0f;
    // The menu strip, as the game strip.
    int menuFirstTile = 1;
    float menuOffset = 0.0f;
    float menuSpeed = kMenuSpeed;
    bool transitionSoundPlayed = false;
    bool transitionEndSoundPlayed = false;
    // RGBA fractions.
    float gameStarColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float menuStarColor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    Star stars[kStarCount];
    // Multiply every star's speed and its vertical stretch; 1 outside transitions.
    float starSpeedFactor = 1.0f;
    float starStretchFactor = 1.0f;
    // The stars' colour as a transition begins and as it ends (seconds of the transition).
    Ipol transitionInColor;
    Ipol transitionOutColor;
    // Tile 1 is the bottom of a strip. The tag of the first game and transition tile is the
    // stage whose pictures they hold (the node default while none).
    eng::Sprite* gameTiles[kTileCount] = {};        // z 0
    eng::Sprite* transitionTiles[kTileCount] = {};  // z 1
    eng::Sprite* menuTiles[kTileCount] = {};        // z 0, the stage 2 pictures
    eng::SpriteBatchNode* starBatch = nullptr;      // z 2

  private:
    // What the running game says this frame.
    struct PlayState {
        bool menuScene = false;
        bool gameScene = false;
        // The game manager's pause (true outside a running game, in the loading scene too).
        bool managerPaused = true;
        // The play layer's own pause.
        bool playPaused = true;
        bool inTransition = false;
        // Seconds since the stage transition began.
        float transitionTime = 0.0f;
    };
    static PlayState ReadPlayState();

    // Loads the stage's pictures into six tiles tagged with it, unless they hold them.
    static void LoadStage(eng::Sprite* const* tiles, int stage);
    // Shows the strip's tiles that are on screen, and its wrap-around copy above it.
    static void PlaceStrip(eng::Sprite* const* tiles, int firstTile, float offset, float tileHeight,
                           float screenHeight);
    // The star look of this frame: colour (RGBA fractions) and horizontal scale.
    void UpdateStarLook(const PlayState& state, float dt, float color[4], float& scaleX);
};
