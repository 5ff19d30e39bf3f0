/*
 * Prints one formatted line and flushes it at once, log to standard output and logError to
 * standard error, so neither leaves lines waiting in a buffer.
 */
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

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace eng
