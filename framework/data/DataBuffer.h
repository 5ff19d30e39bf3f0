#pragma once

#include <string>

#include "fx/core/StoreBuffer.h"

// The framework's growable byte buffer with an append-only write end and an independent read
// cursor. It runs on the effects engine's store buffer, so the same calls give the same bytes
// (little-endian, no tags or padding), lengths, capacities and results; only the string forms
// differ (standard strings) and there are no tagged values.
class DataBuffer : private CStoreBuffer {
  public:
    using CStoreBuffer::capacity;
    using CStoreBuffer::data;
    using CStoreBuffer::growthFactor;
    using CStoreBuffer::length;
    using CStoreBuffer::readPos;

    DataBuffer() = default;
    DataBuffer(const DataBuffer&) = delete;
    DataBuffer& operator=(const DataBuffer&) = delete;
    ~DataBuffer() override = default;

    using CStoreBuffer::BeginWriting;
    using CStoreBuffer::BytesLeft;
    using CStoreBuffer::Empty;
    using CStoreBuffer::PrepareReadAccess;
    using CStoreBuffer::PrepareWriteAccess;
    using CStoreBuffer::Refit;
    using CStoreBuffer::Resize;
    using CStoreBuffer::SetReadPos;

    using CStoreBuffer::StoreBool;
    using CStoreBuffer::StoreByte;
    using CStoreBuffer::StoreChar;
    using CStoreBuffer::StoreDouble;
    using CStoreBuffer::StoreFloat;
    using CStoreBuffer::StoreLong;
    using CStoreBuffer::StoreLong64;
    using CStoreBuffer::StoreShort;
    using CStoreBuffer::StoreULong;
    using CStoreBuffer::StoreUShort;
    // Characters and a 0 byte (a null text stores the 0 alone).
    bool StoreString(const char* text) { return CStoreBuffer::StoreString(text); }
    // Characters and a line feed.
    bool StoreStringLine(const char* text) { return CStoreBuffer::StoreStringLine(text); }
    bool StoreString(const std::string& text) { return CStoreBuffer::StoreString(text.c_str()); }
    bool StoreStringLine(const std::string& text) {
        return CStoreBuffer::StoreStringLine(text.c_str());
    }
    bool StoreBuffer(const void* src, int n) { return CStoreBuffer::StoreBuffer(src, n); }
    // Appends the source's bytes from its read cursor; false when fewer than its whole length
    // remained behind the cursor.
    bool StoreBuffer(DataBuffer& src) { return CStoreBuffer::StoreBuffer(src.store()); }

    using CStoreBuffer::GetBool;
    using CStoreBuffer::GetByte;
    using CStoreBuffer::GetChar;
    using CStoreBuffer::GetDouble;
    using CStoreBuffer::GetFloat;
    using CStoreBuffer::GetLong;
    using CStoreBuffer::GetLong64;
    using CStoreBuffer::GetShort;
    using CStoreBuffer::GetULong;
    using CStoreBuffer::GetUShort;
    bool GetBuffer(void* dst, int n) { return CStoreBuffer::GetBuffer(dst, n); }
    bool GetBuffer(DataBuffer& dst, int n) { return CStoreBuffer::GetBuffer(dst.store(), n); }
    bool GetBuffer(DataBuffer& dst) { return GetBuffer(dst, length); }
    // At most max characters up to a 0 or line-feed byte (consumed, not kept); dst needs
    // max + 1 bytes.
    bool GetString(char* dst, int max) { return CStoreBuffer::GetString(dst, max); }
    // Clears text and appends characters up to a 0 byte (consumed, not kept) or a line feed
    // (consumed and kept). False when the data ends first; the characters read stay in text.
    bool GetString(std::string& text);

  private:
    CStoreBuffer& store() { return *this; }
};
