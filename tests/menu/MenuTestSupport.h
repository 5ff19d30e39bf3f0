#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/MenuScene.h"
#include "framework/widgets/MyMenuItem.h"
#include "game/menu/MainMenuLayer.h"
#include "platform/input/EventDispatcher.h"
#include "platform/label/Label.h"
#include "platform/menu/Menu.h"
#include "platform/sprites/Sprite.h"
#include "tests/launch/LaunchTestSupport.h"

namespace menutest {

using launchtest::kFrame;

// The game launched as far as its menu on a headless frame of the given size (design
// width 768, fixed) and platform, with the generated assets: the real scenes, the real
// main menu, touches and keys through the director's event dispatcher.
class MenuTest : public launchtest::LaunchTest {
  protected:
    void SetUp() override {}

    // Launches to the menu scene; the test is skipped when the assets were not generated.
    // With `window`, the frame is a window of SDL's (its offscreen driver in the tests).
    // The default frame is a quarter of the design's pixels (the design stays 768 x 1024
    // points), which keeps the many drawn frames of a test cheap.
    void Launch(eng::Application::Platform platform = eng::Application::Platform::OS_ANDROID,
                float frameWidth = 384.0f, float frameHeight = 512.0f, bool window = false) {
        Prepare(false);
        eng::Application::setTargetPlatform(platform);
        if (beforeInit_) beforeInit_();
        StartOnFrame("menu test", eng::Size(frameWidth, frameHeight), window);
        if (HasFatalFailure() || IsSkipped()) return;
        for (int i = 0; i < 10 && (!manager_->menuScene || Running() != manager_->menuScene); ++i)
            Step();
        ASSERT_NE(manager_->menuScene, nullptr);
        ASSERT_EQ(Running(), manager_->menuScene);
        ASSERT_NE(Menu(), nullptr);
    }

    // Launches and lets the first page settle. The welcome pause (tested on its own) is cut
    // to a frame, as if the second had passed.
    void LaunchAndSettle(
        eng::Application::Platform platform = eng::Application::Platform::OS_ANDROID) {
        Launch(platform);
        if (HasFatalFailure() || IsSkipped()) return;
        if (Menu()->welcomeDelay > 0.0f) Menu()->welcomeDelay = kFrame / 2.0f;
        Settle();
    }

    // Runs in Launch once the process-wide state is fresh, before the game is built.
    std::function<void()> beforeInit_;

    MainMenuLayer* Menu() const {
        auto* scene = dynamic_cast<MenuScene*>(manager_->menuScene);
        return scene ? dynamic_cast<MainMenuLayer*>(scene->GetMenuLayer(0)) : nullptr;
    }
    eng::Scene* Running() const { return eng::Director::getInstance().getRunningScene(); }

    // Frames until the page rests (at most ten seconds); returns the frames stepped.
    int Settle() {
        int frames = 0;
        MainMenuLayer* menu = Menu();
        while (frames < 600 && menu && Running() == manager_->menuScene &&
               (menu->welcomeDelay > 0.0f || menu->slidingIn || menu->slidingOut)) {
            Step();
            ++frames;
        }
        return frames;
    }

    static eng::EventDispatcher* Events() {
        return eng::Director::getInstance().getEventDispatcher();
    }
    // A finger down and up at a point (design points, y up).
    static void Tap(const eng::Vec2& point) {
        Events()->dispatchTouchBegan(0, point);
        Events()->dispatchTouchEnded(0, point);
    }
    // A tap on a button's centre, then the frames until the page rests.
    void TapAndSettle(const eng::Node* button) {
        ASSERT_NE(button, nullptr);
        Tap(button->getPosition());
        Settle();
    }

    // The sound effects played since the last call, by name ("ui_open").
    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        eng::AudioEngine* audio = eng::AudioEngine::getInstance();
        for (const auto& call : audio->getCallLog()) {
            if (call.name != "playEffect") continue;
            std::string name = call.path.substr(call.path.find_last_of('/') + 1);
            out.push_back(name.substr(0, name.find('.')));
        }
        audio->clearCallLog();
        return out;
    }

    // The page menus the layer shows.
    std::vector<int> VisiblePages() const {
        const MainMenuLayer* m = Menu();
        const eng::Menu* menus[7] = {
            nullptr,         m->mainPageMenu,    m->playPageMenu,      m->optionsPageMenu,
            m->helpPageMenu, m->creditsPageMenu, m->statisticsPageMenu};
        std::vector<int> pages;
        for (int page = 1; page <= 6; ++page)
            if (menus[page] && menus[page]->isVisible()) pages.push_back(page);
        return pages;
    }
};

}  // namespace menutest
