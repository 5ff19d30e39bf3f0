#include "desktop/PlayDemo.h"

#include <cstdio>

#include "framework/MenuScene.h"
#include "framework/widgets/MyMenuItem.h"
#include "game/manager/GameManager.h"
#include "game/menu/MainMenuLayer.h"
#include "game/play/PlayLayer.h"
#include "platform/gl/Capture.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

// The address and key the per-frame step is scheduled under.
int g_demoTarget = 0;
constexpr const char* kDemoKey = "PlayDemo.step";

// Frames at 60 per second.
constexpr int kMenuRest = 30;        // the menu at rest before PLAY is tapped
constexpr int kPageWait = 45;        // for the play page's slide when a saved game is there
constexpr int kFirstShot = 60 * 8;   // of play, then the second 8 s later
constexpr int kLevelShotDelay = 45;  // after the level change, with the grade on screen
// The script steers by turns and never dodges: the ship flies shielded (seconds, renewed
// whenever a shield power-up shortens it), so that it lives to see the first level change.
constexpr float kDemoShield = 1.0e6f;

// The steering script, in frames of play: hold the left or the right half of the screen.
struct Hold {
    int from, to;
    bool left;
};
constexpr Hold kSteering[] = {{30, 90, true},    {120, 240, false}, {270, 360, true},
                              {390, 480, false}, {520, 600, true},  {640, 760, false},
                              {800, 880, true},  {920, 1000, false}};
constexpr int kSteeringCycle = 1040;
constexpr int kSteerTouch = 7;  // the touch id the script holds

struct Demo {
    std::string dir;
    int menuFrames = 0;
    int pageFrames = -1;
    bool playTapped = false;
    bool storyTapped = false;
    int playFrames = 0;
    int shots = 0;
    int firstLevel = 0;
    int levelChangeFrame = -1;
    bool levelShot = false;
    bool holding = false;
};
Demo g_demo;

eng::EventDispatcher* Events() { return eng::Director::getInstance().getEventDispatcher(); }

void Tap(const eng::Vec2& point) {
    Events()->dispatchTouchBegan(0, point);
    Events()->dispatchTouchEnded(0, point);
}

// The centre of a button in the window's design points.
eng::Vec2 Centre(const eng::Node* node) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void Shoot(const char* name) {
    if (g_demo.dir.empty()) return;
    const std::string path = g_demo.dir + "/" + name;
    eng::captureScreen(
        [](bool ok, const std::string& written) {
            if (ok)
                std::printf("play: screenshot %s\n", written.c_str());
            else
                std::fprintf(stderr, "play: screenshot failed: %s\n", written.c_str());
        },
        path);
}

MainMenuLayer* Menu(GameManager* manager) {
    auto* scene = dynamic_cast<MenuScene*>(manager->menuScene);
    return scene ? dynamic_cast<MainMenuLayer*>(scene->GetMenuLayer(0)) : nullptr;
}

void StepMenu(GameManager* manager) {
    MainMenuLayer* menu = Menu(manager);
    if (!menu || menu->welcomeDelay > 0.0f || menu->slidingIn || menu->slidingOut) return;
    if (!g_demo.playTapped) {
        if (++g_demo.menuFrames < kMenuRest || !menu->playItem) return;
        // A fresh player: the move tutorial counts as seen.
        manager->setMoveTutorialShowCount(2);
        Tap(Centre(menu->playItem));
        g_demo.playTapped = true;
        g_demo.pageFrames = 0;
        std::printf("play: tapped PLAY\n");
        return;
    }
    // With a saved game the menu asks first: a new game.
    if (g_demo.pageFrames >= 0 && ++g_demo.pageFrames > kPageWait && menu->newGameItem &&
        menu->newGameItem->isVisible()) {
        Tap(Centre(menu->newGameItem));
        g_demo.pageFrames = -1;
        std::printf("play: tapped NEW GAME\n");
    }
}

void Steer(PlayLayer* play) {
    const float w = eng::Director::getInstance().getWinSize().width;
    const int t = g_demo.playFrames % kSteeringCycle;
    bool hold = false;
    bool left = false;
    for (const Hold& h : kSteering) {
        if (t >= h.from && t < h.to) {
            hold = true;
            left = h.left;
        }
    }
    const eng::Vec2 point(left ? 0.25f * w : 0.75f * w, play->GetPlayAreaBottom() + 150.0f);
    if (hold && !g_demo.holding) {
        Events()->dispatchTouchBegan(kSteerTouch, point);
        g_demo.holding = true;
    } else if (!hold && g_demo.holding) {
        Events()->dispatchTouchEnded(kSteerTouch, point);
        g_demo.holding = false;
    }
}

void StepGame(PlayLayer* play) {
    if (play->playState == PlayLayer::kStateStory && !g_demo.storyTapped) {
        const eng::Size win = eng::Director::getInstance().getWinSize();
        Tap(eng::Vec2(win.width * 0.5f, win.height * 0.5f));
        g_demo.storyTapped = true;
        std::printf("play: tapped the story away\n");
        return;
    }
    if (play->playState != PlayLayer::kStatePlaying) return;
    if (g_demo.playFrames == 0) {
        g_demo.firstLevel = play->statsTotalLevelsPlayed;
        std::printf("play: playing level %d\n", play->currentLevel);
    }
    ++g_demo.playFrames;
    if (play->shieldDuration < kDemoShield || play->playerShieldMode == 0) {
        if (play->playerShieldMode == 0) play->playerShieldMode = 1;
        play->shieldStartTime = play->gameTime;
        play->shieldDuration = kDemoShield;
    }
    Steer(play);
    if (g_demo.playFrames == kFirstShot) Shoot("play_1.png");
    if (g_demo.playFrames == 2 * kFirstShot) Shoot("play_2.png");
    if (g_demo.levelChangeFrame < 0 && play->statsTotalLevelsPlayed != g_demo.firstLevel) {
        g_demo.levelChangeFrame = g_demo.playFrames;
        std::printf("play: level change (grade %d), now level %d\n", play->levelGrade,
                    play->currentLevel);
    }
    if (!g_demo.levelShot && g_demo.levelChangeFrame >= 0 &&
        g_demo.playFrames == g_demo.levelChangeFrame + kLevelShotDelay) {
        Shoot("level_change.png");
        g_demo.levelShot = true;
    }
}

}  // namespace

void PlayDemo::Start(const std::string& screenshotDir) {
    g_demo = Demo();
    g_demo.dir = screenshotDir;
    eng::Director::getInstance().getScheduler()->schedule(
        [](float) {
            GameManager* manager = GameManager::Singleton;
            if (!manager) return;
            eng::Scene* running = eng::Director::getInstance().getRunningScene();
            if (running && running == manager->menuScene) {
                StepMenu(manager);
            } else if (running && running == manager->gameScene) {
                if (PlayLayer* play = manager->GetPlayLayer()) StepGame(play);
            }
        },
        &g_demoTarget, 0.0f, false, kDemoKey);
}
