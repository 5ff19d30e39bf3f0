/*
 * Drives a list of retained particle systems as one game object. AddParticleSystem is the one
 * place that fills the list, and Destroy and the destructor empty it, so an effect that went
 * through Cleanup can be set up again with the same systems. The target setters and Tick all go
 * through UpdatePositionFromTarget, which turns the target's position and rotation into the
 * effect's own. The position and rotation handlers then pass those values on to each system.
 */
#include "game/objects/ParticleEffect.h"

#include <cmath>

#include "platform/base/Scheduler.h"

// The particle effect: engine particle systems that follow a target object, each at the
// effect's position plus its own offset. The systems are children of the parent layer and run
// their own updates (priority 1, after every game object); the effect only places them and
// ends once every system has stopped and emptied.

namespace {

// The systems' own update priority: after the objects they follow have moved.
constexpr int kSystemUpdatePriority = 1;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

}  // namespace

ParticleSystemQuadWrapper* ParticleSystemQuadWrapper::create(const std::string& plistFile) {
    return eng::initAndAutorelease(
        new (std::nothrow) ParticleSystemQuadWrapper(),
        [&plistFile](ParticleSystemQuadWrapper* s) { return s->initWithFile(plistFile); });
}

ParticleEffect* ParticleEffect::create() { return eng::createWithInit<ParticleEffect>(); }

// Balances the retain in AddParticleSystem. After Destroy the list is already empty, so nothing is
// released twice.
ParticleEffect::~ParticleEffect() {
    for (auto* n = systems.head; n; n = n->next) n->value->release();
    systems.Clear();
}

bool ParticleEffect::init() {
    if (!GameObject::init()) return false;
    precached = false;
    target = nullptr;
    return true;
}

void ParticleEffect::Setup(eng::Node* parent, int kind, const char* plistFile, bool grouped,
                           GameObject* newTarget, const eng::Vec2& delta, int updatePriority,
                           int zOrder) {
    type = subType = kind;
    trashWhenOffLeftEdge = false;
    // A file given to a reused effect appends another system beside those it holds; null keeps the
    // list as it is.
    if (plistFile) AddParticleSystem(plistFile, grouped, eng::Vec2());
    Setup(parent, newTarget, delta, updatePriority, zOrder);
    // Set last, so the Setup call above restarts the systems only from the second use on.
    precached = true;
}

void ParticleEffect::Setup(eng::Node* parent, GameObject* newTarget, const eng::Vec2& delta,
                           int updatePriority, int zOrder) {
    GameObject::Setup(parent, updatePriority);
    target = newTarget;
    targetDelta = delta;
    // The options go back to off at each Setup, so a caller that wants one has to set it
    // afterwards.
    rotatePositionWithTargetRotation = inheritTargetRotation = invertTargetRotation = false;
    if (precached) {
        for (auto* n = systems.head; n; n = n->next) {
            n->value->resetSystem();
            n->value->scheduleUpdateWithPriority(kSystemUpdatePriority);
        }
    }
    // Without a target the delta serves as the effect's position itself.
    if (target)
        UpdatePositionFromTarget();
    else
        SetPosition(targetDelta, true);
    SetRotation(0.0f);
    int z = zOrder;
    for (auto* n = systems.head; n; n = n->next) {
        n->value->setScale(1.0f);
        if (parent) parent->addChild(n->value, z++);
    }
}

// The system gets no parent here. Setup adds the listed systems to the layer, so one appended
// after Setup stays detached until the next Setup.
void ParticleEffect::AddParticleSystem(const char* plistFile, bool grouped,
                                       const eng::Vec2& offset) {
    if (!plistFile) return;
    ParticleSystemQuadWrapper* system = ParticleSystemQuadWrapper::create(plistFile);
    if (!system) return;
    system->setPositionType(grouped ? eng::ParticleSystemQuad::PositionType::GROUPED
                                    : eng::ParticleSystemQuad::PositionType::RELATIVE);
    system->offset = offset;
    system->retain();
    // Appending at the tail keeps the order of the calls, which Setup turns into rising z orders.
    systems.AddAfter(systems.tail, system);
}

void ParticleEffect::SetTarget(GameObject* newTarget) {
    target = newTarget;
    UpdatePositionFromTarget();
}

void ParticleEffect::SetTargetDeltaDist(const eng::Vec2& delta) {
    targetDelta = delta;
    UpdatePositionFromTarget();
}

void ParticleEffect::SetInheritTargetRotation(bool inherit) {
    inheritTargetRotation = inherit;
    UpdatePositionFromTarget();
}

// Affects only the turning of the offset; a rotation inherited from the target is not inverted.
void ParticleEffect::SetInvertTargetRotation(bool invert) {
    invertTargetRotation = invert;
    UpdatePositionFromTarget();
}

void ParticleEffect::SetRotatePositionWithTargetRotation(bool rotate) {
    rotatePositionWithTargetRotation = rotate;
    UpdatePositionFromTarget();
}

void ParticleEffect::UpdatePositionFromTarget() {
    if (!target) return;
    eng::Vec2 d = targetDelta;
    if (rotatePositionWithTargetRotation) {
        // The engine's rotation turns clockwise; the offset turns with the target on screen
        // unless inverted.
        float a = target->GetRotation() * kRadiansPerDegree;
        // With the target at 90 degrees and a delta of (10, 0), the negated angle gives c = 0 and
        // s = -1, so the offset becomes (0, -10), below the target. Inverted, it is (0, 10).
        if (!invertTargetRotation) a = -a;
        const float c = std::cos(a);
        const float s = std::sin(a);
        d = eng::Vec2(c * targetDelta.x - s * targetDelta.y, s * targetDelta.x + c * targetDelta.y);
    }
    SetPosition(target->GetPosition() + d, true);
    if (inheritTargetRotation) SetRotation(target->GetRotation());
}

void ParticleEffect::SetScale(float scale) {
    for (auto* n = systems.head; n; n = n->next) n->value->setScale(scale);
}

void ParticleEffect::SetScaleX(float scale) {
    for (auto* n = systems.head; n; n = n->next) n->value->setScaleX(scale);
}

void ParticleEffect::SetScaleY(float scale) {
    for (auto* n = systems.head; n; n = n->next) n->value->setScaleY(scale);
}

// Particles already in flight live on, so Tick keeps returning true until the last is gone. With
// the target forgotten, the effect stays where it is meanwhile.
void ParticleEffect::Stop(bool forgetTarget) {
    if (forgetTarget) target = nullptr;
    for (auto* n = systems.head; n; n = n->next) n->value->stopSystem();
}

void ParticleEffect::Reset() {
    for (auto* n = systems.head; n; n = n->next) n->value->resetSystem();
}

bool ParticleEffect::Tick(float dt) {
    (void)dt;
    // Runs before the check, so remaining particles still follow the target. An effect without
    // systems ends at its first Tick.
    UpdatePositionFromTarget();
    for (auto* n = systems.head; n; n = n->next)
        if (n->value->isActive() || n->value->getParticleCount() > 0) return true;
    return false;
}

void ParticleEffect::Cleanup() {
    for (auto* n = systems.head; n; n = n->next) {
        if (n->value->isActive()) n->value->stopSystem();
        // The list's own retain keeps the system alive after it leaves its parent.
        if (n->value->getParent()) n->value->getParent()->removeChild(n->value, true);
    }
    GameObject::Cleanup();
}

void ParticleEffect::Destroy() {
    GameObject::Destroy();
    for (auto* n = systems.head; n; n = n->next) n->value->release();
    systems.Clear();
}

void ParticleEffect::OnGamePaused(bool paused) {
    GameObject::OnGamePaused(paused);
    eng::Scheduler* scheduler = getScheduler();
    // The systems run their own updates, so each one has to be paused and resumed by itself.
    for (auto* n = systems.head; n; n = n->next) {
        if (paused)
            scheduler->pauseTarget(n->value);
        else
            scheduler->resumeTarget(n->value);
    }
}

void ParticleEffect::OnPositionUpdated() {
    GameObject::OnPositionUpdated();
    // The system's own offset is added unturned, unlike targetDelta, which may turn with the
    // target.
    for (auto* n = systems.head; n; n = n->next) n->value->setPosition(position + n->value->offset);
}

void ParticleEffect::OnRotationUpdated() {
    GameObject::OnRotationUpdated();
    for (auto* n = systems.head; n; n = n->next) n->value->setRotation(rotation);
}
