#pragma once

#include <cstdlib>

#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"

// Helpers shared by the enemy's movement files (EnemyMove.cpp, EnemyBossMove.cpp). Positions
// are design points, times seconds of the play layer's game clock.
namespace enemymove {

// The play layer's game clock; 0 before a game exists.
inline float Now() {
    PlayLayer* layer = GameObject::GetPlayLayer();
    return layer ? layer->gameTime : 0.0f;
}

// A random fraction in [0, 1): lrand48() x 2^-31.
inline float Fraction() { return static_cast<float>(lrand48() * (1.0 / 2147483648.0)); }

// A vertical speed as it is set: times the vertical speed factor.
inline float ScaledY(float vy) { return vy * GameObject::GetVerticalSpeedFactor(); }

inline float WindowWidth() { return eng::Director::getInstance().getWinSize().width; }

// The play area's bottom line: the content bottom + 100.
inline float BottomLine() {
    GameManager* manager = GameManager::Singleton;
    return (manager ? manager->GetContentDeltaBottomY() : 0.0f) + 100.0f;
}

// The play area's top (the window's top before a game exists).
inline float PlayAreaTop() {
    PlayLayer* layer = GameObject::GetPlayLayer();
    return layer ? layer->GetPlayAreaMaxY() : eng::Director::getInstance().getWinSize().height;
}

// The play area's height (from the bottom line to the top).
inline float PlayAreaHeight() {
    PlayLayer* layer = GameObject::GetPlayLayer();
    return layer ? layer->GetPlayAreaH() : PlayAreaTop() - BottomLine();
}

// The move box's sides.
inline float BoxLeft(const Enemy& e) { return e.moveBox[0]; }
inline float BoxRight(const Enemy& e) { return e.moveBox[1]; }
inline float BoxBottom(const Enemy& e) { return e.moveBox[2]; }
inline float BoxTop(const Enemy& e) { return e.moveBox[3]; }

// Snaps: the enemy's edge placed on a line, in whole units.
inline void SnapLeftEdge(Enemy& e, float line) { e.SetPositionX(line + e.GetSizeX() / 2, true); }
inline void SnapRightEdge(Enemy& e, float line) { e.SetPositionX(line - e.GetSizeX() / 2, true); }
inline void SnapBottomEdge(Enemy& e, float line) { e.SetPositionY(line + e.GetSizeY() / 2, true); }
inline void SnapTopEdge(Enemy& e, float line) { e.SetPositionY(line - e.GetSizeY() / 2, true); }

// The boss moves (move types 27-30); called by Enemy::Move.
void MoveBoss(Enemy& e);
// The boss-4 beam cycle of move type 30 (extend, hold, retract, rest); called by Enemy::Tick
// while the beam is enabled.
void UpdateBeam(Enemy& e);

}  // namespace enemymove
