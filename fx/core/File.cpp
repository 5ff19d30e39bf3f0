/*
 * Wraps one stdio stream, with the handle doubling as the open flag: each operation tests it first
 * and gives its failure value when it is null. The typed and block calls end in the two raw
 * transfers, and both string readers share one loop that differs only in its terminators.
 */
#include "fx/core/File.h"

#include <cstring>

File::~File() { Close(); }

// The old stream is closed before the arguments are checked, so a refused call also leaves the
// object closed. The path is stored only on success; 511 characters plus the NUL exactly fill it.
FILE* File::Open(const char* p, const char* mode) {
    Close();
    if (!p || !mode || std::strlen(p) > static_cast<size_t>(kMaxPath)) return nullptr;
    handle = std::fopen(p, mode);
    if (handle) std::strcpy(path, p);
    return handle;
}

int File::Close() {
    if (!handle) return 0;
    const int r = std::fclose(handle);
    handle = nullptr;
    return r;
}

void File::Flush() {
    if (handle) std::fflush(handle);
}

int File::Seek(long offset, int whence) {
    if (!handle) return -1;
    return std::fseek(handle, offset, whence);
}

bool File::IsEOF() const { return !handle || std::feof(handle) != 0; }

// Measures by seeking to the end and back. A successful fseek clears the end-of-file flag, so
// IsEOF can turn false after this call.
long File::GetSize() const {
    if (!handle) return -1;
    const long here = std::ftell(handle);
    if (here < 0 || std::fseek(handle, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(handle);
    std::fseek(handle, here, SEEK_SET);
    return size;
}

long File::GetPosition() const { return handle ? std::ftell(handle) : -1; }

// The n bytes go out as a single item, so a partial transfer counts as a failure and gives 0, not
// a short count.
int File::WriteRaw(const void* v, int n) {
    if (!handle) return 0;
    return std::fwrite(v, static_cast<size_t>(n), 1, handle) == 1 ? n : 0;
}

int File::ReadRaw(void* v, int n) {
    if (!handle || !v) return 0;
    return std::fread(v, static_cast<size_t>(n), 1, handle) == 1 ? n : 0;
}

int File::WriteBool(bool v) {
    const unsigned char b = v ? 1 : 0;
    return WriteRaw(&b, 1);
}

int File::ReadBool(bool* v) {
    unsigned char b = 0;
    if (!v || ReadRaw(&b, 1) != 1) return 0;
    *v = b != 0;
    return 1;
}

int File::WriteBuffer(const void* data, int len) {
    if (!data || len <= 0) return 0;
    return WriteRaw(data, len);
}

int File::ReadBuffer(void* data, int len) {
    if (!data || len <= 0) return 0;
    return ReadRaw(data, len);
}

int File::WriteString(const char* text, bool flush) {
    if (!handle) return -1;
    int written = 0;
    if (text) {
        const size_t n = std::strlen(text);
        if (n && std::fwrite(text, n, 1, handle) != 1) return -1;
        written = static_cast<int>(n);
    }
    if (std::fputc(0, handle) == EOF) return -1;
    if (flush) std::fflush(handle);
    return written;
}

int File::WriteStringLine(const char* text) {
    if (!handle) return -1;
    size_t n = 0;
    if (text) n = std::strcspn(text, "\n");
    if (n && std::fwrite(text, n, 1, handle) != 1) return -1;
    if (std::fputc('\n', handle) == EOF) return -1;
    return static_cast<int>(n);
}

// The character stays an int so that EOF remains distinct from byte 0xFF. With len 2, the stored
// text "abcd" gives "ab" and returns 2; buf[2] takes the NUL.
int File::ReadUntil(char* buf, int len, bool lineEnds) {
    if (!handle || !buf || len < 0) return -1;
    int c = std::fgetc(handle);
    if (c == EOF) {
        buf[0] = '\0';
        return -1;
    }
    int kept = 0;
    while (c != EOF && c != 0 && !(lineEnds && (c == '\n' || c == '\r'))) {
        // Characters past len are read and dropped, so the terminator is still consumed and
        // the next read starts after it.
        if (kept < len) buf[kept++] = static_cast<char>(c);
        c = std::fgetc(handle);
    }
    buf[kept] = '\0';
    return kept;
}

int File::ReadString(char* buf, int len) { return ReadUntil(buf, len, false); }

int File::ReadStringLine(char* buf, int len) { return ReadUntil(buf, len, true); }
