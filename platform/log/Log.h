#pragma once

namespace eng {

// The engine's trace: one printf-style line on standard output, a line feed added.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// One line on standard error, a line feed added: why a file or a resource was refused.
// Loaders write "<file>: <reason>", so the line names what failed and why.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
