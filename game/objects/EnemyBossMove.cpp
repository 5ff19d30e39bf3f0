#include <cstdlib>

#include "game/objects/Enemy.h"
#include "game/objects/EnemyMoveSupport.h"
#include "game/objects/FXObjectWrapper.h"

// The boss moves, move types 27-30 (bosses 1-4), and the beam of boss 4. Each boss enters from
// above the play area, patrols along the top between the move box's sides, and after a number
// of wall bounces waits a random moment, then dives and climbs back by its own pattern.
//
// Horizontal speeds are points per second as they are; vertical ones are scaled by the vertical
// speed factor as they are set. bounceCount counts the walls of the current patrol,
// lastChangeTime (0 = not armed) and changeDelay hold the dive timer, moveSide the last wall
// (1 left, 2 right, 0 none) or, for boss 3, the floor bounces of its dive.

namespace enemymove {
namespace {

constexpr float kPatrolSpeed = 131.184f;

// The boss-4 beam on moveParam (state, length) and moveParam2 (time reference, enabled).
enum BeamState { kBeamIdle = 0, kBeamExtending = 1, kBeamRetracting = 2 };
constexpr float kBeamExtendSpeed = 131.184f;  // points per second
constexpr float kBeamRetractSpeed = 44.784f;  // points per second
constexpr float kBeamHold = 5.0f;             // seconds at full length, and at rest

// The patrol speed with a drawn sign: negative when lrand48() % 100 > bound.
float SignedPatrolSpeed(int bound) {
    return lrand48() % 100 > bound ? -kPatrolSpeed : kPatrolSpeed;
}

// Reverses vx at the box's left or right side with a snap: 1 at the left, 2 at the right,
// 0 at neither.
int PatrolWall(Enemy& e) {
    const float half = e.GetSizeX() / 2;
    if (e.position.x - half < BoxLeft(e) && e.velocity.x < 0.0f) {
        SnapLeftEdge(e, BoxLeft(e));
        e.velocity.x = -e.velocity.x;
        return 1;
    }
    if (e.position.x + half > BoxRight(e) && e.velocity.x > 0.0f) {
        SnapRightEdge(e, BoxRight(e));
        e.velocity.x = -e.velocity.x;
        return 2;
    }
    return 0;
}

// The dive timer: once `bounces` walls are reached it is armed with a wait of 0.5 + k x u
// seconds; true once that wait is over.
bool DiveDue(Enemy& e, int bounces, float k) {
    if (e.bounceCount < bounces) return false;
    if (e.lastChangeTime == 0.0f) {
        e.lastChangeTime = Now();
        e.changeDelay = 0.5f + k * Fraction();
        return false;
    }
    return Now() - e.lastChangeTime >= e.changeDelay;
}

// Phase 1 of bosses 1-3: once wholly below the play area's top, the top edge snaps to it and
// the boss starts its patrol at `vy` (points per second, scaled here).
void Enter(Enemy& e, float vy) {
    const float top = PlayAreaTop();
    if (!(e.position.y + e.GetSizeY() / 2 < top)) return;
    e.bounceCount = 0;
    e.lastChangeTime = 0.0f;
    e.movePhase += 1;
    SnapTopEdge(e, top);
    e.velocity.y = ScaledY(vy);
    e.velocity.x = SignedPatrolSpeed(48);
}

// Boss 1: patrols along the top; after 4 walls dives to the bottom line, climbs back fast
// then slowly, weaving between the walls, and patrols again.
void MoveBoss1(Enemy& e) {
    const float h = e.GetSizeY();
    const float bottom = BottomLine();
    switch (e.movePhase) {
        case 1:
            Enter(e, 0.0f);
            break;
        case 2:
            if (PatrolWall(e)) e.bounceCount += 1;
            if (DiveDue(e, 4, 1.5f)) {
                e.velocity.set(0.0f, ScaledY(-559.992f));
                e.movePhase = 3;
            }
            break;
        case 3:
            if (e.position.y <= bottom + h / 2) {
                SnapBottomEdge(e, bottom);
                e.velocity.y = ScaledY(131.184f);
                e.movePhase = 4;
            }
            break;
        case 4:
            if (e.position.y - h / 2 > bottom + h / 2) {
                e.velocity.y = ScaledY(44.784f);
                e.movePhase = 5;
                e.velocity.x = -SignedPatrolSpeed(49);
            }
            break;
        case 5:
            PatrolWall(e);
            if (e.position.y + h / 2 >= PlayAreaTop()) {
                e.bounceCount = 0;
                e.movePhase = 2;
                e.lastChangeTime = 0.0f;
                SnapTopEdge(e, PlayAreaTop());
                e.velocity.y = 0.0f;
                e.velocity.x = -SignedPatrolSpeed(49);
            }
            break;
        default:
            break;
    }
}

// Boss 2: zig-zags down and up between the walls and the window's centre line; after 4 walls
// dives to one height above the bottom line, runs along the bottom and climbs back from the
// centre.
void MoveBoss2(Enemy& e) {
    const float h = e.GetSizeY();
    const float bottom = BottomLine();
    const float centre = WindowWidth() / 2;
    switch (e.movePhase) {
        case 1:
            Enter(e, -63.984f);
            break;
        case 2: {
            if (int wall = PatrolWall(e)) {
                e.bounceCount += 1;
                e.moveSide = static_cast<int16_t>(wall);
            }
            const float x = e.position.x;
            if ((e.moveSide == 1 && x >= centre) || (e.moveSide == 2 && x <= centre)) {
                e.SetPositionX(centre, true);
                e.moveSide = 0;
                e.velocity.y = -e.velocity.y;
            }
            if (DiveDue(e, 4, 2.0f)) {
                e.velocity.set(0.0f, ScaledY(-473.592f));
                e.movePhase = 3;
            }
            break;
        }
        case 3:
            if (e.position.y <= bottom + h) {
                e.bounceCount = 0;
                e.movePhase = 4;
                e.SetPositionY(bottom + h, true);
                e.velocity.y = 0.0f;
                e.velocity.x = lrand48() % 100 < 50 ? -172.8f : 172.8f;
            }
            break;
        case 4: {
            if (PatrolWall(e)) e.bounceCount += 1;
            const float x = e.position.x;
            if (e.bounceCount > 1 &&
                ((e.velocity.x > 0.0f && x >= centre) || (e.velocity.x < 0.0f && x <= centre))) {
                e.SetPositionX(centre, true);
                e.velocity.set(0.0f, ScaledY(131.184f));
                e.movePhase = 5;
            }
            break;
        }
        case 5:
            if (e.position.y + h / 2 >= PlayAreaTop()) {
                e.bounceCount = 0;
                e.movePhase = 2;
                e.lastChangeTime = 0.0f;
                e.moveSide = 0;
                SnapTopEdge(e, PlayAreaTop());
                e.velocity.y = ScaledY(-63.984f);
                e.velocity.x = SignedPatrolSpeed(48);
            }
            break;
        default:
            break;
    }
}

// Boss 3: after its first wall zig-zags diagonally between the walls and the centre line;
// after 4 walls drops to the floor and bounces there 1-3 times, patrols the bottom, then climbs
// to the top and runs to the centre before it starts again.
void MoveBoss3(Enemy& e) {
    const float h = e.GetSizeY();
    const float centre = WindowWidth() / 2;
    switch (e.movePhase) {
        case 1:
            Enter(e, 0.0f);
            break;
        case 2:
            if (int wall = PatrolWall(e)) {
                e.moveSide = static_cast<int16_t>(wall);
                e.movePhase = 3;
                e.velocity.set(wall == 1 ? 150.384f : -150.384f, ScaledY(-131.184f));
            }
            break;
        case 3: {
            if (int wall = PatrolWall(e)) {
                e.velocity.y = -e.velocity.y;
                e.moveSide = static_cast<int16_t>(wall);
                e.bounceCount += 1;
            }
            const float x = e.position.x;
            if ((e.moveSide == 1 && x > centre) || (e.moveSide == 2 && x < centre)) {
                e.SetPositionX(centre, true);
                e.moveSide = 0;
                e.velocity.y = -e.velocity.y;
            }
            if (DiveDue(e, 4, 2.0f)) {
                e.bounceCount = 0;
                e.movePhase = 4;
                e.velocity.set(44.784f, ScaledY(-345.6f));
                e.moveSide = static_cast<int16_t>(lrand48() % 3 + 1);  // floor bounces
            }
            break;
        }
        case 4: {
            PatrolWall(e);
            if (e.position.y + h / 2 > BoxTop(e) && e.velocity.y > 0.0f) {
                SnapTopEdge(e, BoxTop(e));
                e.velocity.y = -e.velocity.y;
            } else if (e.position.y - h < BoxBottom(e) && e.velocity.y < 0.0f) {
                e.SetPositionY(BoxBottom(e) + h, true);
                e.velocity.y = -e.velocity.y;
                e.bounceCount += 1;
            }
            if (e.bounceCount >= e.moveSide) {
                e.bounceCount = 0;
                e.lastChangeTime = 0.0f;
                e.velocity.y = 0.0f;
                e.movePhase = 5;
                e.velocity.x = SignedPatrolSpeed(48);
            }
            break;
        }
        case 5:
            if (PatrolWall(e)) e.bounceCount += 1;
            if (DiveDue(e, 2, 1.5f)) {
                e.moveSide = 0;
                e.velocity.set(0.0f, ScaledY(259.2f));
                e.movePhase = 6;
            }
            break;
        case 6:
            if (e.moveSide == 0) {
                // Climbing; at the top it heads for the centre.
                if (e.position.y + h / 2 > PlayAreaTop()) {
                    SnapTopEdge(e, PlayAreaTop());
                    e.velocity.y = 0.0f;
                    if (e.position.x > centre) {
                        e.moveSide = 2;
                        e.velocity.x = -kPatrolSpeed;
                    } else {
                        e.moveSide = 1;
                        e.velocity.x = kPatrolSpeed;
                    }
                }
            } else if ((e.moveSide == 1 && e.position.x >= centre) ||
                       (e.moveSide == 2 && e.position.x <= centre)) {
                e.bounceCount = 0;
                e.movePhase = 2;
                e.lastChangeTime = 0.0f;
                e.velocity.x = SignedPatrolSpeed(48);
            }
            break;
        default:
            break;
    }
}

// Boss 4: sways in the upper part of the play area with its beam; after 4 sways, and only
// while the beam is in and at rest, dives to the box's bottom and climbs back.
void MoveBoss4(Enemy& e) {
    const float h = e.GetSizeY();
    const float T = BoxTop(e), B = BoxBottom(e);
    switch (e.movePhase) {
        case 1:
            if (e.position.y + h / 2 < T) {
                e.bounceCount = 0;
                e.lastChangeTime = 0.0f;
                e.movePhase = 2;
                SnapTopEdge(e, T);
                e.velocity.y = ScaledY(-44.784f);
                e.moveParam.set(kBeamIdle, 0.0f);
                e.velocity.x = lrand48() % 100 < 49 ? kPatrolSpeed : -kPatrolSpeed;
                e.moveParam2.y = 1.0f;  // beam enabled
                e.moveParam2.x = Now() + 3.0f + 2.0f * Fraction();
            }
            break;
        case 2: {
            PatrolWall(e);
            const float low = BottomLine() + 0.425f * PlayAreaHeight();
            if (e.position.y + 0.375f * h > T) {
                e.SetPositionY(T - 0.375f * h, true);
                e.velocity.y = -e.velocity.y;
                e.bounceCount += 1;
            } else if (e.position.y - 0.375f * h < low) {
                e.SetPositionY(low + 0.375f * h, true);
                e.velocity.y = -e.velocity.y;
                e.bounceCount += 1;
            }
            // The dive waits for the beam to be in and resting: never with the beam out.
            const bool beamIn = e.moveParam.x == kBeamIdle && e.moveParam.y == 0.0f;
            if (DiveDue(e, 4, 2.0f) && beamIn) {
                e.bounceCount = 0;
                e.velocity.set(0.0f, ScaledY(-390.384f));
                e.movePhase = 3;
            }
            break;
        }
        case 3:
            if (e.position.y - h / 2 < B) {
                e.movePhase = 4;
                SnapBottomEdge(e, B);
                e.velocity.y = ScaledY(131.184f);
            }
            break;
        case 4:
            if (e.position.y + h / 2 > T) {
                e.movePhase = 2;
                SnapTopEdge(e, T);
                e.velocity.y = ScaledY(-44.784f);
                e.lastChangeTime = 0.0f;
                e.velocity.x = lrand48() % 100 < 49 ? kPatrolSpeed : -kPatrolSpeed;
            }
            break;
        default:
            break;
    }
}

}  // namespace

void MoveBoss(Enemy& e) {
    switch (e.moveType) {
        case 27:
            MoveBoss1(e);
            break;
        case 28:
            MoveBoss2(e);
            break;
        case 29:
            MoveBoss3(e);
            break;
        case 30:
            MoveBoss4(e);
            break;
        default:
            break;
    }
}

void UpdateBeam(Enemy& e) {
    const float now = Now();
    float& length = e.moveParam.y;
    float& since = e.moveParam2.x;
    const float full = e.laserMaxLength;
    switch (static_cast<int>(e.moveParam.x)) {
        case kBeamExtending:
            length += kBeamExtendSpeed * e.deltaTime;
            // Never longer than full; during the dive (phases 3 and 4) it stays out, extending,
            // until the boss is back on patrol, and only then starts its hold.
            if (length >= full) {
                length = full;
                if (e.movePhase != 3 && e.movePhase != 4) {
                    e.moveParam.x = kBeamIdle;
                    since = now;
                }
            }
            break;
        case kBeamRetracting:
            length -= kBeamRetractSpeed * e.deltaTime;
            if (length <= 0.0f) {
                length = 0.0f;
                e.moveParam.x = kBeamIdle;
                since = now;
            }
            break;
        default:
            if (length == 0.0f && now > since + kBeamHold) {
                e.moveParam.x = kBeamExtending;
                length = 0.0f;
                if (e.attachedFX) e.attachedFX->Restart(true);
            } else if (length >= full && now > since + kBeamHold) {
                e.moveParam.x = kBeamRetracting;
                e.fireDelay = e.baseFireDelay;
                if (e.attachedFX) e.attachedFX->Stop(false);
            }
            break;
    }
}

}  // namespace enemymove
