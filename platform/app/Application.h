#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/app/GLContextAttrs.h"
#include "platform/app/LanguageType.h"

namespace eng {

// The application object: the game derives from it and gets the life-cycle calls.
// One exists at a time; getInstance() returns it.
class Application {
  public:
    enum class Platform : int {
        OS_WINDOWS = 0,
        OS_LINUX = 1,
        OS_MAC = 2,
        OS_ANDROID = 3,
        OS_IPHONE = 4,
        OS_IPAD = 5,
    };

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application object, or null before it is made.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Called before the GL view is made; the default asks for r8 g8 b8 a8 depth24 stencil8.
    virtual void initGLContextAttrs();

    // OS_LINUX on this build, unless a test has set another.
    static Platform getTargetPlatform();
    static void setTargetPlatform(Platform platform);
    static void resetTargetPlatform();

    // From LC_ALL, LC_MESSAGES or LANG (the first one set), unless a test has set one.
    static LanguageType getCurrentLanguage();
    static std::string getCurrentLanguageCode();
    static void setCurrentLanguage(LanguageType language);
    static void resetCurrentLanguage();

    static std::string getVersion();
    static void setVersion(const std::string& version);

    // Hands the URL, as one argument, to the desktop's opener (xdg-open) without a shell.
    // False for an empty URL, one that would read as an option ('-' first), or when the
    // opener cannot be started. The opener runs on its own; its end is collected later.
    static bool openURL(const std::string& url);
    // Tests put a fake opener here; "" restores xdg-open. Searched through PATH.
    static void setUrlOpener(const std::string& program);
    // Waits for every opener started so far; returns their exit codes in start order
    // (-1 for one that did not exit normally).
    static std::vector<int> waitForUrlOpeners();

  private:
    static Application* instance_;
};

}  // namespace eng
