#include "platform/log/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace eng
