/*
 * Launches a set of debris parts together and reports when the last one is done. Parts are created
 * once and kept in a list, and each Setup draws fresh random values for them, so the ranges have
 * to be set before it. Cleanup leaves the parts in the list for another Setup, while Destroy and
 * the destructor let them go.
 */
#include "game/objects/ExplodePartsEffect.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "game/objects/ExplodePart.h"
#include "platform/base/Create.h"

namespace {

// lrand48() / 2^31, uniform in [0, 1): exact in double, then narrowed.
float Fraction() { return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0); }

}  // namespace

ExplodePartsEffect* ExplodePartsEffect::create() {
    return eng::createWithInit<ExplodePartsEffect>();
}

// After a Destroy the list is already empty and this does nothing more.
ExplodePartsEffect::~ExplodePartsEffect() { ReleaseParts(); }

bool ExplodePartsEffect::init() {
    if (!GameObject::init()) return false;
    scale = 1.0f;
    speedMin = speedMax = 0.0f;
    bounceMin = 1;
    bounceMax = 3;
    rotationCentre = rotationSpread = 0.0f;
    rotationSpeedMin = 50.0f;
    rotationSpeedMax = 250.0f;
    // Centre and spread give a fan from 45 to 135 degrees, upwards to both sides.
    angleCentre = 90.0f;
    angleSpread = 45.0f;
    timeToLiveMin = 1.0f;
    timeToLiveMax = 2.0f;
    bounceSpeedLoss = 0.2f;
    fadeSpeed = 0.75f;
    floorY = 0.0f;
    gravity = eng::Vec2(0.0f, -2000.0f);
    baseVelocity = eng::Vec2();
    fadeWhileMoving = false;
    noFloor = false;
    return true;
}

// A max below min is raised to it, so (300, 200) becomes a fixed 300 and the width used in Setup
// is never negative.
void ExplodePartsEffect::SetSpeedRange(float min, float max) {
    speedMin = min;
    speedMax = std::max(min, max);
}

void ExplodePartsEffect::SetBounceRange(int min, int max) {
    bounceMin = min;
    // Also keeps the divisor of the bounce draw in Setup, max + 1 - min, at 1 or more.
    bounceMax = std::max(min, max);
}

void ExplodePartsEffect::SetRotationSpeedRange(float min, float max) {
    rotationSpeedMin = min;
    rotationSpeedMax = std::max(min, max);
}

void ExplodePartsEffect::SetTimeToLiveRange(float min, float max) {
    timeToLiveMin = min;
    timeToLiveMax = std::max(min, max);
}

void ExplodePartsEffect::SetRotationRange(float centre, float spread) {
    rotationCentre = centre;
    // The draw is symmetric about the centre, so just the size of the spread counts.
    rotationSpread = std::fabs(spread);
}

void ExplodePartsEffect::SetAngleRange(float centre, float spread) {
    angleCentre = centre;
    angleSpread = std::fabs(spread);
}

ExplodePart* ExplodePartsEffect::CreateExplodePart(const eng::Vec2& startOffset) {
    ExplodePart* part = ExplodePart::create();
    if (!part) return nullptr;
    // The list stores plain pointers, so this reference is what keeps the part alive; ReleaseParts
    // gives it back.
    part->retain();
    part->owner = this;
    part->startOffset = startOffset;
    // Appending keeps creation order, which decides which random numbers each part receives in
    // Setup.
    parts.AddAfter(parts.tail, part);
    return part;
}

ExplodePart* ExplodePartsEffect::CreateExplodePartWithFileName(const char* file,
                                                               const eng::Vec2& startOffset,
                                                               bool custom) {
    // The part is returned even if its image cannot be loaded; it then flies unseen and ends when
    // its time to live runs out.
    ExplodePart* part = CreateExplodePart(startOffset);
    if (part && file) {
        if (custom)
            part->SetCustomSpriteWithFileName(file);
        else
            part->SetBaseSpriteWithFileName(file);
    }
    return part;
}

ExplodePart* ExplodePartsEffect::CreateExplodePartWithSpriteFrameName(const char* frame,
                                                                      const eng::Vec2& startOffset,
                                                                      bool custom) {
    ExplodePart* part = CreateExplodePart(startOffset);
    if (part && frame) {
        if (custom)
            part->SetCustomSpriteWithSpriteFrameName(frame);
        else
            part->SetBaseSpriteWithSpriteFrameName(frame);
    }
    return part;
}

void ExplodePartsEffect::Setup(eng::Node* parent, int updatePriority, int kind, int zOrder,
                               const eng::Vec2& centre) {
    GameObject::Setup(parent, updatePriority);
    type = kind;
    // Has to be set before the loop, because each part's Setup asks its owner for the centre.
    position = centre;
    for (auto* n = parts.head; n; n = n->next) {
        ExplodePart* part = n->value;
        // The draw order is part of the burst's look.
        part->speed = scale * (speedMin + (speedMax - speedMin) * Fraction());
        // Spread 45 and a fraction of 0.25 give 90 + 22.5 - 45 = 67.5 degrees.
        part->angle = angleCentre + (2.0f * angleSpread * Fraction() - angleSpread);
        // Both ends can come up: 1 to 3 takes the remainder by 3 and yields 1, 2 or 3.
        part->bouncesLeft = bounceMin + static_cast<int>(lrand48() % (bounceMax + 1 - bounceMin));
        part->timeToLive = timeToLiveMin + (timeToLiveMax - timeToLiveMin) * Fraction();
        // Speed and angle must be in place by now, since this call computes the flight velocity
        // from them.
        part->Setup(parent, updatePriority, zOrder);
        part->SetRotation(rotationCentre + (2.0f * rotationSpread * Fraction() - rotationSpread));
        float spin = rotationSpeedMin + (rotationSpeedMax - rotationSpeedMin) * Fraction();
        // Remainders 49 to 99 turn the spin round, 51 cases in 100.
        if (lrand48() % 100 > 48) spin = -spin;
        part->SetRotationSpeed(spin);
    }
}

// Only polls the parts' finished flags and does not move them itself; the base's result is
// ignored.
bool ExplodePartsEffect::Tick(float dt) {
    GameObject::Tick(dt);
    for (auto* n = parts.head; n; n = n->next)
        if (!n->value->finished) return true;
    return false;
}

void ExplodePartsEffect::Cleanup() {
    for (auto* n = parts.head; n; n = n->next) n->value->Cleanup();
    GameObject::Cleanup();
}

void ExplodePartsEffect::Destroy() {
    GameObject::Destroy();
    ReleaseParts();
}

void ExplodePartsEffect::ReleaseParts() {
    for (auto* n = parts.head; n; n = n->next) {
        // Destroy comes before release, which may free the part. Clearing the list afterwards
        // leaves no stale pointers for a second call.
        n->value->Destroy();
        n->value->release();
    }
    parts.Clear();
}
