/*
 * Builds the play screen's interface nodes and redraws the in-play part of them from the layer's
 * game state. CreateHUD must come first: it makes the nodes and fixes their parents, x positions,
 * scales and colours. UpdateHUD then hides the play indicators, shows those that the current state
 * calls for and writes their heights again, so the vertical formulas stand in both methods and
 * have to change together. Between calls the blinks live in pairs of members, an alpha and a
 * half-cycle count, which Blink advances. The story, pause menu, tutorial, results table and
 * results buttons are only built here; UpdateHUD does not touch them.
 */
#include <cstdio>
#include <cstring>

#include "framework/AppConfig.h"
#include "framework/InGameUILayer.h"
#include "framework/widgets/MyMenuItem.h"
#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/play/PlayLayer.h"
#include "platform/label/Label.h"
#include "platform/menu/Menu.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

// The layer's nodes, built once, and the HUD refresh that shows, blinks, re-labels and
// re-places them every frame. Positions are design points from the bottom left of the window;
// every label uses "font.fnt". The refresh allocates nothing once its labels have held their
// longest texts: texts are composed in char buffers and set only when they change.

namespace {

const eng::Color3B kGreen(0, 255, 127);
const eng::Color3B kGold(255, 178, 0);
const eng::Color3B kYellow(255, 204, 0);

// Alternate-weapon rows 1-4 of the ammunition icons.
const char* const kAmmoFrames[4] = {"hud_homingmissile.psd", "hud_lasergun.psd",
                                    "hud_electroline.psd", "hud_fireball.psd"};

// The first three lines belong to the left half of the window and the last three to the right
// half; CreateHUD splits them at index 3.
const char* const kTutorialTexts[6] = {"tap the left",  "half of the screen", "to MOVE LEFT",
                                       "tap the right", "half of the screen", "to MOVE RIGHT"};

// The results table: left texts and the placeholders of the values (rows 0-4, 6, 7).
const char* const kResultsLeft[8] = {
    "KILL PERCENTAGE",     "PERFECTS",
    "SPEC ACHIEVEMENTS",   "SECRETS BONUS",
    "INVASIONS DESTROYED", "--------------------------------------------------",
    "BONUS SCORE",         "TOTAL SCORE"};
// Value i has no row of its own in this table; the row comes from entry i of the table below.
const char* const kResultsRight[7] = {"1000 x 100",     "1000 x 1.000",   "1000 x 10.000",
                                      "1000 x 100.000", "1000 x 250.000", "100.000.000",
                                      "100.000.000"};
// Row 5 is the line of dashes and has no value, so the numbering skips it: value 5 lands on row 6,
// beside BONUS SCORE.
const int kResultsRightRows[7] = {0, 1, 2, 3, 4, 6, 7};
// resultsLabels: the title, the eight left texts, then the seven values.
constexpr int kResultsValueFirst = 9;

// Special weapons 1-4.
const char* const kSpecWeaponNames[5] = {"", "RADIAL BLAST", "HORIZONTAL BLAST", "VERTICAL BLAST",
                                         "SINE WAVE BLAST"};

// Level grades 1-10 (the bonus level's results, -1, are composed apart).
struct GradeLine {
    const char* title;
    const char* points;  // "%s" takes "POINTS"; null: by the lives left
};
// Indexed directly by levelGrade, hence the blank entry 0. UpdateHUD passes points to snprintf as
// the format with a single string argument, so a new entry may hold one "%s" and no other
// conversion.
const GradeLine kGrades[11] = {
    {"", ""},
    {"INSUFFICIENT ACHIEVEMENT", nullptr},
    {"GOOD ACHIEVEMENT", "+1.000 %s"},
    {"RESPECTABLE ACHIEVEMENT", "+2.000 %s"},
    {"EXCELLENT ACHIEVEMENT", "+3.000 %s"},
    {"PERFECT ACHIEVEMENT", "+4.000 %s"},
    {"COMMANDER'S ACHIEVEMENT", "+5.000 %s"},
    {"SPACEKNIGHT'S ACHIEVEMENT", "+10.000 %s"},
    {"SPACELORD'S ACHIEVEMENT", "+25.000 %s"},
    {"SPACEMASTER'S ACHIEVEMENT", "+50.000 %s"},
    {"GRANDMASTER'S ACHIEVEMENT", "+100.000 %s"},
};

// The perfects bonus by the count of perfect bonus levels (1-10; more counts as 10).
const int kPerfectsBonus[11] = {0,      10000,   25000,   50000,   100000,  250000,
                                500000, 1000000, 2500000, 5000000, 10000000};

// Secrets 1-5 (secret 6 reads its count).
const char* const kSecretTexts[6] = {
    "", "3X DOUBLE FIRE", "3X TRIPLE FIRE", "3X QUAD FIRE", "3X UPGRADE FIRE LEVEL", "3X SHIELD"};
// A row is chosen by an exact match of count with secretBonusPointsCount; a count that is not
// listed leaves the second line of the message empty.
struct PointsSecret {
    int count;
    const char* text;
};
const PointsSecret kPointsSecrets[5] = {{100, "100X POINTS POWER-UP"},
                                        {250, "250X POINTS POWER-UP"},
                                        {500, "500X POINTS POWER-UP"},
                                        {750, "750X POINTS POWER-UP"},
                                        {1000, "1000X POINTS POWER-UP"}};

// Ranks 1-11 (0, the lowest, is never promoted to).
const char* const kRankNames[12] = {"",
                                    "PILOT OFFICER",
                                    "FLYING OFFICER",
                                    "FLIGHT LIEUTENANT",
                                    "SQUADRON LEADER",
                                    "WING COMMANDER",
                                    "GROUP CAPTAIN",
                                    "SPACE COMMODORE",
                                    "SPACE VICE-MARSHAL",
                                    "SPACE MARSHAL",
                                    "SPACE CHIEF MARSHAL",
                                    "MARSHAL OF THE SPACE FORCE"};

// A full swing between 0 and 1 takes a third of a second, so a blink's length is its half-cycles
// divided by three.
constexpr float kBlinkSpeed = 3.0f;  // opacity fraction per second
constexpr float kTitleTime = 3.0f;   // seconds a level title, a grade or a special message shows
// Seconds the bonus level's results show, for levelGrade -1.
constexpr float kBonusGradeTime = 5.0f;

int Clamp(int value, int lo, int hi) { return value < lo ? lo : (value > hi ? hi : value); }

// Hands the pointer back as it stands; UpdateHUD tests it for null before reading the tip count or
// the rank.
GameManager* Manager() { return GameManager::Singleton; }

eng::Sprite* AddSprite(eng::Node* parent, eng::Sprite* sprite, int z) {
    // A sprite that could not be made is replaced by an empty one, so a missing picture still
    // yields a node. CreateHUD counts on this where it uses icons without testing them.
    if (!sprite) sprite = eng::Sprite::create();
    if (sprite && parent) parent->addChild(sprite, z);
    return sprite;
}

eng::Sprite* AddFileSprite(eng::Node* parent, const char* file, int z) {
    return AddSprite(parent, eng::Sprite::create(file), z);
}

eng::Sprite* AddFrameSprite(eng::Node* parent, const char* frame, int z) {
    return AddSprite(parent, eng::Sprite::createWithSpriteFrameName(frame), z);
}

eng::Label* AddLabel(eng::Node* parent, const char* text, int z, const eng::Color3B* color,
                     const eng::Vec2& position, float scale = 1.0f) {
    eng::Label* label = eng::Label::createWithBMFont("font.fnt", text);
    // Unlike AddSprite there is no substitute: a failed label stays null, and the callers and the
    // helpers below test for that.
    if (!label) return nullptr;
    // A null colour leaves the label in its default colour, as for the tutorial lines.
    if (color) label->setColor(*color);
    label->setPosition(position);
    label->setScale(scale);
    if (parent) parent->addChild(label, z);
    return label;
}

// Null counts as size 0, so the layout sums go on without a node.
float Width(const eng::Node* node) { return node ? node->getContentSize().width : 0.0f; }
float Height(const eng::Node* node) { return node ? node->getContentSize().height : 0.0f; }

void Show(eng::Node* node, bool shown = true) {
    // Accepting null lets UpdateHUD run over whole icon arrays without testing each entry.
    if (node) node->setVisible(shown);
}

void ShowAt(eng::Node* node, float alpha) {
    if (!node) return;
    node->setVisible(true);
    // alpha has to lie within 0 to 1, since a larger product would not fit the byte. Blink's
    // clamping ensures that for the values passed here; 0.3 becomes 76.
    node->setOpacity(static_cast<uint8_t>(alpha * 255.0f));
}

void SetY(eng::Node* node, float y) {
    if (node) node->setPositionY(y);
}

// Sets the text only when it differs, so an unchanged label is not laid out again.
void SetText(eng::Label* label, const char* text) {
    if (label && std::strcmp(label->getString().c_str(), text) != 0) label->setString(text);
}

// One step of a blink: up by 3/s while the count is even, down while it is odd; reaching
// a bound clamps to it and counts a half-cycle.
void Blink(float& alpha, int& count, float dt, float lo, float hi) {
    // The parity of the count is the direction, so a caller that restarts a blink must set an even
    // count to go up. With dt 0.1, bounds 0 and 1, alpha 0.8 and count 0, the step gives 1.1,
    // which is clamped to 1.0 with count 1; the next step goes down to 0.7.
    alpha += (count % 2 == 0 ? kBlinkSpeed : -kBlinkSpeed) * dt;
    if (alpha >= hi) {
        alpha = hi;
        ++count;
    } else if (alpha <= lo) {
        alpha = lo;
        ++count;
    }
}

// "%i" with its digits grouped in threes by ".".
void FormatScore(int value, char* buffer, int len) {
    if (value >= 0) {
        GameManagerBase::FormatScoreText(static_cast<std::uint64_t>(value), buffer, len);
        return;
    }
    buffer[0] = '-';
    // The value is widened before it is negated, because the lowest int has no positive
    // counterpart in an int. The sign takes the first char, so the digits get one char less: -1234
    // becomes "-1.234".
    GameManagerBase::FormatScoreText(static_cast<std::uint64_t>(-static_cast<long long>(value)),
                                     buffer + 1, len - 1);
}

}  // namespace

// Returns false only if a pause menu item or the menu itself cannot be made, and the nodes that
// follow are then not built. A label that fails is tolerated and stays null.
bool PlayLayer::CreateHUD() {
    const eng::Size& win = eng::Director::getInstance().getWinSize();
    const float W = win.width, H = win.height;
    const bool desktop = GameManagerBase::IsDesktopOS();
    // Parent of the nodes that belong to menus and overlays: pause menu, dark overlay, tutorial
    // and results buttons. Without an in-game UI layer they hang on this layer, next to the HUD
    // itself.
    eng::Node* ui = inGameUILayer ? static_cast<eng::Node*>(inGameUILayer) : this;

    // The story: wrapped inside W - 50 once scaled, typed in play state 1.
    storyLabel = eng::Label::createWithBMFont("font.fnt", storyText, eng::TextHAlignment::LEFT,
                                              static_cast<int>(W - 50.0f));
    if (storyLabel) {
        storyLabel->setVisible(false);
        storyLabel->setColor(kGreen);
        // Anchored at its top left corner, so the position is where the text begins and further
        // lines grow downwards.
        storyLabel->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
        storyLabel->setPosition(eng::Vec2(25.0f, H - 25.0f));
        storyLabel->setScale(1.35f);
        // The width is divided by the scale because scaling enlarges the wrapped lines again: with
        // W = 768 the limit is about 532, which at 1.35 fills 718.
        storyLabel->setMaxLineWidth((W - 50.0f) / 1.35f);
        addChild(storyLabel, 3);
        if (AppConfig::Instance()->getEnableBannerAds()) {
            // With banner ads the text starts 100 points lower. The wrap width is kept, so at
            // scale 1.25 the lines come out narrower than W - 50 and still fit.
            storyLabel->setPositionY(H - 125.0f);
            storyLabel->setScale(1.25f);
        }
    }

    // The pause menu: the engine's own touch handling stays off (the layer's touch code
    // presses the items).
    saveQuitItemX = 216.0f;
    // Both x values are fixed design points that do not follow W; they mirror each other about x =
    // 384.
    resumeItemX = 552.0f;
    // Both items share this callback and carry different tags, 25 and 26. The lambda holds a bare
    // this, so the items must not fire after the layer is gone.
    const eng::MenuCallback callback = [this](eng::Ref* sender) { MenuCallback(sender); };
    saveQuitItem = MyMenuItem::create(eng::Sprite::createWithSpriteFrameName("btn_savequit.psd"),
                                      nullptr, callback);
    resumeItem = MyMenuItem::create(eng::Sprite::createWithSpriteFrameName("btn_resumegame.psd"),
                                    nullptr, callback);
    if (!saveQuitItem || !resumeItem) return false;
    saveQuitItem->setPosition(eng::Vec2(saveQuitItemX, 286.0f));
    saveQuitItem->setTag(25);
    resumeItem->setPosition(eng::Vec2(resumeItemX, 286.0f));
    resumeItem->setTag(26);
    pauseMenu = eng::Menu::createWithArray({saveQuitItem, resumeItem});
    if (!pauseMenu) return false;
    // With the menu at the origin, the items' positions count from the corner of its parent.
    pauseMenu->setPosition(eng::Vec2(0.0f, 0.0f));
    pauseMenu->setVisible(false);
    pauseMenu->setEnabled(false);
    ui->addChild(pauseMenu, 22);

    const eng::Color3B pausedColor(255, 102, 26);
    pausedLabel = AddLabel(ui, "PAUSED", 22, &pausedColor, eng::Vec2(W * 0.5f, H * 0.7f), 1.8f);
    Show(pausedLabel, false);

    // A black window-sized rectangle at 60 percent under the menus.
    menuOverlay = AddFileSprite(ui, "empty_texture.png", 20);
    if (menuOverlay) {
        menuOverlay->setColor(eng::Color3B(0, 0, 0));
        menuOverlay->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        menuOverlay->setPosition(eng::Vec2(0.0f, 0.0f));
        menuOverlay->setTextureRect(eng::Rect(0.0f, 0.0f, W, H));
        menuOverlay->setOpacity(153);
        menuOverlay->setVisible(false);
    }

    // The move tutorial: three lines over each half and a green bar between them.
    for (int i = 0; i < 6; ++i) {
        const float x = i < 3 ? W * 0.25f : W * 0.75f;
        // i % 3 is the line within a half, 50 points apart around the middle: i = 4 gives x = 0.75
        // W and y = H / 2, the middle line on the right.
        const float y = H * 0.5f + 50.0f - 50.0f * static_cast<float>(i % 3);
        tutorialLabels[i] = AddLabel(ui, kTutorialTexts[i], 22, nullptr, eng::Vec2(x, y), 0.9f);
        Show(tutorialLabels[i], false);
    }
    tutorialDivider = AddFileSprite(ui, "empty_texture.png", 22);
    if (tutorialDivider) {
        tutorialDivider->setColor(kGreen);
        // Anchored at the bottom centre, so the bar covers 10 points to either side of the middle
        // over the full height.
        tutorialDivider->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
        tutorialDivider->setPosition(eng::Vec2(W * 0.5f, 0.0f));
        tutorialDivider->setTextureRect(eng::Rect(0.0f, 0.0f, 20.0f, H));
        tutorialDivider->setOpacity(127);
        tutorialDivider->setVisible(false);
    }

    // Fire controls along the bottom edge: the alternate weapon's pair left of the centre,
    // the special weapon's right of it.
    altFireOffButton = AddFileSprite(this, "ctrl_nofire.png", 19);
    altFireButton = AddFileSprite(this, "ctrl_altfire.png", 19);
    specFireOffButton = AddFileSprite(this, "ctrl_nofire.png", 19);
    specFireButton = AddFileSprite(this, "ctrl_specfire.png", 19);
    // With centres 0.6 widths from the middle and half widths of 0.5, the two off buttons keep a
    // gap of 0.2 widths: for a width of 100, centres 60 points out and 20 points free between
    // them.
    const float altX = W * 0.5f - 0.6f * Width(altFireOffButton);
    const float specX = W * 0.5f + 0.6f * Width(specFireOffButton);
    for (eng::Sprite* control :
         {altFireOffButton, altFireButton, specFireOffButton, specFireButton}) {
        if (!control) continue;
        control->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
        const bool alt = control == altFireOffButton || control == altFireButton;
        // The two pictures of a pair share one place, so UpdateHUD switches a control by showing
        // one of them. The y given here lasts until UpdateHUD sets fireControlsY.
        control->setPosition(eng::Vec2(alt ? altX : specX, 0.0f));
    }

    pauseButton = AddFrameSprite(this, "hud_pause.psd", 18);
    if (pauseButton) {
        // Leaves 12 points to the left edge and 144 above the button; UpdateHUD adds the HUD delta
        // to the latter.
        pauseButton->setPosition(eng::Vec2(Width(pauseButton) / 2.0f + 12.0f,
                                           H - (Height(pauseButton) / 2.0f + 144.0f)));
        pauseButton->setOpacity(178);
    }

    for (int i = 0; i < 5; ++i) {
        lifeIcons[i] = AddFrameSprite(this, "hud_life.psd", 18);
        const float w = Width(lifeIcons[i]), h = Height(lifeIcons[i]);
        lifeIcons[i]->setScale(0.75f);
        // Centres are 0.8 widths apart, starting at 0.4: for a width of 50 they lie at 20, 60,
        // 100, 140 and 180.
        lifeIcons[i]->setPosition(
            eng::Vec2(0.4f * w + 0.8f * w * static_cast<float>(i), H - 0.4f * h));
    }
    // The first life icon is the reference for the upper HUD: the score shares its height and the
    // indicator rows hang below it at R1. It must be placed before this line.
    const float lifeY = lifeIcons[0]->getPositionY();
    const float R1 = lifeY - 0.8f * Height(lifeIcons[0]);
    // Base line of the centre texts; the messages, titles and grades are offsets from it, here and
    // in UpdateHUD.
    const float M = H * 0.45f - GetHUDDeltaY();

    // Indicator rows: each off icon placed, its on icon on top of it.
    auto pair = [this](eng::Sprite*& off, eng::Sprite*& on, const char* onFrame, float x, float y,
                       bool belowRow) {
        // off and on are references to the member pointers, so the call fills the arrays. The off
        // icon is added first at the same z, which puts the on icon above it.
        off = AddFrameSprite(this, "hud_indicator_off.psd", 18);
        off->setScaleX(0.45f);
        off->setScaleY(0.52f);
        off->setOpacity(178);
        // belowRow drops the pair by 0.7 icon heights; the rank icons use it to sit under the
        // extra-life icons, which start at the same x.
        off->setPosition(eng::Vec2(x, belowRow ? y - 0.7f * Height(off) : y));
        on = AddFrameSprite(this, onFrame, 18);
        on->setScaleX(0.45f);
        on->setScaleY(0.52f);
        on->setPosition(off->getPosition());
    };
    // Index 0 is at the left edge and the row runs inwards, from x = 16 to 133.
    for (int i = 0; i < 10; ++i)
        pair(adrenalineOffIcons[i], adrenalineOnIcons[i], "hud_indicator_on.psd",
             16.0f + 13.0f * static_cast<float>(i), R1, false);
    // These two rows run from the right edge inwards, so index 0 is the outermost icon: x goes
    // from W - 16 to W - 68 here and to W - 81 for the ranks.
    for (int i = 0; i < 5; ++i)
        pair(extraLifeOffIcons[i], extraLifeOnIcons[i], "hud_indicator_extralife.psd",
             W - (16.0f + 13.0f * static_cast<float>(i)), R1, false);
    for (int i = 0; i < 6; ++i)
        pair(rankOffIcons[i], rankOnIcons[i], "hud_indicator_rank.psd",
             W - (16.0f + 13.0f * static_cast<float>(i)), R1, true);

    // Labels, each made with its longest text so that later texts reuse its storage.
    specWeaponLabel = AddLabel(this, "SINE WAVE BLAST", 22, &kYellow,
                               eng::Vec2(16.0f - 0.5f * Width(adrenalineOffIcons[0]), R1));
    // Left anchored, so weapon names of different lengths all begin where the adrenaline row does.
    if (specWeaponLabel) specWeaponLabel->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
    specFireTipLabel =
        AddLabel(this, desktop ? "PRESS ANY ALPHANUMERIC KEY" : "TAP ANYWHERE ON THE SCREEN", 22,
                 &kYellow, eng::Vec2(W * 0.5f, H * 0.3f), 0.9f);
    specFireTipLabel2 = AddLabel(this, "TO USE SPECIAL FIRE", 22, &kYellow,
                                 eng::Vec2(W * 0.5f, H * 0.3f - 30.0f), 0.9f);
    const eng::Color3B shieldColor(255, 51, 0);
    shieldLowLabel =
        AddLabel(this, "SHIELD LEVEL LOW", 22, &shieldColor, eng::Vec2(W * 0.5f, M + 42.0f));
    gameMessageLabel = AddLabel(this, "GAME MESSAGE", 22, &kGreen, eng::Vec2(W * 0.5f, M - 56.0f));
    levelTitleLabel =
        AddLabel(this, "WELL DONE COMMANDER", 22, &kGreen, eng::Vec2(W * 0.5f, M), 1.2f);
    gradeTitleLabel =
        AddLabel(this, "GRANDMASTER'S ACHIEVEMENT", 22, &kGold, eng::Vec2(W * 0.5f, M + 280.0f));
    // 36.4 is one line step: the title is at M + 280, this line one step below it and the perfects
    // bonus two steps below.
    gradePointsLabel =
        AddLabel(this, "+100.000 POINTS", 22, &kGold, eng::Vec2(W * 0.5f, M + 280.0f - 36.4f));
    perfectsBonusLabel = AddLabel(this, "PERFECTS BONUS 10.000.000 POINTS", 22, &kGold,
                                  eng::Vec2(W * 0.5f, M + 280.0f - 72.8f));
    specMessageTitleLabel =
        AddLabel(this, "YOU ARE PROMOTED TO", 22, &kGold, eng::Vec2(W * 0.5f, M + 140.0f));
    specMessageLabel = AddLabel(this, "MARSHAL OF THE SPACE FORCE", 22, &kGold,
                                eng::Vec2(W * 0.5f, M + 140.0f - 36.4f));
    const eng::Color3B scoreColor(127, 255, 0);
    scoreLabel = AddLabel(this, "999.999.999", 22, &scoreColor, eng::Vec2(W - 16.0f, lifeY));
    // Right anchored, so a growing score extends to the left and stays inside the window.
    if (scoreLabel) scoreLabel->setAnchorPoint(eng::Vec2(1.0f, 0.5f));
    for (int slot = 0; slot < 5; ++slot) {
        for (int row = 0; row < 4; ++row) {
            eng::Sprite* icon = AddFrameSprite(this, kAmmoFrames[row], 22);
            icon->setScale(0.75f);
            // All four weapons use the same five places, from W / 2 - 72 to W / 2 + 72; this works
            // because UpdateHUD shows the row of one weapon at a time.
            icon->setPosition(
                eng::Vec2(W * 0.5f - 72.0f + 36.0f * static_cast<float>(slot), lifeY - 10.0f));
            ammoIcons[row][slot] = icon;
        }
    }
    multiplier2xIcon = AddFrameSprite(this, "hud_points_2x.psd", 18);
    multiplier4xIcon = AddFrameSprite(this, "hud_points_4x.psd", 18);
    multiplier2xIcon->setPosition(
        eng::Vec2(W - (Width(multiplier2xIcon) / 2.0f + 8.0f),
                  rankOnIcons[0]->getPositionY() - Height(rankOnIcons[0])));
    // The two multiplier icons share one place, as at most one of them is shown in a frame.
    multiplier4xIcon->setPosition(multiplier2xIcon->getPosition());

    // The results table: the title, the eight left texts, then the seven values.
    const float T = H * 0.7f - GetHUDDeltaY();
    // Rows are 39.2 apart and row 0 lies two steps under the title, which leaves one step blank;
    // row 7 is at T - 352.8.
    auto rowY = [T](int row) { return T - 78.4f - 39.2f * static_cast<float>(row); };
    resultsLabels[0] = AddLabel(this, "- GAME BONUSES -", 22, &kGreen, eng::Vec2(W * 0.5f, T));
    for (int row = 0; row < 8; ++row) {
        eng::Label* label =
            AddLabel(this, kResultsLeft[row], 22, &kGreen, eng::Vec2(12.0f, rowY(row)));
        if (label) label->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
        resultsLabels[1 + row] = label;
    }
    for (int i = 0; i < 7; ++i) {
        eng::Label* label = AddLabel(this, kResultsRight[i], 22, &kGreen,
                                     eng::Vec2(W - 12.0f, rowY(kResultsRightRows[i])));
        if (label) label->setAnchorPoint(eng::Vec2(1.0f, 0.5f));
        // Values fill indexes 9 to 15 without gaps, although their rows skip number 5.
        resultsLabels[kResultsValueFirst + i] = label;
    }
    tapToSkipLabel =
        AddLabel(this, "TAP TO SKIP", 22, &kGreen, eng::Vec2(W * 0.5f, rowY(7) - 98.0f));
    if (tapToSkipLabel && desktop) tapToSkipLabel->setString("CLICK TO SKIP");

    // The results screen's buttons: the share button is never given a place or shown.
    shareButton = AddFrameSprite(ui, "ui_share_icon.psd", 22);
    shareButton->setAnchorPoint(eng::Vec2(1.0f, 1.0f));
    shareButton->setFlippedX(true);
    earnLifeButton = AddFrameSprite(ui, "ui_earn_life.psd", 22);
    // Placed from the skip label's height, so that label has to be built before it; without the
    // label the button's y is 0.
    earnLifeButton->setPosition(eng::Vec2(
        W * 0.5f,
        tapToSkipLabel ? tapToSkipLabel->getPositionY() - 1.75f * Height(earnLifeButton) : 0.0f));
    return true;
}

// Meant for one call per frame: each call advances the blinks by frameTime, so a second call would
// double their speed. It also changes game state, setting gameMessageId and shieldWarning back to
// 0 when their blinks have run out.
void PlayLayer::UpdateHUD() {
    const float H = eng::Director::getInstance().getWinSize().height;
    GameManager* manager = Manager();
    const float dt = frameTime;

    // 1. Everything off; what the state asks for comes back below.
    for (eng::Sprite* icon : lifeIcons) Show(icon, false);
    for (int i = 0; i < 10; ++i) {
        Show(adrenalineOffIcons[i], false);
        Show(adrenalineOnIcons[i], false);
    }
    for (int i = 0; i < 5; ++i) {
        Show(extraLifeOffIcons[i], false);
        Show(extraLifeOnIcons[i], false);
    }
    for (int i = 0; i < 6; ++i) {
        Show(rankOffIcons[i], false);
        Show(rankOnIcons[i], false);
    }
    for (eng::Label* label :
         {specWeaponLabel, specFireTipLabel, specFireTipLabel2, shieldLowLabel, gameMessageLabel,
          levelTitleLabel, gradeTitleLabel, gradePointsLabel, perfectsBonusLabel,
          specMessageTitleLabel, specMessageLabel, scoreLabel})
        Show(label, false);
    for (auto& row : ammoIcons)
        for (eng::Sprite* icon : row) Show(icon, false);
    Show(multiplier2xIcon, false);
    Show(multiplier4xIcon, false);
    for (eng::Sprite* control :
         {altFireOffButton, altFireButton, specFireOffButton, specFireButton})
        Show(control, false);

    if (playState == kStateStory) {
        // The pause button is not part of the reset above, so the story state has to hide it
        // itself. The blinks stand still in this state, since their steps are in the other branch.
        Show(pauseButton, false);
    } else {
        // 3. Fire controls (never on a desktop, during a screenshot or on the results).
        if (!GameManagerBase::IsDesktopOS() && !shareLogo && playState != kStateResults) {
            // Any ammunition count other than 0 gives the live button here, whereas the icons
            // below need a count above 0.
            Show(playerAltWeapon != 0 && playerAltWeaponAmmo != 0 ? altFireButton
                                                                  : altFireOffButton);
            Show(playerSpecMissileType != 0 ? specFireButton : specFireOffButton);
        }
        Show(pauseButton);

        // 5-6. Ammunition and lives, bounded by the icons there are.
        if (playerAltWeaponAmmo > 0 && playerAltWeapon >= 1 && playerAltWeapon <= 4) {
            // The range test on playerAltWeapon above protects the row index, and this clamp the
            // slot index: 12 rounds light the five icons there are.
            const int shown = Clamp(playerAltWeaponAmmo, 0, 5);
            for (int i = 0; i < shown; ++i) Show(ammoIcons[playerAltWeapon - 1][i]);
        }
        // More than five lives still show five icons, and a negative count shows none.
        for (int i = 0; i < Clamp(numLives, 0, 5); ++i) Show(lifeIcons[i]);

        // 7. Score.
        char text[64];
        // The same buffer is composed again for the titles and grades below, so each text must
        // reach its label before the next one is written.
        FormatScore(score, text, sizeof text);
        SetText(scoreLabel, text);
        Show(scoreLabel);

        // 8. Adrenaline row, or the boss's health on a boss level.
        bool row = false;
        int lit = 0;
        if (currentLevel == -1 || currentLevel == -3 || currentLevel == -5 || currentLevel == -7) {
            const Enemy* boss = GetBoss();
            // Without a boss, or with a maximum of 0 that would break the division, row stays
            // false and both kinds of icons stay hidden.
            if (boss && boss->maxHitPoints > 0.0f) {
                const int n = static_cast<int>(boss->hitPoints * 10.0f / boss->maxHitPoints);
                // The tenths are cut down to a whole number and one is added, so a boss at 0
                // points still has one icon lit. 550 of 1000 gives n = 5 and six icons; from 90
                // percent up all ten are lit.
                lit = n == -1 ? 1 : (n > 9 ? 10 : n + 1);
                row = true;
            }
        } else if (playerSpecMissileType == 0) {
            // Outside the boss levels the row shows only while no special weapon is held;
            // otherwise the weapon's name takes the same line.
            lit = adrenalineScore;
            row = true;
        }
        if (row)
            for (int i = 0; i < 10; ++i)
                Show(i < lit ? adrenalineOnIcons[i] : adrenalineOffIcons[i]);

        // 9. Extra-life and rank rows (rank icon i is power-up kind 20 - i).
        for (int i = 0; i < 5; ++i)
            Show(i < extraLifeBoosterScore ? extraLifeOnIcons[i] : extraLifeOffIcons[i]);
        // Each rank icon is tested by itself, so the lit ones need not be neighbours, unlike the
        // rows above that fill from index 0.
        for (int i = 0; i < 6; ++i)
            Show(GetRankPowerUpCollected(kinds::kPowerUpRank6 - i) ? rankOnIcons[i]
                                                                   : rankOffIcons[i]);

        // 10. Pulses and blinks.
        if (scoreMultiplier != 1) {
            // The lower bound of 0.3 keeps the icon visible throughout the pulse.
            Blink(multiplierBlinkAlpha, multiplierBlinkCount, dt, 0.3f, 1.0f);
            // Two half-cycles make one pulse. Going back to 0 keeps the count even, so the next
            // step rises again and the pulse repeats without end.
            if (multiplierBlinkCount >= 2) multiplierBlinkCount = 0;
            if (scoreMultiplier == 2) ShowAt(multiplier2xIcon, multiplierBlinkAlpha);
            if (scoreMultiplier == 4) ShowAt(multiplier4xIcon, multiplierBlinkAlpha);
        }
        // Message 1 stays steady and, while it is set, holds back the shield warning and the
        // special weapon's texts below. The label's text is not set in this method.
        if (gameMessageId == 1) {
            ShowAt(gameMessageLabel, 1.0f);
        } else if (gameMessageId != 0) {
            Blink(resultsBlinkAlpha, resultsBlinkCount, dt, 0.0f, 1.0f);
            // Eight half-cycles last about 2.7 seconds at full swings, then the message ends
            // itself. The count stays at 8, so whoever sets a new blinking message must also
            // restart the count, or it would end at its first step.
            if (resultsBlinkCount >= 8)
                gameMessageId = 0;
            else
                ShowAt(gameMessageLabel, resultsBlinkAlpha);
        }
        if (shieldWarning != 0 && gameMessageId != 1) {
            Blink(shieldWarningBlinkAlpha, shieldWarningBlinkCount, dt, 0.0f, 1.0f);
            // Five half-cycles, about 1.7 seconds at full swings. During message 1 the blink is
            // not advanced, so the warning is delayed and not used up. Its count, too, is not
            // restarted here.
            if (shieldWarningBlinkCount >= 5)
                shieldWarning = 0;
            else
                ShowAt(shieldLowLabel, shieldWarningBlinkAlpha);
        }
        if (playerSpecMissileType != 0 && gameMessageId != 1) {
            const bool known = playerSpecMissileType >= 1 && playerSpecMissileType <= 4;
            // A type outside 1 to 4 falls back to the empty name at index 0, so it cannot read
            // past the table.
            SetText(specWeaponLabel, kSpecWeaponNames[known ? playerSpecMissileType : 0]);
            Blink(specWeaponBlinkAlpha, specWeaponBlinkCount, dt, 0.0f, 1.0f);
            if (specWeaponBlinkCount >= 2) specWeaponBlinkCount = 0;
            ShowAt(specWeaponLabel, specWeaponBlinkAlpha);
            // The tip lines use the weapon name's alpha and so pulse in step with it. The count is
            // only read here.
            if (manager && manager->getTipSpecFireShowCount() <= 10) {
                ShowAt(specFireTipLabel, specWeaponBlinkAlpha);
                ShowAt(specFireTipLabel2, specWeaponBlinkAlpha);
            }
        }

        // 11. Centre texts: the level title, the finished level's grade, a special message.
        if (gameTime - static_cast<float>(levelTitleTime) < kTitleTime && shownMenuId != 1) {
            const char* title = text;
            const int level = currentLevel;
            // The special codes must be tested before the general case, which would print them as
            // "LEVEL -100" and the like.
            if (level == -9999) {
                title = "WELL DONE COMMANDER";
            } else if (level == -100 || level == -101 || level == -102 || level == -999) {
                title = nullptr;
            } else if (level <= -1 && level >= -8) {
                // Odd codes are bosses and even ones bonus levels, numbered in pairs: -1 and -2
                // both give 1, -3 gives 2 and -8 gives 4. The remainder of an odd negative number
                // is -1, hence the test against 0.
                std::snprintf(text, sizeof text, "%s %i",
                              level % 2 != 0 ? "BOSS LEVEL" : "BONUS LEVEL", (-level + 1) / 2);
            } else {
                std::snprintf(text, sizeof text, "%s %i", "LEVEL", level);
            }
            // A null title marks levels without one; their label stays hidden from the reset.
            if (title) {
                SetText(levelTitleLabel, title);
                Show(levelTitleLabel);
            }
        }
        const float gradeAge = gameTime - static_cast<float>(levelGradeTime);
        if (levelGrade == -1 && gradeAge < kBonusGradeTime) {
            char percent[16];
            std::snprintf(percent, sizeof percent, "%i%%", bonusLevelPercent);
            // The percentage goes in as an argument, so its percent sign is not taken for a
            // conversion: 85 gives "85% x 500 = 42500 POINTS".
            std::snprintf(text, sizeof text, "%s x 500 = %i %s", percent, bonusLevelPercent * 500,
                          "POINTS");
            SetText(gradeTitleLabel, "BONUS LEVEL RESULTS");
            SetText(gradePointsLabel, text);
            Show(gradeTitleLabel);
            Show(gradePointsLabel);
            if (statsBonusLevelPerfects >= 1) {
                char bonus[32];
                // The clamp keeps the index inside the table: three perfects read 50000 and give
                // "PERFECTS BONUS 50.000 POINTS".
                FormatScore(kPerfectsBonus[Clamp(statsBonusLevelPerfects, 1, 10)], bonus,
                            sizeof bonus);
                std::snprintf(text, sizeof text, "%s %s %s", "PERFECTS BONUS", bonus, "POINTS");
                SetText(perfectsBonusLabel, text);
                Show(perfectsBonusLabel);
            }
        } else if (levelGrade >= 1 && levelGrade <= 10 && gradeAge < kTitleTime) {
            const GradeLine& grade = kGrades[levelGrade];
            // Grade 3 gives "+2.000 POINTS". Grade 1 has no format, and its second line depends on
            // whether a life is left.
            if (grade.points)
                std::snprintf(text, sizeof text, grade.points, "POINTS");
            else
                std::snprintf(text, sizeof text, "%s", numLives >= 1 ? "TRY AGAIN" : "SORRY");
            SetText(gradeTitleLabel, grade.title);
            SetText(gradePointsLabel, text);
            Show(gradeTitleLabel);
            Show(gradePointsLabel);
        }
        if (specMessageId != 0 && gameTime - static_cast<float>(specMessageTime) < kTitleTime) {
            const char* first = "";
            const char* second = "";
            // An id that matches neither case still shows both labels, with empty texts.
            if (specMessageId >= 1 && specMessageId <= 6) {
                first = "SECRET FOUND!";
                // Ids 1 to 5 index the table directly; id 6 has no entry there and is resolved by
                // the loop below.
                if (specMessageId <= 5) second = kSecretTexts[specMessageId];
                for (const PointsSecret& s : kPointsSecrets)
                    if (specMessageId == 6 && s.count == secretBonusPointsCount) second = s.text;
            } else if (specMessageId == 10) {
                first = "YOU ARE PROMOTED TO";
                const int rank = manager ? manager->getStatsRank() : 0;
                // Without a manager, or with a rank outside 1 to 11, the second line stays empty.
                if (rank >= 1 && rank <= 11) second = kRankNames[rank];
            }
            SetText(specMessageTitleLabel, first);
            SetText(specMessageLabel, second);
            Show(specMessageTitleLabel);
            Show(specMessageLabel);
        }
    }

    // 12. Every vertical position again with the HUD delta of this frame.
    const float delta = GetHUDDeltaY();
    for (eng::Sprite* control :
         {altFireOffButton, altFireButton, specFireOffButton, specFireButton})
        SetY(control, fireControlsY);
    SetY(pauseButton, H - (delta + 144.0f + Height(pauseButton) / 2.0f));
    // The life icons move first, because the rows, the score and the ammunition below are derived
    // from the first icon's new height.
    for (eng::Sprite* icon : lifeIcons) SetY(icon, H - (0.4f * Height(icon) + delta));
    const float lifeY = lifeIcons[0] ? lifeIcons[0]->getPositionY() : H;
    const float R1 = lifeY - 0.8f * Height(lifeIcons[0]);
    const float rankY = R1 - 0.7f * Height(rankOffIcons[0]);
    for (int i = 0; i < 10; ++i) {
        SetY(adrenalineOffIcons[i], R1);
        SetY(adrenalineOnIcons[i], R1);
    }
    for (int i = 0; i < 5; ++i) {
        SetY(extraLifeOffIcons[i], R1);
        SetY(extraLifeOnIcons[i], R1);
    }
    for (int i = 0; i < 6; ++i) {
        SetY(rankOffIcons[i], rankY);
        SetY(rankOnIcons[i], rankY);
    }
    SetY(specWeaponLabel, R1);
    SetY(scoreLabel, lifeY);
    for (auto& row : ammoIcons)
        for (eng::Sprite* icon : row) SetY(icon, lifeY - 10.0f);
    // One icon height under the rank row, the same distance as in CreateHUD.
    SetY(multiplier2xIcon, rankY - Height(rankOnIcons[0]));
    SetY(multiplier4xIcon, rankY - Height(rankOnIcons[0]));
    // The tips follow the delta only here; CreateHUD places them without it.
    SetY(specFireTipLabel, H * 0.3f - delta);
    SetY(specFireTipLabel2, H * 0.3f - delta - 30.0f);
    // From here down the offsets repeat those in CreateHUD, so a changed line step has to be
    // entered in both places.
    const float M = H * 0.45f - delta;
    SetY(shieldLowLabel, M + 42.0f);
    SetY(gameMessageLabel, M - 56.0f);
    SetY(levelTitleLabel, M);
    SetY(gradeTitleLabel, M + 280.0f);
    SetY(gradePointsLabel, M + 280.0f - 36.4f);
    SetY(perfectsBonusLabel, M + 280.0f - 72.8f);
    SetY(specMessageTitleLabel, M + 140.0f);
    SetY(specMessageLabel, M + 140.0f - 36.4f);
}
