#pragma once

// The play layer launched on a frame and platform of the test's choosing (the design width
// 768, fixed), headless or in a window of SDL's offscreen driver; touches through the
// director's real event dispatcher; frames with or without drawing.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/input/EventDispatcher.h"
#include "platform/label/Label.h"
#include "platform/sprites/Sprite.h"
#include "platform/thread/MainThreadQueue.h"
#include "tests/play/PlayTestSupport.h"

namespace playtest {

using Platform = eng::Application::Platform;

class HudTest : public PlayTest {
  protected:
    void SetUp() override {}

    // Launches to the menu scene. `configure` runs once the process-wide state is fresh,
    // before the game is built (AppConfig switches read at construction).
    void Launch(Platform platform = Platform::OS_ANDROID, float frameWidth = 384.0f,
                float frameHeight = 512.0f, bool window = false,
                const std::function<void()>& configure = nullptr) {
        Prepare(false);
        eng::Application::setTargetPlatform(platform);
        if (configure) configure();
        LaunchToMenu(eng::Size(frameWidth, frameHeight), window);
    }

    // One frame of everything but the drawing: queued calls, the scheduler, the pool.
    static void StepFast(int n = 1) {
        eng::Director& director = eng::Director::getInstance();
        for (int i = 0; i < n; ++i) {
            eng::MainThreadQueue::instance().runPending();
            director.getScheduler()->update(kFrame);
            eng::AutoreleasePool::getInstance().clear();
        }
    }

    static eng::EventDispatcher* Events() {
        return eng::Director::getInstance().getEventDispatcher();
    }
    static void Began(int id, float x, float y) { Events()->dispatchTouchBegan(id, {x, y}); }
    static void Moved(int id, float x, float y) { Events()->dispatchTouchMoved(id, {x, y}); }
    static void Ended(int id, float x, float y) { Events()->dispatchTouchEnded(id, {x, y}); }
    static void Tap(const eng::Vec2& p) {
        Events()->dispatchTouchBegan(9, p);
        Events()->dispatchTouchEnded(9, p);
    }

    // The sound effects started since the last call, by name ("ui_open").
    static std::vector<std::string> SoundList() {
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

    // The flags as "LRAS" digits.
    std::string Flags() const {
        std::string out;
        for (uint8_t f : play_->controlFlags) out += static_cast<char>('0' + f);
        return out;
    }

    static bool Shown(const eng::Node* node) { return node && node->isVisible(); }
    template <std::size_t N>
    static int ShownCount(eng::Sprite* const (&nodes)[N]) {
        int n = 0;
        for (const eng::Node* node : nodes) n += Shown(node);
        return n;
    }
};

}  // namespace playtest
