#include "platform/math/GeometryParse.h"

#include <cstdlib>

namespace eng {

namespace {

// Reads `count` numbers separated by anything that is not part of a number, skipping
// braces and commas. Returns false when fewer were found.
bool readNumbers(const std::string& text, float* out, int count) {
    const char* p = text.c_str();
    int found = 0;
    while (*p && found < count) {
        char ch = *p;
        if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '+' || ch == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            if (end == p) return false;
            out[found++] = v;
            p = end;
        } else if (ch == '{' || ch == '}' || ch == ',' || ch == ' ' || ch == '\t' || ch == '\n' ||
                   ch == '\r') {
            ++p;
        } else {
            return false;
        }
    }
    return found == count;
}

}  // namespace

Vec2 pointFromString(const std::string& text) {
    float v[2];
    if (!readNumbers(text, v, 2)) return Vec2();
    return {v[0], v[1]};
}

Size sizeFromString(const std::string& text) {
    float v[2];
    if (!readNumbers(text, v, 2)) return Size();
    return {v[0], v[1]};
}

Rect rectFromString(const std::string& text) {
    float v[4];
    if (!readNumbers(text, v, 4)) return Rect();
    return {v[0], v[1], v[2], v[3]};
}

}  // namespace eng
