/*
 * Reads one string byte by byte, moving the shared read cursor past its terminator.
 */
#include "framework/data/DataBuffer.h"

bool DataBuffer::GetString(std::string& text) {
    text.clear();
    while (readPos < length) {
        char c = static_cast<char>(data[readPos++]);
        if (c == 0) return true;
        text.push_back(c);
        if (c == '\n') return true;
    }
    return false;
}
