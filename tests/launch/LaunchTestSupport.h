#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/AppConfig.h"
#include "framework/AppStoreLinks.h"
#include "framework/LocalizationManager.h"
#include "game/manager/GameManager.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/GLView.h"
#include "platform/kit/CallLog.h"
#include "platform/kit/GameServices.h"
#include "platform/kit/Push.h"
#include "platform/kit/Review.h"
#include "platform/kit/Share.h"
#include "platform/label/BMFontConfiguration.h"
#include "platform/scene/Director.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/storage/UserDefault.h"
#include "services/AdManager.h"
#include "services/EWGAdLayer.h"
#include "services/FacebookManager.h"
#include "tests/framework/FrameworkState.h"
#include "tests/support/AssetDir.h"
#include "tests/support/TempDir.h"

namespace launchtest {

constexpr float kFrame = 1.0f / 60.0f;

using testsupport::TempDir;

// The generated assets (tools/assets), or "" when the build did not make them.
inline std::string AssetDir() { return testsupport::GeneratedAssetDir("graphics/loading.png"); }

// Copies a file byte for byte; false when it cannot.
inline bool CopyFile(const std::string& from, const std::string& to) {
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) std::fwrite(buffer, 1, n, out);
    std::fclose(in);
    return std::fclose(out) == 0;
}

// Every process-wide object the launch touches back to a known state, the store in a fresh
// file, the platform Android and the frame 768 x 1024. `WithView` adds a headless GL view
// (needed wherever textures load) and the generated assets as the resource root.
class LaunchTest : public ::testing::Test {
  protected:
    void SetUp() override { Prepare(false); }
    void TearDown() override { Finish(); }

    void Prepare(bool withView) {
        srand48(11);
        fwtest::ResetFrameworkState(dir_.file("store.kvs"));
        eng::FileUtils::getInstance()->purge();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::kit::Share::reset();
        eng::kit::GameServices::reset();
        eng::kit::Review::reset();
        eng::kit::Push::reset();
        eng::kit::CallLog::clear();
        AppStoreLinks::SetOpener(nullptr);
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(1000.0);
        if (withView) {
            view_ = eng::GLView::createHeadless();
            ASSERT_NE(view_, nullptr);
            view_->retain();
            view_->attachToDirector();
        }
    }

    void Finish() {
        eng::Director::getInstance().reset();
        DeleteManager();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        if (view_) {
            eng::Director::getInstance().setOpenGLView(nullptr);
            view_->end();
            view_->release();
            view_ = nullptr;
        }
        eng::FileUtils::getInstance()->purge();
        // The fonts the menu's labels loaded: their last holder once the labels are gone.
        eng::BMFontConfiguration::purgeCache();
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(-1.0);
        eng::Application::resetTargetPlatform();
        eng::AudioEngine::getInstance()->clearCallLog();
    }

    // The launch on the generated assets up to the game manager's PreInit: a view of `frame`
    // pixels (a window of SDL's with `window`, else headless) on the design's 768 x 1024
    // points, fixed width. Skips the test when the assets were not generated or no SDL video
    // driver offers GL; the caller returns on HasFatalFailure() or IsSkipped().
    void StartOnFrame(const char* title, const eng::Size& frame, bool window) {
        const std::string assets = AssetDir();
        if (assets.empty()) GTEST_SKIP() << "generated assets not found";
        UseAssets(assets);
        view_ = window ? eng::GLView::createWithFrameSize(title, frame)
                       : eng::GLView::createHeadless(frame);
        if (!view_ && window) GTEST_SKIP() << "no SDL video driver with GL here";
        ASSERT_NE(view_, nullptr);
        view_->retain();
        view_->attachToDirector();
        eng::Director::getInstance().setDesignResolutionSize(768.0f, 1024.0f,
                                                             eng::ResolutionPolicy::FIXED_WIDTH);
        NewManager();
        manager_->PreInit();
    }

    GameManager* NewManager() {
        DeleteManager();
        manager_ = new GameManager();
        return manager_;
    }
    void DeleteManager() { fwtest::DeleteGameManager(manager_); }
    // The assets' folders as the launch adds them.
    static void UseAssets(const std::string& root) {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setDefaultResourceRootPath(root);
        for (const char* p :
             {"graphics", "particle systems", "psys", "fx", "fxtextures", "music", "sounds"})
            files->addSearchPath(p);
    }
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance().mainLoop(kFrame);
    }
    static std::vector<std::string> AudioCalls() {
        std::vector<std::string> out;
        for (const auto& c : eng::AudioEngine::getInstance()->getCallLog())
            out.push_back(c.name + (c.path.empty() ? "" : " " + c.path));
        return out;
    }

    TempDir dir_;
    GameManager* manager_ = nullptr;
    eng::GLView* view_ = nullptr;
};

}  // namespace launchtest
