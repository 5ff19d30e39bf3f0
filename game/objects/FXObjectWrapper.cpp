#include "game/objects/FXObjectWrapper.h"

#include "fx/particles/ParticleSystem.h"
#include "fx/system/FXSystemObject.h"
#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/renderer/Renderer.h"

// The least form of the effect wrapper: the effect loaded on the first Setup, restarted on
// reuse, advanced and drawn while enabled; a one-shot FX ends when it stops playing. The
// camera basis from the play layer and the kind-43 particle sizes are filled by the
// effect-wrapper code.

const char* const FXObjectWrapper::kParticleSystemFiles[6] = {
    "nl_engine.psys",     "smoke_missile.psys", "smoke_missile2.psys",
    "smoke_bouncer.psys", "smoke_meteor2.psys", "smoke_magma.psys"};

namespace {

// FX files of kinds 6-47, in kind order.
const char* const kFXFiles[42] = {"explo1.fx",
                                  "explo1b.fx",
                                  "explo2.fx",
                                  "explo2b.fx",
                                  "explo3.fx",
                                  "explo3b.fx",
                                  "explo4.fx",
                                  "explo4b.fx",
                                  "explo5.fx",
                                  "explo5b.fx",
                                  "explo6.fx",
                                  "explo6b.fx",
                                  "explo7.fx",
                                  "explo7b.fx",
                                  "explo8.fx",
                                  "explo8b.fx",
                                  "explo_meteor1.fx",
                                  "explo_meteor2.fx",
                                  "explo_alienship.fx",
                                  "explo_bouncer.fx",
                                  "explo_s.fx",
                                  "explo_nl_bullet.fx",
                                  "explo_nl_laser.fx",
                                  "explo_nl_electroline.fx",
                                  "explo_nl_bonusweapon.fx",
                                  "explo_bullet1.fx",
                                  "explo_bullet2.fx",
                                  "explo_bullet3.fx",
                                  "explo_bullet4.fx",
                                  "explo_bullet5.fx",
                                  "explo_boss1.fx",
                                  "explo_boss2.fx",
                                  "explo_boss3.fx",
                                  "explo_boss4.fx",
                                  "explo_bullet1.fx",
                                  "nl_explo.fx",
                                  "nl_fireball.fx",
                                  "electroline.fx",
                                  "boss4.fx",
                                  "spaceduel.fx",
                                  "pointsbomb.fx",
                                  "nl_riposte_shield.fx"};

}  // namespace

const char* FXObjectWrapper::GetEffectFileName(int kind) {
    if (kind >= 0 && kind <= 5) return kParticleSystemFiles[kind];
    if (kind >= 6 && kind <= 47) return kFXFiles[kind - 6];
    return nullptr;
}

FXObjectWrapper* FXObjectWrapper::create() { return eng::createWithInit<FXObjectWrapper>(); }

FXObjectWrapper::~FXObjectWrapper() {
    // Wrappers live in the pool for the whole run; the effects go with the wrapper when the
    // play layer itself is destroyed.
    delete particleSystem;
    delete fxSystem;
}

bool FXObjectWrapper::init() {
    if (!GameObject::init()) return false;
    enabled = false;
    persistent = false;
    trashWhenOffLeftEdge = false;
    setGLProgramName(eng::GLProgramCache::POSITION_TEXTURE_COLOR);
    return true;
}

void FXObjectWrapper::Setup(eng::Node* parent, int updatePriority, int zOrder, int kind) {
    GameObject::Setup(parent, updatePriority);
    type = kind;
    enabled = true;
    persistent = false;
    const char* file = GetEffectFileName(kind);
    GameManager* manager = GameManager::Singleton;
    if (IsParticleSystem()) {
        if (particleSystem) {
            Restart(false);
        } else if (file && manager && (particleSystem = manager->LoadParticleSystem(file))) {
            particleSystem->ScaleParticleSystem(kEffectScale);
        }
    } else if (file) {
        if (fxSystem) {
            Restart(false);
        } else if (manager && (fxSystem = manager->LoadFXSystem(file))) {
            fxSystem->ScaleFXSystem(kEffectScale);
            fxSystem->Restart(true);
            fxSystem->Play();
        }
    }
    if (parent) parent->addChild(this, zOrder);
}

void FXObjectWrapper::Cleanup() {
    if (getParent()) getParent()->removeChild(this, true);
    GameObject::Cleanup();
}

bool FXObjectWrapper::Tick(float dt) {
    GameObject::Tick(dt);
    if (!enabled) return true;
    const vector3 where(GetPositionX(), GetPositionY(), 0.0f);
    if (particleSystem) {
        particleSystem->SetPosWorldSpace(where);
        particleSystem->Tick(deltaTime);
    }
    if (fxSystem) {
        fxSystem->SetPosWorldSpace(where);
        fxSystem->Tick(deltaTime);
        return persistent || fxSystem->IsPlaying();
    }
    return true;
}

void FXObjectWrapper::draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) {
    if (!enabled) return;
    if (particleSystem) particleSystem->Render(this, renderer, transform, flags);
    if (fxSystem) fxSystem->Render(this, renderer, transform, flags);
    if (renderer) renderer->addDrawnBatches(1);
}

void FXObjectWrapper::Restart(bool immediate) {
    if (particleSystem) particleSystem->Restart(immediate);
    if (fxSystem) {
        fxSystem->Restart(immediate);
        fxSystem->Play();
    }
}

void FXObjectWrapper::Play() {
    if (fxSystem) fxSystem->Play();
}

void FXObjectWrapper::Stop(bool immediate) {
    if (fxSystem) fxSystem->Stop(immediate);
}

void FXObjectWrapper::SetObjectSpaceRotation(float degrees) {
    const vector3 angles(0.0f, 0.0f, degrees);
    if (particleSystem) particleSystem->SetRotObjectSpace(angles);
    if (fxSystem) fxSystem->SetRotObjectSpace(angles);
}
