#pragma once

#include <cstddef>
#include <cstring>

// Copies a text into a fixed-size name field (the record names, texture names and event
// names of the effect objects): cut to fit and always ended by a 0; a null text empties it.
template <std::size_t N>
inline void CopyFixedName(char (&dst)[N], const char* text) {
    if (!text) {
        dst[0] = '\0';
        return;
    }
    std::strncpy(dst, text, N - 1);
    dst[N - 1] = '\0';
}
