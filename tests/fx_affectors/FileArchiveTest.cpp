// The stdio file wrapper and the two-way archive, on real files in a temporary folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fx/core/Archive.h"
#include "fx/core/File.h"
#include "fx/core/MyString.h"
#include "fx/core/StoreBuffer.h"
#include "tests/support/TempDir.h"

namespace {

// Each test runs on a new fixture object, so it gets its own folder, and path_ names the one file
// in it that the test rewrites and reopens. The raw helpers go straight to stdio, which keeps the
// expected bytes independent of the wrapper being tested.
class FileArchive : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an empty
        // folder path.
        ASSERT_FALSE(dir_.path().empty());
        path_ = dir_ / "file";
    }
    // The length is explicit because the test data holds zero bytes. Mode "wb" drops whatever an
    // earlier step left in the file. The return type must stay void for ASSERT_NE to compile.
    void WriteRaw(const void* data, size_t n) {
        FILE* f = std::fopen(path_.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(data, 1, n, f);
        std::fclose(f);
    }
    std::string ReadRaw() {
        std::string s;
        FILE* f = std::fopen(path_.c_str(), "rb");
        if (!f) return s;
        // The character is kept as an int so that byte 0xFF stays distinct from EOF; a char could
        // end the loop early.
        for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
        std::fclose(f);
        return s;
    }
    testsupport::TempDir dir_{"fx_affectors_file"};
    std::string path_;
};

TEST_F(FileArchive, RawValuesAreNativeLittleEndian) {
    File f;
    ASSERT_NE(f.Open(path_.c_str(), "wb"), nullptr);
    EXPECT_EQ(f.WriteByte(0xAB), 1);
    EXPECT_EQ(f.WriteShort(-2), 2);
    EXPECT_EQ(f.WriteULong(0x01020304u), 4);
    EXPECT_EQ(f.WriteBool(true), 1);
    EXPECT_EQ(f.WriteFloat(1.0f), 4);
    EXPECT_EQ(f.WriteLong64(-1), 8);
    EXPECT_EQ(f.WriteDouble(2.0), 8);
    // The sizes add up: 1 + 2 + 4 + 1 + 4 + 8 + 8 = 28.
    EXPECT_EQ(f.GetPosition(), 28);
    f.Close();
    // Closing first matters: stdio may still hold the written bytes in its buffer, and ReadRaw
    // opens the file separately.
    const std::string raw = ReadRaw();
    // In order: the byte, -2 as FE FF, the unsigned value with its low byte first, the bool as one
    // byte, 1.0f as 00 00 80 3F, eight FF for -1, and 2.0 with 0x40 as its last byte.
    const unsigned char want[] = {0xAB, 0xFE, 0xFF, 4,    3,    2,    1,    1,    0,    0,
                                  0x80, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0,    0,    0,    0,    0,    0,    0,    0x40};
    ASSERT_EQ(raw.size(), sizeof want);
    EXPECT_EQ(std::memcmp(raw.data(), want, sizeof want), 0);

    ASSERT_NE(f.Open(path_.c_str(), "rb"), nullptr);
    EXPECT_EQ(f.GetSize(), 28);
    EXPECT_EQ(f.GetPosition(), 0);  // the size check keeps the position
    unsigned char b = 0;
    short s = 0;
    unsigned int u = 0;
    bool flag = false;
    float fl = 0;
    EXPECT_EQ(f.ReadByte(&b), 1);
    EXPECT_EQ(f.ReadShort(&s), 2);
    EXPECT_EQ(f.ReadULong(&u), 4);
    EXPECT_EQ(f.ReadBool(&flag), 1);
    EXPECT_EQ(f.ReadFloat(&fl), 4);
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_TRUE(flag);
    EXPECT_EQ(fl, 1.0f);
    double d = 0;
    // The five reads above used 1 + 2 + 4 + 1 + 4 = 12 bytes. Skipping the 8-byte integer leads to
    // offset 20, where the double starts.
    EXPECT_EQ(f.Seek(8, SEEK_CUR), 0);
    EXPECT_EQ(f.ReadDouble(&d), 8);
    EXPECT_EQ(d, 2.0);
    EXPECT_EQ(f.ReadByte(&b), 0);  // at the end
    EXPECT_TRUE(f.IsEOF());
}

TEST_F(FileArchive, StringsStopAtTheirTerminators) {
    // Length 5 leaves out the literal's own terminator, so "cd" is ended by the end of the file
    // alone. It still counts as a string; only the read after it, with nothing left, gives -1.
    WriteRaw("ab\0cd", 5);
    File f;
    ASSERT_NE(f.Open(path_.c_str(), "rb"), nullptr);
    char buf[16];
    // The limit does not count the terminator, so 15 is the most a 16-byte buffer can take. The
    // result leaves the terminator out as well.
    EXPECT_EQ(f.ReadString(buf, 15), 2);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(f.ReadString(buf, 15), 2);
    EXPECT_STREQ(buf, "cd");
    EXPECT_EQ(f.ReadString(buf, 15), -1);

    WriteRaw("x\r\ny", 4);
    ASSERT_NE(f.Open(path_.c_str(), "rb"), nullptr);
    EXPECT_EQ(f.ReadStringLine(buf, 15), 1);
    EXPECT_STREQ(buf, "x");
    // Carriage return and line feed each end a line, so "\r\n" yields an additional empty line.
    // Its length 0 differs from the -1 that ReadString gives at the end of the data.
    EXPECT_EQ(f.ReadStringLine(buf, 15), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(f.ReadStringLine(buf, 15), 1);
    EXPECT_STREQ(buf, "y");

    // A byte 255 is a character like any other.
    WriteRaw("\xff\x01\0", 3);
    ASSERT_NE(f.Open(path_.c_str(), "rb"), nullptr);
    EXPECT_EQ(f.ReadString(buf, 15), 2);
    // Plain char may be signed, in which case 0xFF would compare as -1 without the cast.
    EXPECT_EQ(static_cast<unsigned char>(buf[0]), 0xFF);
}

// A line longer than the buffer keeps its first characters; the rest, with the line's end,
// is skipped, so the next read starts on the next line (no character is lost between).
TEST_F(FileArchive, OverlongLineIsCutAndTheNextLineStaysWhole) {
    WriteRaw("abcdef\nxyz\n", 11);
    File f;
    ASSERT_NE(f.Open(path_.c_str(), "rb"), nullptr);
    char buf[4];
    EXPECT_EQ(f.ReadStringLine(buf, 3), 3);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(f.ReadStringLine(buf, 3), 3);
    EXPECT_STREQ(buf, "xyz");
}

TEST_F(FileArchive, WritingStringsAndLines) {
    File f;
    ASSERT_NE(f.Open(path_.c_str(), "wb"), nullptr);
    EXPECT_EQ(f.WriteString(nullptr, false), 0);
    EXPECT_EQ(f.WriteString("hi", true), 2);
    // Only the text before the first newline is written, and one newline is put after it, so "two"
    // never reaches the file.
    EXPECT_EQ(f.WriteStringLine("one\ntwo"), 3);
    f.Close();
    // The returned counts 0, 2 and 3 make 5, yet 8 bytes are expected: the two zeros and the
    // newline are not counted. The explicit length keeps std::string from stopping at the first
    // zero.
    EXPECT_EQ(ReadRaw(), std::string("\0hi\0one\n", 8));
}

TEST_F(FileArchive, PathsAndClosedFiles) {
    File f;
    // On a File that was never opened, queries report -1 or end of file, while Close still
    // succeeds with 0.
    EXPECT_EQ(f.GetSize(), -1);
    EXPECT_EQ(f.GetPosition(), -1);
    EXPECT_TRUE(f.IsEOF());
    EXPECT_EQ(f.Close(), 0);
    char buf[4];
    EXPECT_EQ(f.ReadString(buf, 3), -1);
    const std::string tooLong = dir_ / std::string(600, 'p');
    EXPECT_EQ(f.Open(tooLong.c_str(), "wb"), nullptr);  // refused, nothing overflows
    EXPECT_EQ(f.Open("/nonexistent-dir/x", "rb"), nullptr);
    // The same object must still open normally after two refused attempts.
    ASSERT_NE(f.Open(path_.c_str(), "wb"), nullptr);
    EXPECT_STREQ(f.GetPath(), path_.c_str());
}

TEST_F(FileArchive, ArchiveModesAndDirections) {
    Archive a;
    EXPECT_EQ(a.GetSize(), -1);
    EXPECT_EQ(a.GetFilePath(), nullptr);
    EXPECT_FALSE(a.Open("/nonexistent-dir/x", true, true, false));
    // A failed Open leaves the archive with no direction at all.
    EXPECT_FALSE(a.IsReading() || a.IsWriting());

    // The flags after the path select reading, binary and append, in that order.
    ASSERT_TRUE(a.Open(path_.c_str(), false, true, false));  // "wb"
    EXPECT_TRUE(a.IsWriting());
    // Rewinding to read is refused while the archive is writing.
    EXPECT_FALSE(a.BeginReading());
    int n = 7;
    float x = 2.5f;
    bool on = true;
    MyString s("text");
    char line[] = "line";
    // The same calls serve both directions: here they take the values from the variables, and
    // below, on a reading archive, they fill them.
    EXPECT_TRUE(a.SerializeLong(n) && a.SerializeFloat(x) && a.SerializeBool(on));
    EXPECT_TRUE(a.SerializeString(s));
    EXPECT_TRUE(a.SerializeStringLine(line, 10));
    a.Close();

    // Appending ("a+b") adds at the end.
    ASSERT_TRUE(a.Open(path_.c_str(), false, true, true));
    unsigned char tail = 9;
    EXPECT_TRUE(a.SerializeByte(tail));
    a.Close();

    ASSERT_TRUE(a.Open(path_.c_str(), true, true, true));  // "rb": append ignored
    EXPECT_TRUE(a.IsReading());
    // "text" takes 5 bytes with its zero, "line" takes 5 with its newline, and the last 1 is the
    // appended byte, so the total is 20.
    EXPECT_EQ(a.GetSize(), 4 + 4 + 1 + 5 + 5 + 1);
    int n2 = 0;
    float x2 = 0;
    bool on2 = false;
    MyString s2;
    // Ten characters plus the terminator.
    char line2[11] = {};
    unsigned char tail2 = 0;
    EXPECT_TRUE(a.SerializeLong(n2) && a.SerializeFloat(x2) && a.SerializeBool(on2));
    EXPECT_TRUE(a.SerializeString(s2));
    EXPECT_TRUE(a.SerializeStringLine(line2, 10));
    EXPECT_TRUE(a.SerializeByte(tail2));
    EXPECT_EQ(n2, 7);
    EXPECT_EQ(x2, 2.5f);
    EXPECT_TRUE(on2);
    EXPECT_STREQ(s2.GetText(), "text");
    EXPECT_STREQ(line2, "line");
    EXPECT_EQ(tail2, 9);
    EXPECT_FALSE(a.SerializeByte(tail2));  // past the end
    EXPECT_TRUE(a.BeginReading());
    // From the start, 4 bytes skip the integer and land on the float, which shows that
    // BeginReading went back to offset 0.
    EXPECT_TRUE(a.SeekBytes(4));
    EXPECT_TRUE(a.SerializeFloat(x2));
    EXPECT_EQ(x2, 2.5f);
}

TEST_F(FileArchive, StoreBuffersAndArgs) {
    Archive a;
    ASSERT_TRUE(a.Open(path_.c_str(), false, true, false));
    CStoreBuffer out;
    out.StoreLong(5);
    out.StoreString("abc");
    // The buffer goes out as bare bytes with no length in front: 4 for the integer and 4 for "abc"
    // with its zero. The reader therefore has to ask for 8 itself.
    EXPECT_TRUE(a.SerializeStoreBuffer(&out));
    EXPECT_FALSE(a.SerializeStoreBuffer(nullptr));
    CArg text;
    text.kind = CArg::kText;
    std::strcpy(text.text, "kept");
    EXPECT_TRUE(a.SerializeArg(text));
    CArg none;
    EXPECT_FALSE(a.SerializeArg(none));  // kind 0
    none.kind = 9;
    EXPECT_TRUE(a.SerializeArg(none));  // unknown kinds move nothing
    // A 100-character text for the reader below.
    const std::string hundred(100, 'q');
    MyString longText(hundred.c_str());
    EXPECT_TRUE(a.SerializeString(longText));
    a.Close();

    ASSERT_TRUE(a.Open(path_.c_str(), true, true, false));
    CStoreBuffer in;
    EXPECT_TRUE(a.SerializeStoreBuffer(&in, 8));
    EXPECT_EQ(in.length, 8);
    int five = 0;
    EXPECT_TRUE(in.GetLong(five));
    EXPECT_EQ(five, 5);
    CArg back;
    // The kind is not stored in the file, so the reader must set it before the call to choose how
    // the bytes are taken.
    back.kind = CArg::kText;
    EXPECT_TRUE(a.SerializeArg(back));
    EXPECT_STREQ(back.text, "kept");
    CArg big;
    big.kind = CArg::kText;
    // This reads what SerializeString wrote, so a text argument and a string share one format.
    EXPECT_TRUE(a.SerializeArg(big));
    EXPECT_EQ(std::strlen(big.text), 63u);      // the field's room, still terminated
    // The 37 characters that did not fit were consumed too; otherwise this read would still find
    // data.
    EXPECT_FALSE(a.SerializeStoreBuffer(&in));  // nothing left
}

}  // namespace
