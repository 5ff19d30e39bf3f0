/*
 * Runs the store against real files: values are set, flushed and read back through reload(), which
 * stands in for a restart of the game. Some tests work on the bytes directly, through encode() and
 * decode() or by damaging the file, and expect a result that is either whole or empty. The last
 * test forks children that are killed in the middle of a flush, to show that the file at the
 * store's path goes from one complete state to the next.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/storage/UserDefault.h"
#include "tests/support/TempDir.h"

using eng::UserDefault;
using testsupport::exists;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

class UserDefaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = UserDefault::getInstance();
        // Nothing exists at this path yet, so loading from it gives an empty store whatever the
        // previous test left in memory.
        path = dir / "store.kvs";
        store->setStorePath(path);
    }
    // As dir is destroyed after TearDown(), the store is moved off the test's file first.
    void TearDown() override { store->setStorePath(dir / "unused.kvs"); }

    // A restart: what is in memory goes, the file comes back.
    void restart() { ASSERT_TRUE(store->reload()); }

    TempDir dir;
    std::string path;
    UserDefault* store = nullptr;
};

template <typename T>
std::uint64_t bits(T v) {
    // b starts at zero because a float fills only four of its eight bytes; T may be no larger than
    // eight bytes.
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof v);
    return b;
}

TEST_F(UserDefaultTest, TypedEntriesWithDefaults) {
    EXPECT_FALSE(store->getBoolForKey("b"));
    EXPECT_TRUE(store->getBoolForKey("b", true));
    EXPECT_EQ(store->getIntegerForKey("i", 7), 7);
    EXPECT_EQ(store->getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_EQ(store->getDoubleForKey("d", 2.5), 2.5);
    EXPECT_EQ(store->getStringForKey("s", "none"), "none");

    store->setBoolForKey("b", true);
    store->setIntegerForKey("i", -3);
    store->setFloatForKey("f", 0.25f);
    store->setDoubleForKey("d", 1e300);
    store->setStringForKey("s", "text");
    EXPECT_TRUE(store->getBoolForKey("b"));
    EXPECT_EQ(store->getIntegerForKey("i"), -3);
    EXPECT_EQ(store->getFloatForKey("f"), 0.25f);
    EXPECT_EQ(store->getDoubleForKey("d"), 1e300);
    EXPECT_EQ(store->getStringForKey("s"), "text");

    // A key read as another type gives that type's default.
    EXPECT_EQ(store->getIntegerForKey("b", 42), 42);
    EXPECT_EQ(store->getStringForKey("i", "x"), "x");
    // Writing another type replaces the entry.
    store->setStringForKey("i", "now a string");
    EXPECT_EQ(store->getIntegerForKey("i", 5), 5);
    EXPECT_EQ(store->getStringForKey("i"), "now a string");

    store->deleteValueForKey("b");
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_TRUE(store->getBoolForKey("b", true));
}

TEST_F(UserDefaultTest, ValuesSurviveARestartBitForBit) {
    // The list holds values that decimal text or an ordinary comparison could lose: negative zero,
    // the smallest subnormal, infinities and a NaN with a payload.
    const double doubles[] = {0.1,     1.0 / 3.0, -0.0,     4.9e-324,          DBL_MIN,
                              DBL_MAX, -INFINITY, INFINITY, std::nan("0x5ab"), 1722885297.123456};
    const float floats[] = {0.1f, -0.0f, 1e-45f, FLT_MAX, -INFINITY, std::nanf("0x3ad"), 3.14159f};
    const int ints[] = {0, 1, -1, INT_MIN, INT_MAX, 9999999};
    const std::string strings[] = {
        "",           std::string("a\0b", 3),         "\xff\xfe\x80",
        "line\nfeed", "caf\xc3\xa9 \xf0\x9f\x9a\x80", std::string(1 << 20, 'z')};
    for (std::size_t i = 0; i < std::size(doubles); ++i) {
        store->setDoubleForKey("d" + std::to_string(i), doubles[i]);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        store->setFloatForKey("f" + std::to_string(i), floats[i]);
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        store->setIntegerForKey("i" + std::to_string(i), ints[i]);
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        store->setStringForKey("s" + std::to_string(i), strings[i]);
    }
    // Five bytes with a zero, an equals sign and a line feed among them: a key has to be kept by
    // its length, not by a terminator or separator.
    std::string oddKey("k\0\xff=\n", 5);
    store->setBoolForKey(oddKey, true);
    ASSERT_TRUE(store->flush());
    restart();

    for (std::size_t i = 0; i < std::size(doubles); ++i) {
        // Bits are compared because NaN is not equal to itself and -0.0 equals 0.0, so EXPECT_EQ
        // on the values would reject a right NaN and accept a wrong sign.
        EXPECT_EQ(bits(store->getDoubleForKey("d" + std::to_string(i))), bits(doubles[i])) << i;
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(bits(store->getFloatForKey("f" + std::to_string(i))), bits(floats[i])) << i;
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(store->getIntegerForKey("i" + std::to_string(i)), ints[i]) << i;
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(store->getStringForKey("s" + std::to_string(i)), strings[i]) << i;
    }
    EXPECT_TRUE(store->getBoolForKey(oddKey));
}

TEST_F(UserDefaultTest, OnlyFlushedChangesSurvive) {
    store->setIntegerForKey("kept", 1);
    store->setIntegerForKey("gone", 2);
    ASSERT_TRUE(store->flush());
    store->deleteValueForKey("gone");
    store->setIntegerForKey("kept", 3);
    store->setIntegerForKey("new", 4);
    // The reload goes back to the flush: "kept" is 1 and not 3, the deletion of "gone" is undone,
    // and "new" was never written.
    restart();
    EXPECT_EQ(store->getIntegerForKey("kept"), 1);
    EXPECT_EQ(store->getIntegerForKey("gone"), 2);
    EXPECT_FALSE(store->hasKey("new"));

    store->deleteValueForKey("gone");
    ASSERT_TRUE(store->flush());
    restart();
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_EQ(store->size(), 1u);
    EXPECT_FALSE(exists(path + ".tmp"));
}

// The file's bytes for three entries, worked out by hand: header, entries in key order,
// FNV-1a 64 of everything before the trailer.
TEST_F(UserDefaultTest, FileLayoutIsFixed) {
    const unsigned char expected[] = {
        0x4b, 0x56, 0x53, 0x01, 0x03, 0x00, 0x00, 0x00, 0x25, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x6b, 0xfe, 0xff, 0xff, 0xff,
        0x04, 0x01, 0x00, 0x00, 0x00, 0x70, 0x9a, 0x99, 0x99, 0x99, 0x99, 0x99, 0xb9,
        0x3f, 0x05, 0x01, 0x00, 0x00, 0x00, 0x73, 0x03, 0x00, 0x00, 0x00, 0x61, 0x00,
        0xff, 0x55, 0x4f, 0x37, 0x92, 0xc2, 0x43, 0x00, 0x92};
    // The keys are set in the order s, p, k, so the file can match only if entries are sorted by
    // key and not kept in order of arrival.
    store->setStringForKey("s", std::string("a\0\xff", 3));
    store->setDoubleForKey("p", 0.1);
    store->setIntegerForKey("k", -2);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(readFile(path),
              std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST_F(UserDefaultTest, AnyTornOrFlippedFileIsRejected) {
    UserDefault::Entries entries;
    entries["a"] = {UserDefault::Type::Integer, 5, {}};
    entries["b"] = {UserDefault::Type::String, 0, "hello"};
    entries["c"] = {UserDefault::Type::Double, bits(2.5), {}};
    std::vector<unsigned char> good = UserDefault::encode(entries);
    UserDefault::Entries out;
    ASSERT_TRUE(UserDefault::decode(good.data(), good.size(), out));
    EXPECT_EQ(out, entries);

    // Each cut, from no bytes up to one short of the whole, must fail, and out, filled by the
    // decode above, must be emptied and not left with old or partial entries.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        EXPECT_FALSE(UserDefault::decode(good.data(), cut, out)) << "cut at " << cut;
        EXPECT_TRUE(out.empty());
    }
    for (std::size_t at = 0; at < good.size(); ++at) {
        // Flipping the lowest and then the highest bit of each byte reaches the header, the
        // entries and the trailer alike.
        for (unsigned char flip : {0x01, 0x80}) {
            std::vector<unsigned char> bad = good;
            bad[at] ^= flip;
            EXPECT_FALSE(UserDefault::decode(bad.data(), bad.size(), out)) << "byte " << at;
        }
    }
}

TEST_F(UserDefaultTest, ACorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    store->setIntegerForKey("score", 10);
    ASSERT_TRUE(store->flush());
    std::string good = readFile(path);
    std::string damaged = good.substr(0, good.size() - 3);  // a torn write
    dir.write("store.kvs", damaged);

    ::testing::internal::CaptureStderr();
    // The store still holds 10 in memory here; a failed reload must drop it, which is why the
    // default -1 is expected below.
    EXPECT_FALSE(store->reload());
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("store.kvs"), std::string::npos) << err;

    EXPECT_EQ(store->size(), 0u);
    EXPECT_EQ(store->getIntegerForKey("score", -1), -1);
    EXPECT_EQ(readFile(path + ".corrupt"), damaged);
    EXPECT_FALSE(exists(path));

    // The store goes on working and the next flush writes a sound file.
    store->setIntegerForKey("score", 11);
    ASSERT_TRUE(store->flush());
    restart();
    EXPECT_EQ(store->getIntegerForKey("score"), 11);
}

TEST_F(UserDefaultTest, AnUnreadableStoreIsSetAsideToo) {
    dir.mkdir("folder.kvs");  // a folder where the file should be
    ::testing::internal::CaptureStderr();
    // A folder can be renamed like a file, so it ends up at ".corrupt" and leaves the path free
    // for the flush below.
    store->setStorePath(dir / "folder.kvs");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(store->size(), 0u);
    EXPECT_TRUE(exists(dir / "folder.kvs.corrupt"));
    store->setBoolForKey("ok", true);
    EXPECT_TRUE(store->flush());
}

TEST_F(UserDefaultTest, AMissingFileIsAnEmptyStoreWithoutComplaint) {
    ::testing::internal::CaptureStderr();
    store->setStorePath(dir / "never-written.kvs");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store->size(), 0u);
    // A leftover temporary file of an interrupted flush is not read.
    dir.write("never-written.kvs.tmp", "garbage");
    // reload() gives true for a missing file; false is for one that is there but cannot be used.
    EXPECT_TRUE(store->reload());
    EXPECT_EQ(store->size(), 0u);
}

// A child process flushes a new generation of the store and is killed from outside at a
// chosen step of the flush: the flush hook tells the parent through a pipe where the child
// is, and the child waits there for the kill. After every kill the file holds one
// complete generation: the old one until the rename, the new one after it.
TEST_F(UserDefaultTest, SurvivesAProcessKilledDuringFlush) {
    const int kKeys = 3000;
    // Values depend on generation and key, so a mix of two generations would show: d97 is 97.5 in
    // generation 0 and 1097.5 in generation 1, and the blob changes from 'a' to 'b'.
    auto fill = [this](int generation) {
        store->setIntegerForKey("generation", generation);
        for (int k = 0; k < kKeys; ++k)
            store->setDoubleForKey("d" + std::to_string(k), generation * 1000.0 + k + 0.5);
        // About 300 KB in all, so that the bytes go out in several blocks.
        store->setStringForKey("blob",
                               std::string(256 * 1024, static_cast<char>('a' + generation % 26)));
    };
    using Step = UserDefault::FlushStep;
    struct KillPoint {
        Step step;
        int eighths;    // for Written: the part of the bytes written first, in eighths
        bool renamed;   // the new generation is in place
        bool tempLeft;  // the temporary file stays behind
        bool torn;      // it holds only part of the bytes
    } points[] = {
        {Step::TemporaryOpened, 0, false, true, true}, {Step::Written, 1, false, true, true},
        {Step::Written, 4, false, true, true},         {Step::Written, 8, false, true, false},
        {Step::Synced, 0, false, true, false},         {Step::Renamed, 0, true, false, false},
    };
    fill(0);
    ASSERT_TRUE(store->flush());
    int generation = 0;
    for (const KillPoint& point : points) {
        // The first five kills come before the rename, so each child tries generation 1 again; the
        // sixth leaves it in place, and generation moves from 0 to 1.
        const int next = generation + 1;
        SCOPED_TRACE("killed at step " + std::to_string(static_cast<int>(point.step)) + ", " +
                     std::to_string(point.eighths) + "/8 written");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // The child gets its own copy of the store's memory, so its fill() and its hook do not
        // reach the parent, which later reads only what the child left on disk.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            const int signal = ready[1];
            store->setFlushHook([point, signal](Step step, std::size_t written, std::size_t total) {
                if (step != point.step) return;
                // With 800 bytes in all and eighths at 4, calls are passed over until written is
                // at least 400; with 8, all 800 have to be written.
                if (step == Step::Written && written * 8 < total * point.eighths) return;
                const char here = 1;
                if (::write(signal, &here, 1) != 1) ::_exit(3);
                for (;;) ::pause();  // the kill comes here
            });
            fill(next);
            // Should the flush return, _exit() leaves at once, so the child does not run the rest
            // of the test or the fixture's destructors, which would remove the folder the parent
            // is still using.
            store->flush();
            ::_exit(2);  // the hook was never reached
        }
        ::close(ready[1]);
        // The parent's copy of the write end is closed above; otherwise read() would wait forever
        // for a child that ended without writing, as the pipe would never report its end.
        char here = 0;
        const ssize_t got = ::read(ready[0], &here, 1);
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting before the checks means the child is gone before its files are examined, and a
        // later failed check leaves no process behind.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the child ended without reaching the step";
        ASSERT_TRUE(WIFSIGNALED(status));

        // Every generation encodes to the same number of bytes.
        const std::size_t complete = readFile(path).size();
        EXPECT_EQ(exists(path + ".tmp"), point.tempLeft);
        if (point.tempLeft) {
            const std::size_t left = readFile(path + ".tmp").size();
            if (point.torn)
                EXPECT_LT(left, complete) << "the kill was not inside the write";
            else
                EXPECT_EQ(left, complete);
        }

        ASSERT_TRUE(store->reload());
        if (point.renamed) generation = next;
        ASSERT_EQ(store->getIntegerForKey("generation", -1), generation);
        ASSERT_EQ(store->size(), static_cast<std::size_t>(kKeys + 2));
        for (int k = 0; k < kKeys; k += 97)
            ASSERT_EQ(store->getDoubleForKey("d" + std::to_string(k)),
                      generation * 1000.0 + k + 0.5);
        ASSERT_EQ(store->getStringForKey("blob"),
                  std::string(256 * 1024, static_cast<char>('a' + generation % 26)));
    }
    // The store goes on: a flush after the kills replaces the file and its leftovers.
    fill(generation + 1);
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(exists(path + ".tmp"));
    restart();
    EXPECT_EQ(store->getIntegerForKey("generation", -1), generation + 1);
}

}  // namespace
