#pragma once

#include <string>
#include <vector>

#include "framework/GameLayer.h"

class GameObject;

// The one play layer (the game scene's child of tag 0). This is its least form: the pause
// answer, the trash hand-back, the achievement sound and the score.
class PlayLayer : public GameLayer {
  public:
    ENG_CREATE_FUNC(PlayLayer)

    // Makes itself the parent node of the ads.
    bool init() override;
    void OnShow() override;

    // True while the layer is hidden or an in-game menu shows.
    bool IsGamePaused() const { return !isVisible() || inGameMenuShown; }
    // Returns a finished object to its pool.
    void MoveToTrash(GameObject* object);
    // Plays "achievement_unlocked".
    virtual void OnAchievementUnlocked(const char* name);
    // Starts a share of the game's link; the game manager waits for its result.
    void Share();

    int score = 0;
    bool inGameMenuShown = false;
    int trashedCount = 0;
    std::vector<std::string> unlockedAchievements;
};
