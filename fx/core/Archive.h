#pragma once

#include "fx/core/File.h"

class CStoreBuffer;
class MyString;
struct CArg;

// A File opened in one direction: every Serialize call reads its value when the archive is
// open for reading and writes it otherwise, so one routine both loads and saves a record.
// Results: true on success.
class Archive {
  public:
    Archive() = default;
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    virtual ~Archive();

    // Mode "r", "w" or "a+" (append applies to writing only), then "b" or "t".
    bool Open(const char* path, bool read, bool binary, bool append);
    void Close();
    void Flush();
    bool IsEOF() const;
    long GetSize() const;
    long GetPosition() const;
    bool BeginReading();
    bool SeekBytes(int offset);
    // The path of the open file, null when closed.
    const char* GetFilePath() const;
    bool IsReading() const { return reading; }
    bool IsWriting() const { return writing; }

    bool SerializeByte(unsigned char& v);
    bool SerializeShort(short& v);
    bool SerializeUShort(unsigned short& v);
    bool SerializeLong(int& v);
    bool SerializeULong(unsigned int& v);
    bool SerializeLong64(long long& v);
    bool SerializeFloat(float& v);
    bool SerializeDouble(double& v);
    bool SerializeBool(bool& v);
    bool SerializeBuffer(void* data, int len);
    // text holds len + 1 bytes when reading.
    bool SerializeString(char* text, int len);
    bool SerializeString(MyString& text);  // at most 4096 characters read
    bool SerializeStringLine(char* text, int len);
    bool SerializeStringLine(MyString& text);  // at most 65536 characters read
    // Reading appends every byte left in the file (true when at least one came); writing
    // writes the buffer's stored bytes.
    bool SerializeStoreBuffer(CStoreBuffer* buf);
    // The same for at most len bytes (reading) or the first len bytes (writing).
    bool SerializeStoreBuffer(CStoreBuffer* buf, int len);
    // By the argument's kind: 1 long, 2 float, 3 text (63 characters kept), 4 bool. Kinds 0
    // and 5 fail; other kinds move nothing and succeed.
    bool SerializeArg(CArg& arg);

    File file;

  private:
    bool reading = false;
    bool writing = false;
};
