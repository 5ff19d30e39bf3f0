#pragma once

namespace eng {

// The engine's trace: one printf-style line on standard output, a line feed added.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
