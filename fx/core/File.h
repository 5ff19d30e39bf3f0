#pragma once

#include <cstdio>

// One stdio stream with raw typed reads and writes in the machine's own (little-endian)
// layout, and two string forms: NUL-terminated and line-terminated. Failures are results:
// 0 bytes, -1 or null.
class File {
  public:
    static constexpr int kMaxPath = 511;

    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    virtual ~File();

    // Closes an open stream first. A path longer than kMaxPath characters is refused.
    FILE* Open(const char* path, const char* mode);
    int Close();
    void Flush();
    int Seek(long offset, int whence);
    bool IsEOF() const;
    // Bytes from start to end, the position kept; -1 when closed or on failure.
    long GetSize() const;
    long GetPosition() const;
    bool IsOpen() const { return handle != nullptr; }
    const char* GetPath() const { return path; }

    int WriteByte(unsigned char v) { return WriteRaw(&v, sizeof v); }
    int WriteShort(short v) { return WriteRaw(&v, sizeof v); }
    int WriteUShort(unsigned short v) { return WriteRaw(&v, sizeof v); }
    int WriteLong(int v) { return WriteRaw(&v, sizeof v); }
    int WriteULong(unsigned int v) { return WriteRaw(&v, sizeof v); }
    int WriteLong64(long long v) { return WriteRaw(&v, sizeof v); }
    int WriteBool(bool v);
    int WriteFloat(float v) { return WriteRaw(&v, sizeof v); }
    int WriteDouble(double v) { return WriteRaw(&v, sizeof v); }

    int ReadByte(unsigned char* v) { return ReadRaw(v, sizeof *v); }
    int ReadShort(short* v) { return ReadRaw(v, sizeof *v); }
    int ReadUShort(unsigned short* v) { return ReadRaw(v, sizeof *v); }
    int ReadLong(int* v) { return ReadRaw(v, sizeof *v); }
    int ReadULong(unsigned int* v) { return ReadRaw(v, sizeof *v); }
    int ReadLong64(long long* v) { return ReadRaw(v, sizeof *v); }
    int ReadFloat(float* v) { return ReadRaw(v, sizeof *v); }
    int ReadDouble(double* v) { return ReadRaw(v, sizeof *v); }
    int ReadBool(bool* v);

    // len bytes as one block: len, or 0 when the block failed.
    int WriteBuffer(const void* data, int len);
    int ReadBuffer(void* data, int len);

    // The characters up to the NUL, then a NUL (null text: the NUL alone). Characters
    // written, or -1.
    int WriteString(const char* text, bool flush);
    // The characters up to the first NUL or LF, then LF. Characters written, or -1.
    int WriteStringLine(const char* text);
    // Reads up to a NUL or the end of the file; buf holds len + 1 bytes. At most len
    // characters are kept; the rest of a longer string is skipped up to and including its
    // NUL, so the next read starts on the next string. -1 when already at the end, else the
    // characters kept.
    int ReadString(char* buf, int len);
    // The same, ended also by LF or CR (a CR LF pair gives a line and then an empty one).
    int ReadStringLine(char* buf, int len);

  private:
    int WriteRaw(const void* v, int n);
    int ReadRaw(void* v, int n);
    int ReadUntil(char* buf, int len, bool lineEnds);

    char path[kMaxPath + 1] = {};
    FILE* handle = nullptr;
};
