#include "desktop/EffectPreview.h"

#include <cstdio>
#include <new>

#include "framework/CommonScene.h"
#include "fx/system/FXSystemObject.h"
#include "game/manager/GameManager.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

// The address the menu poll is scheduled under.
int g_menuPollTarget = 0;
constexpr const char* kMenuPollKey = "EffectPreview.menuPoll";

}  // namespace

EffectPreview* EffectPreview::create(const std::string& fileName) {
    return eng::initAndAutorelease(new (std::nothrow) EffectPreview(),
                                   [&](EffectPreview* p) { return p->initWithFile(fileName); });
}

EffectPreview::~EffectPreview() { delete effect_; }

bool EffectPreview::initWithFile(const std::string& fileName) {
    if (!init()) return false;
    effect_ = GameManager::Instance()->LoadFXSystem(fileName.c_str());
    if (!effect_) return false;
    // The particle quads are drawn with the node's program: textured, coloured vertices.
    setGLProgramState(eng::GLProgramState::getOrCreateWithGLProgramName(
        eng::GLProgramCache::POSITION_TEXTURE_COLOR));
    effect_->ScaleFXSystem(kEffectScale);
    Replay();
    scheduleUpdate();
    return true;
}

void EffectPreview::Replay() {
    effect_->Restart(true);
    effect_->Play();
}

void EffectPreview::update(float dt) {
    // A flat camera looking down the z axis, so particles face the screen; the effect stands
    // at this node's origin (its particles live in the node's space).
    effect_->cameraRight = vector3(1.0f, 0.0f, 0.0f);
    effect_->cameraUp = vector3(0.0f, 1.0f, 0.0f);
    effect_->cameraView = vector3(0.0f, 0.0f, 1.0f);
    effect_->SetPosWorldSpace(vector3(0.0f, 0.0f, 0.0f));
    effect_->Tick(dt);
    // A burst that has played out starts again on the next frame.
    if (!effect_->IsPlaying()) Replay();
}

void EffectPreview::draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) {
    // The particles are in this node's space, so the node's transform places them.
    effect_->Render(this, renderer, transform, flags);
}

void EffectPreview::ShowOverMenu(const std::string& fileName) {
    eng::Director& director = eng::Director::getInstance();
    director.getScheduler()->schedule(
        [fileName](float) {
            eng::Director& d = eng::Director::getInstance();
            GameManager* manager = GameManager::Instance();
            eng::Scene* menu = manager->menuScene;
            if (!menu || d.getRunningScene() != menu) return;
            d.getScheduler()->unschedule(kMenuPollKey, &g_menuPollTarget);
            EffectPreview* preview = create(fileName);
            if (!preview) return;  // the loader has named the file and what was wrong
            const eng::Size win = d.getWinSize();
            preview->setPosition(win.width * 0.5f, win.height * 0.5f);
            menu->addChild(preview, kMenuZOrder);
            std::printf("fx: playing %s over the menu\n", fileName.c_str());
        },
        &g_menuPollTarget, 0.0f, false, kMenuPollKey);
}
