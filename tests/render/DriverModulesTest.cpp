// The GL driver module stays mapped when SDL and EGL let go of it. EGL closes the driver
// when its display ends (and at exit, before the leak checker runs); kept mapped, the
// driver's frames keep their names in leak reports and its own bookkeeping stays reachable.
#include <SDL.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>
#include <string>

#include "platform/gl/GLView.h"

namespace {

int countDriverModules() {
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const char* name = info->dlpi_name;
            const std::size_t n = name ? std::strlen(name) : 0;
            if (n > 7 && std::strcmp(name + n - 7, "_dri.so") == 0) ++*static_cast<int*>(data);
            return 0;
        },
        &count);
    return count;
}

TEST(DriverModules, StayMappedAfterTheVideoSubsystemQuits) {
    eng::GLView* view = eng::GLView::createWithFrameSize("driver test", eng::Size(64, 64));
    if (!view) GTEST_SKIP() << "no SDL video driver with GL here";
    view->retain();
    const int loaded = countDriverModules();
    view->end();
    view->release();
    if (loaded == 0) GTEST_SKIP() << "this GL library draws without a DRI driver module";

    // Ends SDL's EGL display: without the pin, the driver is unmapped here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(countDriverModules(), loaded);
}

}  // namespace
