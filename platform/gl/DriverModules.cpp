#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gl/GLContext.h"

namespace eng {

namespace {

// Mesa's drivers are the "<name>_dri.so" files of its dri folder, loaded by libEGL.
bool isDriverModule(const char* path) {
    const std::size_t n = std::strlen(path);
    const char suffix[] = "_dri.so";
    return n > sizeof suffix && std::strcmp(path + n - (sizeof suffix - 1), suffix) == 0;
}

int collectDrivers(dl_phdr_info* info, std::size_t, void* out) {
    if (info->dlpi_name && isDriverModule(info->dlpi_name))
        static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
    return 0;
}

}  // namespace

void keepDriverModulesLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(collectDrivers, &drivers);
    // RTLD_NOLOAD finds the loaded module without loading anything; RTLD_NODELETE keeps it
    // mapped when EGL closes it (at eglTerminate, or in libEGL's exit handler, which runs
    // before the leak checker's). Its code then keeps its name in stack traces, and its
    // bookkeeping stays reachable, so a leak check at exit sees the driver as it was.
    for (const std::string& path : drivers)
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace eng
