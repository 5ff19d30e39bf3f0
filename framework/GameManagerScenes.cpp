// Scenes by id, the background and foreground states, deferred textures, language.
#include <cstdio>

#include "framework/CommonScene.h"
#include "framework/GameManagerBase.h"
#include "framework/MenuScene.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

// Maps ids to the loading, menu and game scenes, switches between them, and carries app state and
// language changes to them. Between entering the background and returning, inBackground makes the
// sprite methods record file names instead of loading textures. The return to the foreground then
// loads what was recorded, before the running scene is told.
CommonScene* GameManagerBase::GetSceneWithId(int id) const {
    switch (id) {
        case 0:
            return loadingScene;
        case 1:
            return menuScene;
        case 2:
            return gameScene;
        default:
            return nullptr;
    }
}

void GameManagerBase::RunSceneWithId(int id, int menuTag) {
    CommonScene* next = GetSceneWithId(id);
    if (!next) return;  // unknown id, or a scene not built yet

    eng::Director& director = eng::Director::getInstance();
    eng::Scene* running = director.getRunningScene();
    // The scene being left is told first, so its OnHide has finished before the next scene's
    // OnSceneRun starts.
    if (menuScene && running == menuScene)
        menuScene->OnHide();
    else if (gameScene && running == gameScene)
        gameScene->OnHide();

    if (id == 2) {
        next->OnSceneRun();
    } else if (id == 1) {
        // Only a MenuScene takes the tag; another scene type in this slot gets the plain call and
        // menuTag is dropped. The loading scene, id 0, gets no run call at all.
        if (auto* menu = dynamic_cast<MenuScene*>(next))
            menu->OnSceneRun(menuTag);
        else
            next->OnSceneRun();
    }

    // The director can replace only a scene that is already running, so the very first one has to
    // be started with runWithScene.
    if (running)
        director.replaceScene(next);
    else
        director.runWithScene(next);
}

bool GameManagerBase::IsSceneRunning(int id) const {
    CommonScene* scene = GetSceneWithId(id);
    // The null test matters: without it, a scene not yet built would equal the null running scene
    // at startup, and callers would go on to use a null pointer.
    return scene && eng::Director::getInstance().getRunningScene() == scene;
}

void GameManagerBase::OnApplicationEnterBackground() {
    std::printf("GameManagerBase::OnApplicationEnterBackground()\n");
    // Set before the scenes are told, so that textures they request in their handlers are already
    // deferred.
    inBackground = true;
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
    if (IsSceneRunning(2)) gameScene->OnApplicationEnterBackground();
    if (IsSceneRunning(1)) menuScene->OnApplicationEnterBackground();
}

void GameManagerBase::OnApplicationEnterForeground() {
    std::printf("GameManagerBase::OnApplicationEnterForeground()\n");
    // A foreground event without a preceding background one is ignored, so music and scenes are
    // not resumed twice.
    if (!inBackground) return;
    inBackground = false;
    // Needs inBackground to be false already, so that texture requests made from here on load at
    // once.
    ReloadInBackgroundLoadedSprites();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
    if (IsSceneRunning(2)) gameScene->OnApplicationEnterForeground();
    if (IsSceneRunning(1)) menuScene->OnApplicationEnterForeground();
    eng::Director& director = eng::Director::getInstance();
    if (director.isPaused()) director.resume();
}

void GameManagerBase::SpriteSetTexture(eng::Sprite* sprite, const std::string& fileName) {
    if (!sprite) return;
    if (!inBackground) {
        sprite->setTexture(fileName);
        return;
    }
    std::printf("SpriteSetTexture in background: %s\n", fileName.c_str());
    auto found = backgroundLoadedSprites.find(sprite);
    if (found != backgroundLoadedSprites.end()) {
        // The last request wins, and no second retain is made: an entry holds one reference, which
        // the reload releases once. Asking for a.png and then b.png loads only b.png.
        found->second = fileName;
        return;
    }
    // Held until the foreground, so a sprite dropped meanwhile is not touched after free.
    sprite->retain();
    backgroundLoadedSprites.emplace(sprite, fileName);
}

eng::Sprite* GameManagerBase::SpriteCreate(const std::string& fileName) {
    if (!inBackground) return eng::Sprite::create(fileName);
    eng::Sprite* sprite = eng::Sprite::create();
    if (!sprite) return nullptr;
    // The same reference as in SpriteSetTexture: it keeps the still untextured sprite alive until
    // the reload.
    sprite->retain();
    backgroundLoadedSprites[sprite] = fileName;
    return sprite;
}

void GameManagerBase::ReloadInBackgroundLoadedSprites() {
    // Taken out first: a texture load must not see a half-walked map.
    std::map<eng::Sprite*, std::string> pending;
    pending.swap(backgroundLoadedSprites);
    for (auto& entry : pending) {
        std::printf("ReloadInBackgroundLoadedSprite: %s\n", entry.second.c_str());
        entry.first->setTexture(entry.second);
        // Comes after setTexture because this may be the last reference, in which case the sprite
        // is freed here.
        entry.first->release();
    }
}

void GameManagerBase::ChangeLanguage(eng::LanguageType language) {
    LocalizationManager* localization = LocalizationManager::Instance();
    // Read before the assignment overwrites it, since the scenes receive both languages. They are
    // called with the new language already current, and the text messages are dropped only
    // afterwards.
    const eng::LanguageType old = localization->currentLanguage;
    localization->currentLanguage = language;
    if (menuScene) menuScene->OnLanguageChanged(old, language);
    if (gameScene) gameScene->OnLanguageChanged(old, language);
    FreeAllTextMessages();
    ReleaseAllTextMessages();
}

void GameManagerBase::EnableLayerDrawScissor(bool enable) {
    // Either scene may not exist yet; the setting is not stored here, so a scene built later does
    // not receive it from this call.
    if (menuScene) menuScene->EnableLayerDrawScissor(enable);
    if (gameScene) gameScene->EnableLayerDrawScissor(enable);
}
