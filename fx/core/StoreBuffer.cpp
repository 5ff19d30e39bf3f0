/*
 * Implements a growing byte array that is appended at length and read from readPos, with the typed
 * stores and gets built on top. Stores reserve their room through PrepareWriteAccess, which calls
 * Resize when the array is too small; fixed-size gets go through PrepareReadAccess, which checks
 * the range and moves the cursor, while the string reads walk the bytes themselves. A pointer from
 * either Prepare call is good only until the array is next reallocated or freed, so it must be
 * used at once.
 */
#include "fx/core/StoreBuffer.h"

#include <climits>
#include <cstring>
#include <new>
#include <string>

// The byte images are those of a little-endian target; the stores copy values as they lie.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the effect files are little-endian");

CStoreBuffer g_StoreBuf;

CStoreBuffer::~CStoreBuffer() { Empty(); }

void CStoreBuffer::Empty() {
    delete[] data;
    // Null pointer and zero counts together make the buffer usable again: the next store finds no
    // capacity and allocates afresh.
    data = nullptr;
    capacity = length = readPos = 0;
}

bool CStoreBuffer::SetReadPos(int pos) {
    // pos equal to length is accepted: it is the end of the data, where the next read of a byte
    // fails.
    if (pos < 0 || pos > length) return false;
    readPos = pos;
    return true;
}

bool CStoreBuffer::Resize(int n) {
    // The sum is taken in 64 bits so that it cannot overflow before it is compared with INT_MAX.
    long long needed = static_cast<long long>(length) + n;
    if (n < 0 || needed > INT_MAX) return false;
    long long proposal =
        capacity == 0 ? 2 : static_cast<long long>(static_cast<float>(capacity) * growthFactor);
    // The larger of growth and need wins. Storing 4-byte values in an empty buffer gives capacity
    // 4 (proposal 2, needed 4), then 8; one more byte makes it 16 (needed 9).
    long long newCapacity = proposal < needed ? needed : proposal;
    if (newCapacity > INT_MAX) newCapacity = INT_MAX;
    // Failures are reported, never thrown: a huge request leaves the buffer as it was.
    unsigned char* fresh = new (std::nothrow) unsigned char[newCapacity];
    if (!fresh) return false;
    if (length > 0) memcpy(fresh, data, length);
    // The old array goes only after its bytes are copied, so a failed allocation above loses
    // nothing.
    delete[] data;
    data = fresh;
    capacity = static_cast<int>(newCapacity);
    return true;
}

bool CStoreBuffer::Refit() {
    if (length == 0) {
        // With capacity 0 the next store of a byte must pass through Resize, which frees the kept
        // array.
        capacity = 0;
        return false;
    }
    if (length == capacity) return true;
    unsigned char* fresh = new (std::nothrow) unsigned char[length];
    if (!fresh) return true;  // the larger block still holds the data
    memcpy(fresh, data, length);
    delete[] data;
    data = fresh;
    capacity = length;
    return true;
}

// Reserves n bytes at the write end and counts them as stored at once, so the caller must fill all
// of them. On failure length is unchanged.
unsigned char* CStoreBuffer::PrepareWriteAccess(int n) {
    if (n < 0) return nullptr;
    if (static_cast<long long>(length) + n > capacity && !Resize(n)) return nullptr;
    unsigned char* p = data + length;
    length += n;
    return p;
}

unsigned char* CStoreBuffer::PrepareReadAccess(int n) {
    if (n < 0 || static_cast<long long>(readPos) + n > length) return nullptr;
    unsigned char* p = data + readPos;
    readPos += n;
    return p;
}

bool CStoreBuffer::StoreRaw(const void* src, int n) {
    unsigned char* p = PrepareWriteAccess(n);
    if (!p) return false;
    memcpy(p, src, n);
    return true;
}

bool CStoreBuffer::GetRaw(void* dst, int n) {
    unsigned char* p = PrepareReadAccess(n);
    if (!p) return false;
    memcpy(dst, p, n);
    return true;
}

// Writes exactly one byte, 0 or 1, whatever the size of bool on the platform.
bool CStoreBuffer::StoreBool(const bool& v) {
    unsigned char b = v ? 1 : 0;
    return StoreRaw(&b, 1);
}

bool CStoreBuffer::GetBool(bool& v) {
    // The byte lands in a local first, so v keeps its value when the data has run out. Any
    // non-zero byte reads as true.
    unsigned char b;
    if (!GetRaw(&b, 1)) return false;
    v = b != 0;
    return true;
}

static bool StoreTerminated(CStoreBuffer& buf, const char* text, unsigned char end) {
    size_t n = text ? strlen(text) : 0;
    // Leaves room for the terminator: n + 1 must still fit an int.
    if (n > static_cast<size_t>(INT_MAX - 1)) return false;
    // Text and terminator are reserved in one piece, so a failure never leaves an unterminated
    // string behind.
    unsigned char* p = buf.PrepareWriteAccess(static_cast<int>(n) + 1);
    if (!p) return false;
    if (n) memcpy(p, text, n);
    p[n] = end;
    return true;
}

bool CStoreBuffer::StoreString(const char* text) { return StoreTerminated(*this, text, 0); }

bool CStoreBuffer::StoreStringLine(const char* text) { return StoreTerminated(*this, text, 10); }

bool CStoreBuffer::StoreBuffer(const void* src, int n) {
    // A zero count succeeds here, because StoreRaw would report failure on a buffer that has no
    // array yet.
    if (!src || n <= 0) return n >= 0;
    return StoreRaw(src, n);
}

bool CStoreBuffer::StoreBuffer(CStoreBuffer& src) {
    if (src.length == 0) return true;
    // The count is fixed before writing, since length grows during the append when src is this
    // buffer. With length 10 and the cursor at 4, 6 bytes are appended and the result is false.
    int n = src.length;
    bool whole = src.BytesLeft() >= n;
    if (!whole) n = src.BytesLeft();
    if (n > 0) {
        unsigned char* from = src.PrepareReadAccess(n);
        // Writing may move our own array; when src is this buffer, copy through a scratch.
        std::string scratch(reinterpret_cast<const char*>(from), n);
        if (!StoreRaw(scratch.data(), n)) return false;
    }
    return whole;
}

bool CStoreBuffer::StoreArg(const CArg& arg) {
    switch (arg.kind) {
        case CArg::kLong:
            return StoreLong(arg.longValue);
        case CArg::kFloat:
            return StoreFloat(arg.floatValue);
        case CArg::kText: {
            // The field may have been filled to the brim: never read past its 64 bytes.
            char text[64];
            size_t n = strnlen(arg.text, 63);
            memcpy(text, arg.text, n);
            text[n] = 0;
            return StoreString(text);
        }
        case CArg::kBool:
            return StoreBool(arg.boolValue);
        default:
            return false;
    }
}

bool CStoreBuffer::GetBuffer(void* dst, int n) {
    // Widening readPos keeps a huge n read from a damaged file from wrapping round and passing the
    // test.
    if (n < 0 || static_cast<long long>(readPos) + n > length) return false;
    if (!dst) {
        readPos += n;
        return false;
    }
    if (n > 0) memcpy(dst, data + readPos, n);
    readPos += n;
    return true;
}

bool CStoreBuffer::GetBuffer(CStoreBuffer& dst, int n) {
    if (n < 0 || static_cast<long long>(readPos) + n > length) return false;
    if (n == 0) return true;
    // Growing dst may free the very bytes being read when dst is this buffer, so they are copied
    // out first.
    std::string scratch(reinterpret_cast<const char*>(data + readPos), n);
    unsigned char* p = dst.PrepareWriteAccess(n);
    if (!p) return false;
    memcpy(p, scratch.data(), n);
    // The cursor moves only once the copy has succeeded, so a failed call can be repeated.
    readPos += n;
    return true;
}

bool CStoreBuffer::GetString(char* dst, int max) {
    if (!dst) return false;
    if (max < 0) max = 0;
    int index = 0;
    while (readPos < length) {
        unsigned char b = data[readPos++];
        if (b == 0 || b == 10) {
            dst[index] = 0;
            return true;
        }
        // Tested after the terminator, so a string of exactly max characters fits. With max 3,
        // "abcd" yields "abc", the cursor passes the terminator, and the result is still true.
        if (index == max) {
            // Too long: keep max characters and skip the rest with its terminator.
            dst[index] = 0;
            while (readPos < length) {
                b = data[readPos++];
                if (b == 0 || b == 10) return true;
            }
            return false;
        }
        dst[index++] = static_cast<char>(b);
    }
    // The data ended without a terminator: what was read stays in dst, terminated, and the cursor
    // is at the end.
    dst[index] = 0;
    return false;
}

bool CStoreBuffer::GetString(MyString& text) {
    text.Reset();
    int start = readPos, end = readPos;
    while (end < length && data[end] != 0 && data[end] != 10) ++end;
    bool terminated = end < length;
    // Counts the line feed as text but not a 0 byte: "ab" ended by a line feed keeps 3 bytes,
    // ended by 0 it keeps 2. The cursor moves 3 either way.
    int keep = end - start + (terminated && data[end] == 10 ? 1 : 0);
    readPos = terminated ? end + 1 : end;
    if (keep > 0) {
        std::string s(reinterpret_cast<const char*>(data + start), keep);
        text.Set(s.c_str());
    }
    return terminated;
}

bool CStoreBuffer::GetArg(CArg& arg) {
    switch (arg.kind) {
        case CArg::kLong:
            return GetLong(arg.longValue);
        case CArg::kFloat:
            return GetFloat(arg.floatValue);
        case CArg::kText: {
            // Reading through a larger scratch consumes the whole string; only then is it cut to
            // the 63 characters arg.text can hold.
            char scratch[1024];
            if (!GetString(scratch, 1023)) return false;
            size_t n = strnlen(scratch, 63);
            memcpy(arg.text, scratch, n);
            arg.text[n] = 0;
            return true;
        }
        case CArg::kBool: {
            unsigned char b;
            if (!GetByte(b)) return false;
            arg.boolValue = b != 0;
            return true;
        }
        default:
            return false;
    }
}
