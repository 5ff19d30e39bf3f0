/*
 * Moves values between memory and one File, in a direction fixed when Open succeeds. Open then
 * sets exactly one of `reading` and `writing`, and Close clears both, so size and position queries
 * answer -1 on a closed archive. The Serialize calls look at `reading` alone and take the write
 * branch whenever it is false. Fixed-size values succeed only when the File reports their full
 * byte count, strings when it reports anything but -1. The MyString and argument routines read
 * into a local buffer first, so a failed read leaves the caller's text as it was.
 */
#include "fx/core/Archive.h"

#include <cstring>
#include <vector>

#include "fx/core/MyString.h"
#include "fx/core/StoreBuffer.h"

// Going through Close flushes an archive that is still open for writing.
Archive::~Archive() { Close(); }

bool Archive::Open(const char* path, bool read, bool binary, bool append) {
    file.Close();
    reading = writing = false;
    // The longest mode, such as "a+b", is three characters, which with the terminator fills the
    // array.
    char mode[4] = {};
    std::strcpy(mode, read ? "r" : (append ? "a+" : "w"));
    std::strcat(mode, binary ? "b" : "t");
    if (!file.Open(path, mode)) return false;
    // Set only after the open worked: a failed Open leaves both flags false, with the earlier file
    // already closed.
    reading = read;
    writing = !read;
    return true;
}

void Archive::Close() {
    if (!file.IsOpen()) return;
    if (writing) file.Flush();
    file.Close();
    reading = writing = false;
}

void Archive::Flush() {
    if (writing) file.Flush();
}

bool Archive::IsEOF() const { return file.IsEOF(); }

long Archive::GetSize() const { return reading || writing ? file.GetSize() : -1; }

long Archive::GetPosition() const { return reading || writing ? file.GetPosition() : -1; }

bool Archive::BeginReading() {
    if (writing || !file.IsOpen()) return false;
    return file.Seek(0, SEEK_SET) == 0;
}

bool Archive::SeekBytes(int offset) {
    if (writing || !file.IsOpen()) return false;
    // The offset counts from the current position, so a negative one steps back.
    return file.Seek(offset, SEEK_CUR) == 0;
}

const char* Archive::GetFilePath() const { return file.IsOpen() ? file.GetPath() : nullptr; }

bool Archive::SerializeByte(unsigned char& v) {
    return reading ? file.ReadByte(&v) == 1 : file.WriteByte(v) == 1;
}
bool Archive::SerializeShort(short& v) {
    return reading ? file.ReadShort(&v) == 2 : file.WriteShort(v) == 2;
}
bool Archive::SerializeUShort(unsigned short& v) {
    return reading ? file.ReadUShort(&v) == 2 : file.WriteUShort(v) == 2;
}
// Four bytes are moved, whatever size the platform gives to long.
bool Archive::SerializeLong(int& v) {
    return reading ? file.ReadLong(&v) == 4 : file.WriteLong(v) == 4;
}
bool Archive::SerializeULong(unsigned int& v) {
    return reading ? file.ReadULong(&v) == 4 : file.WriteULong(v) == 4;
}
bool Archive::SerializeLong64(long long& v) {
    return reading ? file.ReadLong64(&v) == 8 : file.WriteLong64(v) == 8;
}
bool Archive::SerializeFloat(float& v) {
    return reading ? file.ReadFloat(&v) == 4 : file.WriteFloat(v) == 4;
}
bool Archive::SerializeDouble(double& v) {
    return reading ? file.ReadDouble(&v) == 8 : file.WriteDouble(v) == 8;
}
bool Archive::SerializeBool(bool& v) {
    return reading ? file.ReadBool(&v) == 1 : file.WriteBool(v) == 1;
}

bool Archive::SerializeBuffer(void* data, int len) {
    // An empty block counts as a failure, so callers must skip the call when there is nothing to
    // move.
    if (len <= 0) return false;
    return reading ? file.ReadBuffer(data, len) == len : file.WriteBuffer(data, len) == len;
}

bool Archive::SerializeString(char* text, int len) {
    return reading ? file.ReadString(text, len) != -1 : file.WriteString(text, false) != -1;
}

bool Archive::SerializeString(MyString& text) {
    // A null text is written as an empty string, so the record still has its field.
    if (!reading) return file.WriteString(text.GetText() ? text.GetText() : "", false) != -1;
    std::vector<char> local(4096 + 1);
    if (file.ReadString(local.data(), 4096) == -1) return false;
    text.Set(local.data());
    return true;
}

bool Archive::SerializeStringLine(char* text, int len) {
    return reading ? file.ReadStringLine(text, len) != -1 : file.WriteStringLine(text) != -1;
}

bool Archive::SerializeStringLine(MyString& text) {
    if (!reading) return file.WriteStringLine(text.GetText() ? text.GetText() : "") != -1;
    std::vector<char> local(65536 + 1);
    if (file.ReadStringLine(local.data(), 65536) == -1) return false;
    text.Set(local.data());
    return true;
}

bool Archive::SerializeStoreBuffer(CStoreBuffer* buf) {
    if (!buf) return false;
    if (!reading) return buf->length > 0 && file.WriteBuffer(buf->data, buf->length) > 0;
    bool any = false;
    unsigned char c = 0;
    while (file.ReadByte(&c) == 1) {
        // Bytes appended before a failure stay in the buffer.
        if (!buf->StoreByte(c)) return false;
        any = true;
    }
    return any;
}

bool Archive::SerializeStoreBuffer(CStoreBuffer* buf, int len) {
    if (!buf || len <= 0) return false;
    if (!reading) return len <= buf->length && file.WriteBuffer(buf->data, len) == len;
    bool any = false;
    unsigned char c = 0;
    // A short file is accepted: with len 10 and 3 bytes left, 3 are appended and the result is
    // true. Writing demands the full len.
    for (int i = 0; i < len && file.ReadByte(&c) == 1; ++i) {
        if (!buf->StoreByte(c)) return false;
        any = true;
    }
    return any;
}

bool Archive::SerializeArg(CArg& arg) {
    switch (arg.kind) {
        case 0:
        case 5:
            return false;
        case CArg::kLong:
            return SerializeLong(arg.longValue);
        case CArg::kFloat:
            return SerializeFloat(arg.floatValue);
        case CArg::kBool:
            return SerializeBool(arg.boolValue);
        case CArg::kText: {
            std::vector<char> local(4096 + 1, '\0');
            // The buffer starts zeroed, so the copied text is terminated even when the field
            // itself is not.
            if (!reading)
                std::memcpy(local.data(), arg.text, strnlen(arg.text, sizeof(arg.text) - 1));
            if (!SerializeString(local.data(), 4096)) return false;
            if (reading) {
                // The field keeps 63 characters and its terminator.
                const size_t n = strnlen(local.data(), sizeof(arg.text) - 1);
                // A stored text of 100 characters is read whole, then cut to its first 63.
                std::memcpy(arg.text, local.data(), n);
                arg.text[n] = '\0';
            }
            return true;
        }
        default:
            return true;
    }
}
