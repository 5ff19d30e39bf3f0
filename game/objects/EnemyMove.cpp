#include <cmath>
#include <cstdlib>

#include "fx/core/Quaternion.h"
#include "game/objects/Enemy.h"
#include "game/objects/EnemyMoveSupport.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/play/PlayLayer.h"
#include "platform/sprites/Sprite.h"

// The enemy's per-frame step: it flies by its velocity, keeps to its move type's boundary rule
// (bounce, finish and leave), runs its scripted move, then its fire (EnemyFire.cpp), and carries
// its attached effects and the space-duel beams along. The boss moves and the boss-4 beam are in
// EnemyBossMove.cpp.
//
// A scripted move is a small state machine on movePhase (starting at 1) that changes the
// velocity when the enemy crosses the lines of moveParam (P) and moveParam2 (Q), with the
// velocities moveSpeed (S1), moveSpeed2 (S2) and moveSpeed3 (S3). Vertical speeds in those
// members were scaled when they were set; the constants set here are scaled as they are set.

using namespace enemymove;

namespace {

constexpr float kPi = 3.14159265358979f;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// ---- Boundary rules.

// The type's extra after a wall bounce: type 3 scales the velocity by its bounce factor; type
// 4 draws a new speed for the other axis from `speed` (half to full, either sign).
float RandomHalfToFull(float speed) {
    float v = 0.5f * speed + 0.5f * speed * Fraction();
    if (lrand48() % 100 > 49) v = -v;
    return v;
}

void CountBounce(Enemy& e) {
    e.bounceCount += 1;
    e.lastChangeTime = Now();
    if (e.moveType == 3 && e.bounceSpeedFactor != 0) {
        e.velocity.x *= e.bounceSpeedFactor;
        e.velocity.y *= e.bounceSpeedFactor;
    }
}

// Move types 2, 3 and 4: bounce inside the move box, the horizontal pair first.
void Bounce(Enemy& e) {
    const float w = e.GetSizeX();
    const float h = e.GetSizeY();
    eng::Vec2& v = e.velocity;
    bool hit = true;
    if (e.position.x - w / 2 < BoxLeft(e) && v.x < 0.0f)
        SnapLeftEdge(e, BoxLeft(e));
    else if (e.position.x + w / 2 > BoxRight(e) && v.x > 0.0f)
        SnapRightEdge(e, BoxRight(e));
    else
        hit = false;
    if (hit) {
        v.x = -v.x;
        CountBounce(e);
        if (e.moveType == 4) v.y = RandomHalfToFull(e.moveSpeed3.y);
    }
    hit = true;
    if (e.position.y + h / 2 > BoxTop(e) && v.y > 0.0f)
        SnapTopEdge(e, BoxTop(e));
    else if (e.position.y - h / 2 < BoxBottom(e) && v.y < 0.0f)
        SnapBottomEdge(e, BoxBottom(e));
    else
        hit = false;
    if (hit) {
        v.y = -v.y;
        CountBounce(e);
        if (e.moveType == 4) v.x = RandomHalfToFull(e.moveSpeed3.x);
    }
    if ((e.moveType == 3 || e.moveType == 4) && e.bounceLimit != -1 &&
        e.bounceCount >= e.bounceLimit)
        e.moveType = 1;  // flies on straight and leaves by the finish rule
}

// A finished move hands over to the queued move type.
void TakeUpQueuedMove(Enemy& e) {
    e.moveFinished = false;
    e.movePhase = 1;
    e.strafeDirection = 1;
    e.moveType = static_cast<uint16_t>(e.queuedMoveType);
    e.velocity = e.baseVelocity;
    e.randomStrafeDirection = e.moveType != 5 && e.moveType != 6;
    if (e.clearQueuedMoveType) e.queuedMoveType = 0;
    if (e.moveSpeedAfterMoveFinish.x != 0.0f || e.moveSpeedAfterMoveFinish.y != 0.0f) {
        e.moveSpeed = e.moveSpeedAfterMoveFinish;
        e.velocity = e.moveSpeedAfterMoveFinish;
    }
}

// The wall rules of move types 19-23. False once a type 20 or 21 enemy has left.
bool WallRule(Enemy& e) {
    const float w = e.GetSizeX();
    const float h = e.GetSizeY();
    const float x = e.position.x;
    const float y = e.position.y;
    const float L = BoxLeft(e), R = BoxRight(e), B = BoxBottom(e), T = BoxTop(e);
    eng::Vec2& v = e.velocity;
    const int type = e.moveType;
    if (type == 19) {
        // Runs off the side it met along the box, or leaves through the top or bottom.
        bool met = false;
        if (x - w / 2 < L && v.x < 0.0f) {
            v.set(std::fabs(e.moveSpeed2.x), 0.0f);
            met = true;
        }
        if (x + w / 2 > R && v.x > 0.0f) {
            v.set(-std::fabs(e.moveSpeed2.x), 0.0f);
            met = true;
        }
        if (y + h / 2 > T && v.y > 0.0f) {
            v.set(0.0f, std::fabs(e.moveSpeed2.y));
            met = true;
        }
        if (y - h / 2 < B && v.y < 0.0f) {
            v.set(0.0f, -std::fabs(e.moveSpeed2.y));
            met = true;
        }
        if (met && e.queuedMoveType != 19) e.moveFinished = true;
        return true;
    }
    const bool bounceY = type == 20 || type == 22 || type == 23;
    const bool bounceX = type == 21 || type == 22 || type == 23;
    if (bounceY && ((y + h / 2 > T && v.y > 0.0f) || (y - h / 2 < B && v.y < 0.0f))) v.y = -v.y;
    if (bounceX && ((x - w / 2 < L && v.x < 0.0f) || (x + w / 2 > R && v.x > 0.0f))) v.x = -v.x;
    if (type == 20 && (x - w / 2 > R || x + w / 2 < L)) return false;
    if (type == 21 && (y - h / 2 > T || y + h / 2 < 0.0f)) return false;
    return true;
}

// Every move type but the bounce and boss moves: the queued move, the wall rules, and leaving
// the play field. False once the enemy has left it.
bool FinishRule(Enemy& e) {
    const float w = e.GetSizeX();
    const float h = e.GetSizeY();
    auto beyondX = [&] {
        return e.position.x - w / 2 < BoxLeft(e) || e.position.x + w / 2 > BoxRight(e);
    };
    auto beyondY = [&] {
        return e.position.y + h / 2 > BoxTop(e) || e.position.y - h / 2 < BoxBottom(e);
    };
    if (e.moveFinished && e.queuedMoveType != 0) {
        if (beyondX()) TakeUpQueuedMove(e);
        // The vertical test takes the queued move as it now stands: a cleared one is not
        // taken up again (that would switch the enemy to move type 0).
        if (e.queuedMoveType != 0 && beyondY()) TakeUpQueuedMove(e);
    }
    const int type = e.moveType;
    if ((e.moveFinished && e.queuedMoveType == 0 && InRange(type, 20, 23)) ||
        (!e.moveFinished && InRange(type, 19, 23)))
        return WallRule(e);
    const float x = e.position.x;
    const float y = e.position.y;
    const eng::Vec2& v = e.velocity;
    if (e.queuedMoveType != 0) {
        // The move ends where the enemy first goes out through a side of the box.
        if ((x - w / 2 < BoxLeft(e) && v.x < 0.0f) || (x + w / 2 > BoxRight(e) && v.x > 0.0f) ||
            (y + h / 2 > BoxTop(e) && v.y > 0.0f) || (y - h / 2 < BoxBottom(e) && v.y < 0.0f))
            e.moveFinished = true;
        return true;
    }
    // Leaves once wholly outside: above the top, below y = 0, right or left of the box.
    return !(y - h / 2 > BoxTop(e) || y + h / 2 < 0.0f || x - w / 2 > BoxRight(e) ||
             x + w / 2 < BoxLeft(e));
}

// ---- Move types. Each runs once a frame after the boundary rule; `dir` is +1 for the first
// of a mirrored pair (8, 10, 12, 14, 24) and -1 for the second (9, 11, 13, 15, 25).

// Ends the move with velocity v.
void FinishWith(Enemy& e, const eng::Vec2& v) {
    e.moveFinished = true;
    e.velocity = v;
    e.movePhase += 1;
}

void RandomMove(Enemy& e, float) { e.updateRandomMove(); }
void Strafe(Enemy& e, float) { e.updateStrafe(); }

// 6: strafes; once down to P.y it keeps strafing while it sinks at its own speed.
void StrafeThenSink(Enemy& e, float) {
    e.updateStrafe();
    if (e.movePhase == 1 && e.position.y - e.GetSizeY() / 2 <= e.moveParam.y) {
        e.moveFinished = true;
        e.movePhase = 2;
        e.velocity.y = -std::fabs(e.baseVelocity.y);
    }
}

// 7: the kamikaze dives to P.y, then climbs back; the kamikaze wave is over.
void DiveAndClimb(Enemy& e, float) {
    if (e.movePhase == 1 && e.position.y - e.GetSizeY() / 2 <= e.moveParam.y) {
        e.moveFinished = true;
        e.movePhase = 2;
        e.velocity.y = std::fabs(e.baseVelocity.y);
        if (PlayLayer* layer = GameObject::GetPlayLayer()) layer->kamikazeWaveActive = false;
    }
}

// 8, 9: down to P.y, sideways past P.x, back up to P.y.
void DiveSideClimb(Enemy& e, float dir) {
    const float x = e.position.x, y = e.position.y;
    const eng::Vec2& P = e.moveParam;
    switch (e.movePhase) {
        case 1:
            if (y <= P.y) {
                e.movePhase = 2;
                e.velocity.x = dir * e.moveSpeed2.x;
            }
            break;
        case 2:
            if (dir * (x - P.x) > 0.0f) {
                e.velocity.y = -e.velocity.y;
                e.movePhase = 3;
            }
            break;
        case 3:
            if (y >= P.y) {
                e.velocity.x = 0.0f;
                e.moveFinished = true;
                e.movePhase = 4;
            }
            break;
        default:
            break;
    }
}

// 10-13: past P.x, down below P.y, back across P.x; 10 and 11 then finish with S3, 12 and 13
// climb back above P.y and stop moving sideways.
void TurnBack(Enemy& e, float dir, bool climb) {
    const float x = e.position.x, y = e.position.y;
    const eng::Vec2& P = e.moveParam;
    switch (e.movePhase) {
        case 1:
            if (dir * (x - P.x) > 0.0f) {
                e.velocity.y = e.moveSpeed2.y;
                e.movePhase = 2;
            }
            break;
        case 2:
            if (y < P.y) {
                e.velocity.x = -e.velocity.x;
                e.movePhase = 3;
            }
            break;
        case 3:
            if (dir * (x - P.x) < 0.0f) {
                if (!climb) {
                    FinishWith(e, e.moveSpeed3);
                } else {
                    e.velocity.y = -e.moveSpeed2.y;
                    e.movePhase = 4;
                }
            }
            break;
        case 4:
            if (climb && y > P.y) {
                e.velocity.x = 0.0f;
                e.moveFinished = true;
                e.movePhase = 5;
            }
            break;
        default:
            break;
    }
}
void TurnBackAndFinish(Enemy& e, float dir) { TurnBack(e, dir, false); }
void TurnBackAndClimb(Enemy& e, float dir) { TurnBack(e, dir, true); }

// 14, 15: loops round P, loopLimit times, then finishes with S3.
void LoopAround(Enemy& e, float dir) {
    const float x = e.position.x, y = e.position.y;
    const eng::Vec2& P = e.moveParam;
    switch (e.movePhase) {
        case 1:
            if (dir * (x - P.x) > 0.0f) {
                e.velocity.y = -e.moveSpeed2.y;
                e.movePhase = 2;
            }
            break;
        case 2:
            if (y > P.y) {
                e.velocity.x = -e.velocity.x;
                e.movePhase = 3;
            }
            break;
        case 3:
            if (dir * (x - P.x) < 0.0f) {
                e.velocity.y = -e.velocity.y;
                e.movePhase = 4;
            }
            break;
        case 4:
            if (y < P.y) {
                e.velocity.x = -e.velocity.x;
                e.movePhase = 5;
            }
            break;
        case 5:
            if (dir * (x - P.x) > 0.0f) {
                e.loopCount += 1;
                if (e.loopCount >= e.loopLimit) {
                    FinishWith(e, e.moveSpeed3);
                } else {
                    e.velocity.y = -e.velocity.y;
                    e.movePhase = 2;
                }
            }
            break;
        default:
            break;
    }
}

// Whether the enemy's leading edge has passed x = line: its right edge when moving right, its
// left edge otherwise.
bool LeadingEdgePast(Enemy& e, float right, float left) {
    const float half = e.GetSizeX() / 2;
    return e.velocity.x > 0.0f ? e.position.x + half > right : e.position.x - half < left;
}

// 16: below P.y it swings out to the side moveSide names, up to P ± Q, then climbs above
// P.y + Q.y and falls back at S1.
void SwingOut(Enemy& e, float) {
    const float h = e.GetSizeY();
    const float y = e.position.y;
    const eng::Vec2& P = e.moveParam;
    const eng::Vec2& Q = e.moveParam2;
    switch (e.movePhase) {
        case 1:
            if (y - h / 2 < P.y) {
                e.velocity.y = e.moveSpeed2.y;
                e.velocity.x = e.moveSide == 1 ? e.moveSpeed2.x : -e.moveSpeed2.x;
                e.movePhase = 2;
            }
            break;
        case 2:
            if (LeadingEdgePast(e, P.x + Q.x, P.x - Q.x)) {
                e.velocity.y = -e.moveSpeed2.y;
                e.movePhase = 3;
            }
            break;
        case 3:
            if (y + h / 2 > P.y + Q.y) {
                e.velocity.set(0.0f, -e.moveSpeed.y);
                e.moveFinished = true;
                e.movePhase = 4;
            }
            break;
        default:
            break;
    }
}

// 17: across P.x, then up until its top edge passes P.y.
void CrossAndClimb(Enemy& e, float) {
    switch (e.movePhase) {
        case 1:
            if (LeadingEdgePast(e, e.moveParam.x, e.moveParam.x)) {
                e.velocity.y = -e.moveSpeed2.y;
                e.movePhase = 2;
            }
            break;
        case 2:
            if (e.position.y + e.GetSizeY() / 2 > e.moveParam.y) {
                e.velocity.x = 0.0f;
                e.moveFinished = true;
                e.movePhase = 3;
            }
            break;
        default:
            break;
    }
}

// 18: comes down to P.y and waits there (the level director moves it on to phase 3), drops its
// shield, then patrols between P.x - Q.x and P.x + Q.x at S2.
void HoldThenPatrol(Enemy& e, float) {
    const float h = e.GetSizeY();
    const eng::Vec2& P = e.moveParam;
    const eng::Vec2& Q = e.moveParam2;
    switch (e.movePhase) {
        case 1:
            if (e.position.y - h / 2 <= P.y) {
                e.SetPositionY(P.y + h / 2, true);
                e.velocity.set(0.0f, 0.0f);
                e.movePhase = 2;
            }
            break;
        case 3:
            e.movePhase = 4;
            e.shielded = false;
            e.velocity = e.moveSpeed2;
            break;
        case 4:
            if (LeadingEdgePast(e, P.x + Q.x, P.x - Q.x)) e.velocity.x = -e.velocity.x;
            break;
        default:
            break;
    }
}

// 24, 25: below P.y the move is done and it veers off at S2 (to the right for 24).
void DescendThenVeer(Enemy& e, float dir) {
    if (e.movePhase == 1 && e.position.y - e.GetSizeY() / 2 < e.moveParam.y) {
        e.moveFinished = true;
        e.velocity.set(dir * e.moveSpeed2.x, e.moveSpeed2.y);
        e.movePhase = 2;
    }
}

// 26: once its leading edge passes P.x it finishes with S2.
void RunToLine(Enemy& e, float) {
    if (e.movePhase == 1 && LeadingEdgePast(e, e.moveParam.x, e.moveParam.x))
        FinishWith(e, e.moveSpeed2);
}

void Boss(Enemy& e, float) { MoveBoss(e); }

// The rotation that turns the y axis onto the x axis: a vertical wave turned horizontal.
const quaternion& YAxisToXAxis() {
    static const quaternion rotation = [] {
        quaternion q;  // identity
        vector3 from(0.0f, 1.0f, 0.0f);
        vector3 to(1.0f, 0.0f, 0.0f);
        q.GetRotationTo(from, to);
        return q;
    }();
    return rotation;
}

// 32 (dir 0, vertical) and 33 (dir 1, horizontal): travels at |t| along its axis while its
// heading swings sideways with the sine of the wave angle P.x, which turns at P.y degrees per
// second.
void Wave(Enemy& e, float horizontal) {
    float a = e.moveParam.x + e.moveParam.y * e.deltaTime;
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a = 0.0f;
    e.moveParam.x = a;
    const float s = std::sin(a * kPi / 180.0f);
    const float n = std::sqrt(1.0f + s * s);
    const float c = n > 0.001f ? 1.0f / n : 1.0f;
    const float d = n > 0.001f ? s / n : 0.0f;
    if (horizontal == 0.0f) {
        const float t = e.moveSpeed.y;
        e.velocity.set(d * t, c * t);
    } else {
        const float t = e.moveSpeed.x;
        const vector3 turned = YAxisToXAxis() * vector3(d * t, c * t, 0.0f);
        e.velocity.set(turned.x, turned.y);
    }
}

struct MoveRule {
    void (*run)(Enemy&, float dir);  // null: straight flight under the boundary rule alone
    float dir;
};

// By move type. 0, 1, 3, 4, 19-23 and 31 (the riposte) fly straight under their boundary rule.
const MoveRule kMoveRules[] = {
    {nullptr, 0},
    {nullptr, 0},
    {RandomMove, 0},  // 0-2
    {nullptr, 0},
    {nullptr, 0},
    {Strafe, 0},  // 3-5
    {StrafeThenSink, 0},
    {DiveAndClimb, 0},
    {DiveSideClimb, 1},  // 6-8
    {DiveSideClimb, -1},
    {TurnBackAndFinish, 1},
    {TurnBackAndFinish, -1},  // 9-11
    {TurnBackAndClimb, 1},
    {TurnBackAndClimb, -1},
    {LoopAround, 1},  // 12-14
    {LoopAround, -1},
    {SwingOut, 0},
    {CrossAndClimb, 0},  // 15-17
    {HoldThenPatrol, 0},
    {nullptr, 0},
    {nullptr, 0},  // 18-20
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},  // 21-23
    {DescendThenVeer, 1},
    {DescendThenVeer, -1},
    {RunToLine, 0},  // 24-26
    {Boss, 0},
    {Boss, 0},
    {Boss, 0},  // 27-29
    {Boss, 0},
    {nullptr, 0},
    {Wave, 0},  // 30-32
    {Wave, 1},  // 33
};
constexpr int kMoveRuleCount = sizeof(kMoveRules) / sizeof(kMoveRules[0]);

}  // namespace

bool Enemy::Tick(float dt) {
    GameObject::Tick(dt);
    eng::Vec2 p = position;
    if (velocity.x != 0.0f) p.x += velocity.x * dt;
    if (velocity.y != 0.0f) p.y += velocity.y * dt;
    SetPosition(p, true);
    hitSoundPlayed = false;

    if (moveType >= 2 && moveType <= 4) {
        Bounce(*this);
    } else if (moveType >= 27 && moveType <= 29) {
        // The boss moves keep to their own lines.
    } else if (moveType == 30) {
        if (moveParam2.y == 1.0f) UpdateBeam(*this);
    } else if (!FinishRule(*this)) {
        return false;
    }

    Move();
    Think();

    const float x = position.x, y = position.y;
    const float w = GetSizeX(), h = GetSizeY();
    if (type == kinds::kBoss4) {
        if (attachedFX) {
            attachedFX->enabled = moveParam.y != 0.0f;
            if (attachedFX->enabled) attachedFX->SetPosition(x, y - 0.25f * h, true);
        }
    } else if (type == kinds::kSpaceDuel) {
        if (attachedFX) attachedFX->SetPosition(x - 0.25f * w, y - 0.235f * h, true);
        if (attachedFX2) attachedFX2->SetPosition(x + 0.25f * w, y - 0.235f * h, true);
    } else if (attachedFX) {
        attachedFX->SetPosition(position, true);
    }

    // The duel ship's beams hang from its two guns down by this frame's lengths.
    PlayLayer* layer = GetPlayLayer();
    const bool beams = type == kinds::kSpaceDuel && layer && layer->spaceDuelLaserActive;
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* beam = laserSprites[side];
        if (!beam) continue;
        beam->setVisible(beams);
        if (!beams) continue;
        const float length = side == 0 ? layer->duelLaserLeftLength : layer->duelLaserRightLength;
        beam->setOpacity(static_cast<uint8_t>(layer->duelLaserAlpha * 255.0f));
        beam->setPosition(side == 0 ? x - 0.25f * w : x + 0.25f * w, y - (0.235f * h + length / 2));
        const float content = beam->getContentSize().height;
        beam->setScaleY(content > 0.0f ? length / content : 0.0f);
    }
    return true;
}

void Enemy::Move() {
    if (moveType >= kMoveRuleCount) return;
    const MoveRule& rule = kMoveRules[moveType];
    if (rule.run) rule.run(*this, rule.dir);
}

void Enemy::updateStrafe() {
    const float now = Now();
    bool turn = !strafing;
    if (strafing) {
        const float half = GetSizeX() / 2;
        if (position.x + half > BoxRight(*this)) {
            strafeDirection = 2;
            strafeStartTime = now;
            velocity.x = -strafeSpeed;
        } else if (position.x - half < BoxLeft(*this)) {
            strafeDirection = 1;
            strafeStartTime = now;
            velocity.x = strafeSpeed;
        }
        turn = now - strafeStartTime > strafeInterval;
    }
    if (!turn) return;
    strafeStartTime = now;
    strafing = true;
    if (randomStrafeDirection) {
        velocity.x = lrand48() % 2 == 1 ? strafeSpeed : -strafeSpeed;
    } else if (strafeDirection == 1) {
        strafeDirection = 2;
        velocity.x = -strafeSpeed;
    } else {
        strafeDirection = 1;
        velocity.x = strafeSpeed;
    }
}

void Enemy::updateRandomMove() {
    if (changeDelay == 0.0f) return;
    const float w = GetSizeX(), h = GetSizeY();
    const float x = position.x, y = position.y;
    if (x - w / 2 < BoxLeft(*this) || x + w / 2 > BoxRight(*this) || y + h / 2 > BoxTop(*this) ||
        y - h / 2 < BoxBottom(*this))
        return;
    const float now = Now();
    if (!(now - lastChangeTime > changeDelay)) return;
    // Each component: a fraction of the move speed, then its sign (kept a little less often
    // than flipped).
    velocity.x = moveSpeed.x * Fraction();
    if (!(lrand48() % 100 < 49)) velocity.x = -velocity.x;
    velocity.y = moveSpeed.y * Fraction();
    if (!(lrand48() % 100 < 49)) velocity.y = -velocity.y;
    lastChangeTime = now;
}

void Enemy::strafeLeft() {
    strafeStartTime = Now();
    strafing = true;
    velocity.x = -strafeSpeed;
}

void Enemy::strafeRight() {
    strafeStartTime = Now();
    strafing = true;
    velocity.x = strafeSpeed;
}

void Enemy::UpdateFXPosition() {
    if (attachedFX) attachedFX->SetPosition(position, true);
    if (attachedFX2) attachedFX2->SetPosition(position, true);
}
