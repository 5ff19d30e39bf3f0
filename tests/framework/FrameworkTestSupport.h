/*
 * Gives the framework tests their common ground: a fixture that puts the singletons in a known
 * state, owns a concrete game manager and steps the director by fixed frames. Layers made through
 * Recording write the hooks they receive into a log that several layers can share, so a test can
 * check the order of hooks across them. The manager likewise keeps its scene and save calls in
 * vectors. Derived fixtures that override SetUp or TearDown need to call the versions here as
 * well.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "framework/AppConfig.h"
#include "framework/CommonLayer.h"
#include "framework/CommonScene.h"
#include "framework/GameLayer.h"
#include "framework/GameManagerBase.h"
#include "framework/LocalizationManager.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/storage/UserDefault.h"
#include "services/AdManager.h"
#include "services/EWGAdLayer.h"
#include "services/FacebookManager.h"
#include "tests/framework/FrameworkState.h"
#include "tests/support/TempDir.h"

namespace fwtest {

constexpr float kFrame = 1.0f / 60.0f;

using testsupport::TempDir;

// The concrete manager the tests drive: records the hooks the base calls on itself.
class TestGameManager : public GameManagerBase {
  public:
    bool IsGamePaused() override { return false; }
    // The object is neither kept nor deleted here, so it stays the caller's to free.
    void MoveToTrash(GameObject*) override {}
    void AddCollisionBox(CollisionBox*) override {}
    // Both vectors grow together, so index i in each belongs to the same call. The second tells
    // whether the director already had the scene as its running one when the hook came. Scenes are
    // stored as bare pointers, without a reference.
    void OnSceneFirstRun(CommonScene* scene) override {
        firstRuns.push_back(scene);
        firstRunSawRunning.push_back(eng::Director::getInstance().getRunningScene() ==
                                     static_cast<eng::Scene*>(scene));
    }
    // Notes the flag and then lets the base do the real save, so tests can check both the calls
    // and the stored file.
    void SaveUserDefault(bool flush) override {
        saves.push_back(flush);
        GameManagerBase::SaveUserDefault(flush);
    }

    std::vector<CommonScene*> firstRuns;
    std::vector<bool> firstRunSawRunning;
    std::vector<bool> saves;
};

// A layer that writes every hook it receives into a shared log as "name:hook". Its OnShow
// does what a concrete layer does: register the listeners it wants and schedule its update.
template <class Base>
class Recording : public Base {
  public:
    // Name and log are set before init, so a hook that fires during init is already logged under
    // the right name. The layer does not own the log, which must outlive it. The result is
    // autoreleased: a caller that keeps it must retain it or add it to a parent before the pool
    // drains.
    static Recording* make(const std::string& name, std::vector<std::string>* log) {
        auto* layer = new (std::nothrow) Recording();
        layer->name = name;
        layer->log = log;
        return eng::initAndAutorelease(layer, [](Recording* l) { return l->init(); });
    }

    // The want flags are read here alone, so set them before the layer is shown; a later change
    // waits for the next OnShow. As note runs before they are read, an onNote callback can still
    // alter them.
    void OnShow() override {
        Base::OnShow();
        note("OnShow");
        if (wantTouch) this->registerTouchEventListener();
        if (wantKeys) this->registerKeyboardEventListener();
        if (wantMouse) this->registerMouseEventListener();
        if (wantUpdate) this->scheduleUpdate();
    }
    void OnHide() override {
        Base::OnHide();
        note("OnHide");
    }
    // Frames are counted, not logged, so the log does not depend on how many frames ran.
    void update(float dt) override {
        Base::update(dt);
        ++updates;
    }
    // Sizes are cut to whole numbers: a width of 767.9 is logged as 767.
    void OnScreenResolutionChanged(float w, float h) override {
        Base::OnScreenResolutionChanged(w, h);
        note("OnScreenResolutionChanged(" + std::to_string(static_cast<int>(w)) + "," +
             std::to_string(static_cast<int>(h)) + ")");
    }
    void OnCloseEWGAd() override {
        Base::OnCloseEWGAd();
        note("OnCloseEWGAd");
    }
    // Unlike OnCloseEWGAd, this hook and the other ad, share, background and language hooks below
    // skip the base, so any base behaviour for them does not run in a recording layer.
    void OnBannerAdLoaded() override { note("OnBannerAdLoaded"); }
    void OnBannerAdExpanded() override { note("OnBannerAdExpanded"); }
    void OnBannerAdCollapsed() override { note("OnBannerAdCollapsed"); }
    void OnInterstitialAdLoaded() override { note("OnInterstitialAdLoaded"); }
    void OnInterstitialAdClosed() override { note("OnInterstitialAdClosed"); }
    void OnVideoAdLoaded() override { note("OnVideoAdLoaded"); }
    void OnVideoAdLoadFailed() override { note("OnVideoAdLoadFailed"); }
    void OnVideoAdDidHide() override { note("OnVideoAdDidHide"); }
    void OnVideoAdVideoCompleted(bool notRewarded) override {
        note(std::string("OnVideoAdVideoCompleted(") + (notRewarded ? "true" : "false") + ")");
    }
    void OnSocialShareDone(int result) override {
        note("OnSocialShareDone(" + std::to_string(result) + ")");
    }
    void OnApplicationEnterBackground() override { note("OnApplicationEnterBackground"); }
    void OnApplicationEnterForeground() override { note("OnApplicationEnterForeground"); }
    void OnLanguageChanged(eng::LanguageType o, eng::LanguageType n) override {
        note("OnLanguageChanged(" + std::to_string(static_cast<int>(o)) + "," +
             std::to_string(static_cast<int>(n)) + ")");
    }
    // The base sees the touch but its answer is dropped; claimTouches alone decides what is
    // returned.
    bool onTouchBegan(eng::Touch* t, eng::Event* e) override {
        Base::onTouchBegan(t, e);
        note("onTouchBegan");
        return claimTouches;
    }
    void onTouchEnded(eng::Touch*, eng::Event*) override { note("onTouchEnded"); }
    void onKeyPressed(eng::KeyCode key, eng::Event*) override {
        note("onKeyPressed(" + std::to_string(static_cast<int>(key)) + ")");
    }

    // The entry is pushed before the callback runs, so hooks the callback sets off are logged
    // after it. Layer "a" logs "a:OnShow", while the callback gets plain "OnShow".
    void note(const std::string& hook) {
        if (log) log->push_back(name + ":" + hook);
        if (onNote) onNote(hook);
    }

    std::string name;
    std::vector<std::string>* log = nullptr;
    // Called after each logged hook (to change the scene from inside a hook).
    std::function<void(const std::string&)> onNote;
    bool wantTouch = true;
    bool wantKeys = false;
    bool wantMouse = false;
    bool wantUpdate = true;
    bool claimTouches = true;
    int updates = 0;
};

using RecordingGameLayer = Recording<GameLayer>;
using RecordingCommonLayer = Recording<CommonLayer>;

// Every process-wide object the framework touches, put back to a known state, and a fresh
// game manager. The platform is Android (3), the frame 768 x 1024 pixels.
class FrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed gives each test the same drand48 sequence, whatever ran before it.
        srand48(7);
        ResetFrameworkState(dir_.file("store.kvs"));
        manager_ = new TestGameManager();
    }
    void TearDown() override {
        // The director goes first, so scenes and layers being torn down can still reach a live
        // manager.
        eng::Director::getInstance().reset();
        DeleteGameManager(manager_);
        eng::Application::resetTargetPlatform();
        eng::AudioEngine::getInstance()->clearCallLog();
    }

    // Runs `n` frames of 1/60 s.
    static void Step(int n = 1) {
        // Time advances by the fixed step and not by the real clock: Step(60) is about one second
        // of game time.
        for (int i = 0; i < n; ++i) eng::Director::getInstance().mainLoop(kFrame);
    }
    // The names of the audio engine calls since the last clear.
    static std::vector<std::string> AudioCalls() {
        std::vector<std::string> names;
        for (const auto& c : eng::AudioEngine::getInstance()->getCallLog()) names.push_back(c.name);
        return names;
    }

    // As a member it outlives TearDown, so the store's path still holds while the manager is
    // deleted.
    TempDir dir_;
    TestGameManager* manager_ = nullptr;
    std::vector<std::string> log_;
};

}  // namespace fwtest
