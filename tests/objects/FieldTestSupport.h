#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"
#include "tests/play/PlayTestSupport.h"

namespace objtest {

using launchtest::kFrame;
using playtest::Count;

template <class T>
std::vector<T*> Items(const List<T*>& list) {
    std::vector<T*> out;
    for (auto* node = list.head; node; node = node->next) out.push_back(node->value);
    return out;
}

// A game in play state 3 with an empty field and the level director off, so that each test
// places what it looks at; the ship under player control.
class FieldTest : public playtest::PlayTest {
  protected:
    void StartField() {
        StartPlaying();
        if (HasFatalFailure()) return;
        play_->levelDirectorOff = true;
        play_->FreeAllObjects(true);
        ship_ = play_->player;
        ASSERT_NE(ship_, nullptr);
        eng::AudioEngine::getInstance()->clearCallLog();
    }

    // Steps one frame; the bullets that came live in it, in the order they came.
    std::vector<Bullet*> StepForBullets() {
        const std::vector<Bullet*> old = Items(play_->liveBullets);
        const std::set<Bullet*> before(old.begin(), old.end());
        Step();
        std::vector<Bullet*> fresh;
        for (Bullet* bullet : Items(play_->liveBullets))
            if (!before.count(bullet)) fresh.push_back(bullet);
        return fresh;
    }

    // Sound effects started whose file name is `name` (with its extension), since the call
    // log was cleared.
    static int Played(const std::string& name) {
        int n = 0;
        for (const auto& c : eng::AudioEngine::getInstance()->getCallLog())
            if (c.name == "playEffect" && FileName(c.path) == name + ".wav") ++n;
        return n;
    }
    static std::string FileName(const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    Player* ship_ = nullptr;
};

}  // namespace objtest
