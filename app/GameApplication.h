#pragma once

#include <jni.h>

#include "app/AdNetworkIds.h"
#include "platform/app/Application.h"
#include "platform/math/Size.h"

class GameManager;

// The application object: runs the launch sequence (view, frame interval, design
// resolution, search paths, random seed, configuration by store) and hands over to the
// game manager, whose PreInit shows the loading scene. It also gives every part of the
// game its way to the game manager.
class GameApplication : public eng::Application {
  public:
    // The window title.
    static constexpr const char* kTitle = "Nebula Lynx Unbound";
    // Design points: the layout size and the size the art is made for.
    static const eng::Size designResolutionSize;
    static const eng::Size resourceResolutionSize;

    GameApplication();
    // Ends the audio.
    ~GameApplication() override;

    // The launch sequence; true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, then tells the game manager.
    void applicationDidEnterBackground() override;
    // Starts the frame loop, then tells the game manager.
    void applicationWillEnterForeground() override;
    // r8 g8 b8 a8, depth 24, stencil 8.
    void initGLContextAttrs() override;

    // The application object the entry point made, or null before it ran.
    static GameApplication* sharedGameApplication();
    // The game manager, made on the first call; never null.
    static GameManager* sharedGameManager();

    // Destroys the application object the entry point made (process exit does it too).
    static void DestroySharedApplication();

    // Never set by the game: a desktop window that centres a portrait play area.
    bool desktopPortraitMode = false;
    // The seed of lrand48 at launch; the launch time when negative. Desktop runs that must
    // repeat each other frame for frame give a fixed one.
    long randomSeed = -1;
    // The network accounts the launch writes into the configuration.
    AdNetworkIds networkIds = AdNetworkIds::BuildDefaults();

  private:
    void FillConfiguration();
};

// The entry point the phone's Java bridge calls when the library is loaded: logs its own
// name, then makes the application object (destroying an earlier one). `env` is not used.
extern "C" void game_android_app_init(JNIEnv* env);
