/*
 * Prints a tagged line in three steps, adding up their byte counts, and flushes it before
 * returning.
 */
#include "platform/log/AndroidLog.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {

char priorityLetter(int priority) {
    switch (priority) {
        case ANDROID_LOG_VERBOSE:
            return 'V';
        case ANDROID_LOG_DEBUG:
            return 'D';
        case ANDROID_LOG_INFO:
            return 'I';
        case ANDROID_LOG_WARN:
            return 'W';
        case ANDROID_LOG_ERROR:
            return 'E';
        case ANDROID_LOG_FATAL:
            return 'F';
        default:
            return '?';
    }
}

}  // namespace

int androidLog(int priority, const char* tag, const char* format, ...) {
    // A null tag is printed as empty text, because passing null to %s is undefined.
    int written = std::printf("%c/%s: ", priorityLetter(priority), tag ? tag : "");
    va_list args;
    va_start(args, format);
    written += std::vprintf(format, args);
    va_end(args);
    written += std::printf("\n");
    // Without the flush, a buffered line could be lost if the process aborted.
    std::fflush(stdout);
    return written;
}

}  // namespace eng
