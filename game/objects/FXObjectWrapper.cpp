#include "game/objects/FXObjectWrapper.h"

#include "fx/particles/ParticleSystem.h"
#include "fx/system/FXSystemObject.h"
#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/renderer/Renderer.h"

// The effect wrapper: loads its effect on the first Setup (scaled to points once), restarts
// it on every later Setup, hands it the play layer's view basis and its own position every
// frame, and draws it from the node's draw hook. A one-shot FX ends the wrapper when it has
// played out; particle systems live until their owner ends them.

const char* const FXObjectWrapper::kParticleSystemFiles[6] = {
    "nl_engine.psys",     "smoke_missile.psys", "smoke_missile2.psys",
    "smoke_bouncer.psys", "smoke_meteor2.psys", "smoke_magma.psys"};

namespace {

// FX files of kinds 6-47, in kind order. Kinds 31 and 40 play the same file; the pool keeps
// them apart by kind all the same.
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

// The electro line's jets are drawn at a quarter of their height.
constexpr int kElectroLineKind = 43;
constexpr float kElectroLineJetScaleY = 0.25f;

// The view basis every effect faces: the play layer's rows (right, up, view), or the screen's
// own axes when there is no play layer.
const float (*ViewBasis())[3] {
    static const float kScreen[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    PlayLayer* play = GameObject::GetPlayLayer();
    return play ? play->fxViewMatrix : kScreen;
}

vector3 Row(const float (*basis)[3], int row) {
    return vector3(basis[row][0], basis[row][1], basis[row][2]);
}

}  // namespace

const char* FXObjectWrapper::GetEffectFileName(int kind) {
    if (kind >= 0 && kind <= kinds::kFXLastParticleSystem) return kParticleSystemFiles[kind];
    if (kind > kinds::kFXLastParticleSystem && kind < kinds::kFXKindCount)
        return kFXFiles[kind - kinds::kFXLastParticleSystem - 1];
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
    // The effects write their quads in play-field coordinates and draw with the sprite program.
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
    if (!file) {
        // Not an effect kind: an empty wrapper that ends at its first update.
    } else if (IsParticleSystem()) {
        if (particleSystem) {
            Restart(false);
        } else if (manager && (particleSystem = manager->LoadParticleSystem(file))) {
            // Left as loaded: a fresh system starts emitting at its first tick.
            particleSystem->ScaleParticleSystem(kEffectScale);
        }
    } else if (fxSystem) {
        Restart(false);
    } else if (manager && (fxSystem = manager->LoadFXSystem(file))) {
        if (kind == kElectroLineKind) {
            fxSystem->SetScaleParticleSize("up", 1.0f, kElectroLineJetScaleY);
            fxSystem->SetScaleParticleSize("down", 1.0f, kElectroLineJetScaleY);
        }
        fxSystem->ScaleFXSystem(kEffectScale);
        fxSystem->Restart(true);
        fxSystem->Play();
    }
    if (parent) parent->addChild(this, zOrder);
}

void FXObjectWrapper::Cleanup() {
    if (getParent()) getParent()->removeChild(this, true);
    GameObject::Cleanup();
}

bool FXObjectWrapper::Tick(float dt) {
    GameObject::Tick(dt);
    if (!GetEffectFileName(type)) return false;
    if (!enabled) return true;
    const float(*basis)[3] = ViewBasis();
    const vector3 right = Row(basis, 0);
    const vector3 up = Row(basis, 1);
    const vector3 view = Row(basis, 2);
    const vector3 where(GetPositionX(), GetPositionY(), 0.0f);
    if (particleSystem) {
        particleSystem->cameraRight = right;
        particleSystem->cameraUp = up;
        particleSystem->cameraView = view;
        particleSystem->scaledRight = right * particleSystem->particleSizeScaleX;
        particleSystem->scaledUp = up * particleSystem->particleSizeScaleY;
        particleSystem->SetPosWorldSpace(where);
        particleSystem->Tick(deltaTime);
    }
    if (fxSystem) {
        fxSystem->cameraRight = right;
        fxSystem->cameraUp = up;
        fxSystem->cameraView = view;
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
