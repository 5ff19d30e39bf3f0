#pragma once

namespace eng {

// Priorities of the phone's system log; on Linux the line goes to standard output.
enum AndroidLogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT,
    ANDROID_LOG_VERBOSE,
    ANDROID_LOG_DEBUG,
    ANDROID_LOG_INFO,
    ANDROID_LOG_WARN,
    ANDROID_LOG_ERROR,
    ANDROID_LOG_FATAL,
    ANDROID_LOG_SILENT,
};

// Writes "<P>/<tag>: <text>\n" to standard output, P being the priority's letter
// (V, D, I, W, E, F; '?' for the others). Returns the number of bytes written.
int androidLog(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace eng
