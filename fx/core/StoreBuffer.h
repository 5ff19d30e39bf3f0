#pragma once

#include "fx/core/MyString.h"

// A small tagged value the buffer can carry: 1 long, 2 float, 3 text, 4 bool. Only the value
// is written; the reader sets the kind it expects before GetArg.
struct CArg {
    enum { kLong = 1, kFloat = 2, kText = 3, kBool = 4 };
    int kind = 0;
    union {
        int longValue;
        float floatValue;
        char text[64];  // at most 63 characters and a terminator
        bool boolValue;
    };
    CArg() : longValue(0) { text[0] = 0; }
};

// Growable byte array with an append-only write end (length) and an independent read cursor.
// Values are stored back to back, little-endian, with no tags or padding; strings end with a
// 0 byte (or a line feed for the line form). Every get fails cleanly at the end of the data:
// false, cursor and destination untouched (the string reads excepted, see GetString).
class CStoreBuffer {
  public:
    int capacity = 0;
    int length = 0;   // bytes stored; the write position
    int readPos = 0;  // offset of the next byte to read
    unsigned char* data = nullptr;
    float growthFactor = 2.0f;

    CStoreBuffer() = default;
    CStoreBuffer(const CStoreBuffer&) = delete;
    CStoreBuffer& operator=(const CStoreBuffer&) = delete;
    virtual ~CStoreBuffer();

    void Empty();
    // Length 0 so the next stores overwrite; capacity, bytes and read position are kept.
    void BeginWriting() { length = 0; }
    bool SetReadPos(int pos);
    int BytesLeft() const { return length - readPos; }
    // Room for n more bytes after the stored ones: 2, then doubling, or the size needed.
    bool Resize(int n);
    // Shrinks the capacity to the length; false (capacity 0, array kept) when empty.
    bool Refit();
    unsigned char* PrepareWriteAccess(int n);
    unsigned char* PrepareReadAccess(int n);

    bool StoreByte(const unsigned char& v) { return StoreRaw(&v, 1); }
    bool StoreChar(const char& v) { return StoreRaw(&v, 1); }
    bool StoreBool(const bool& v);
    bool StoreShort(const short& v) { return StoreRaw(&v, 2); }
    bool StoreUShort(const unsigned short& v) { return StoreRaw(&v, 2); }
    bool StoreLong(const int& v) { return StoreRaw(&v, 4); }
    bool StoreULong(const unsigned int& v) { return StoreRaw(&v, 4); }
    bool StoreLong64(const long long& v) { return StoreRaw(&v, 8); }
    bool StoreFloat(const float& v) { return StoreRaw(&v, 4); }
    bool StoreDouble(const double& v) { return StoreRaw(&v, 8); }
    bool StoreString(const char* text);      // characters + 0 (null: the 0 alone)
    bool StoreStringLine(const char* text);  // characters + 10
    bool StoreString(const MyString& text) { return StoreString(text.GetText()); }
    bool StoreStringLine(const MyString& text) { return StoreStringLine(text.GetText()); }
    bool StoreBuffer(const void* src, int n);
    // Appends the source's bytes through its read cursor; false when fewer than its whole
    // length remained behind the cursor (those that remained are appended).
    bool StoreBuffer(CStoreBuffer& src);
    bool StoreArg(const CArg& arg);

    bool GetByte(unsigned char& v) { return GetRaw(&v, 1); }
    bool GetChar(char& v) { return GetRaw(&v, 1); }
    bool GetBool(bool& v);
    bool GetShort(short& v) { return GetRaw(&v, 2); }
    bool GetUShort(unsigned short& v) { return GetRaw(&v, 2); }
    bool GetLong(int& v) { return GetRaw(&v, 4); }
    bool GetULong(unsigned int& v) { return GetRaw(&v, 4); }
    bool GetLong64(long long& v) { return GetRaw(&v, 8); }
    bool GetFloat(float& v) { return GetRaw(&v, 4); }
    bool GetDouble(double& v) { return GetRaw(&v, 8); }
    // Copies n bytes; with a null dst and n bytes available it skips them and returns false.
    bool GetBuffer(void* dst, int n);
    bool GetBuffer(CStoreBuffer& dst, int n);
    bool GetBuffer(CStoreBuffer& dst) { return GetBuffer(dst, length); }
    // Reads up to a 0 or 10 byte, which is consumed and not kept. dst needs max + 1 bytes. At
    // most max characters are kept; the rest of a longer string is skipped up to and including
    // its terminator, so the following fields stay in step. False when the data ends first.
    bool GetString(char* dst, int max);
    // No length limit; an ending line feed is kept, a 0 byte is not.
    bool GetString(MyString& text);
    bool GetArg(CArg& arg);

  private:
    bool StoreRaw(const void* src, int n);
    bool GetRaw(void* dst, int n);
};

// The one buffer shared by the effect-file loaders; it only grows.
extern CStoreBuffer g_StoreBuf;
