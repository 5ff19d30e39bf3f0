#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"

// The least form of the enemy's movement: it flies by its velocity and ends once it has left
// the window below or beside the play field. The move types, bounces, strafing, the boss-4
// beam and the duel beams are filled by the enemy movement code.

bool Enemy::Tick(float dt) {
    GameObject::Tick(dt);
    eng::Vec2 p = position;
    if (velocity.x != 0.0f) p.x += velocity.x * dt;
    if (velocity.y != 0.0f) p.y += velocity.y * dt;
    SetPosition(p, true);
    hitSoundPlayed = false;
    Move();
    Think();
    const eng::Size& win = eng::Director::getInstance().getWinSize();
    const float w = GetSizeX();
    const float h = GetSizeY();
    if (p.y + h / 2.0f < 0.0f || p.x - w / 2.0f > win.width + w || p.x + w / 2.0f < -w)
        return false;
    return true;
}

void Enemy::Move() {}

void Enemy::updateStrafe() {}

void Enemy::updateRandomMove() {}

void Enemy::strafeLeft() {
    PlayLayer* layer = GetPlayLayer();
    strafeStartTime = layer ? layer->gameTime : 0.0f;
    strafing = true;
    velocity.x = -strafeSpeed;
}

void Enemy::strafeRight() {
    PlayLayer* layer = GetPlayLayer();
    strafeStartTime = layer ? layer->gameTime : 0.0f;
    strafing = true;
    velocity.x = strafeSpeed;
}

void Enemy::UpdateFXPosition() {
    if (attachedFX) attachedFX->SetPosition(position, true);
    if (attachedFX2) attachedFX2->SetPosition(position, true);
}
