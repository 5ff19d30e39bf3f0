// What the store does with obstacles at its paths: something that is not a regular file at
// the store's path, anything left at the temporary name, folders it may not write, files it
// may not read, and a taken ".corrupt" name. Nothing blocks, each problem is one line on
// stderr, and the game goes on with the values it has. The permission cases run as an
// unprivileged user (root passes every permission check).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/storage/UserDefault.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

using eng::UserDefault;
using testsupport::exists;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

bool isFifo(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Fails the test, instead of hanging it, when a store call blocks.
struct Deadline {
    // The default action of SIGALRM ends the whole process, so a store call that takes 20 seconds
    // stops the run; the destructor cancels the alarm when the scope ends in time. A process has
    // one such alarm, so deadlines must not be nested.
    Deadline() { ::alarm(20); }
    ~Deadline() { ::alarm(0); }
};

// Each test gets a fresh folder but works on the store that getInstance() hands out, so a test has
// to give it a path or a memory file before using its values.
class UserDefaultObstacles : public ::testing::Test {
  protected:
    void SetUp() override { store = UserDefault::getInstance(); }
    // Runs before dir is destroyed, so the store no longer points at a test's file when the folder
    // goes.
    void TearDown() override { store->setStorePath(dir / "unused.kvs"); }

    TempDir dir;
    UserDefault* store = nullptr;
};

// Opening a fifo for reading normally waits for a writer, and /dev/zero never comes to an end, so
// a store that simply opened and read its path would hang on either.
TEST_F(UserDefaultObstacles, WhatIsNotARegularFileAtTheStorePathIsSetAsideWithoutBlocking) {
    struct Case {
        const char* name;
        bool (*make)(const std::string& path);
    } cases[] = {
        {"fifo.kvs", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
        {"device.kvs", [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }},
    };
    for (const Case& c : cases) {
        const std::string path = dir / c.name;
        ASSERT_TRUE(c.make(path)) << c.name;
        std::string err;
        {
            Deadline deadline;
            ::testing::internal::CaptureStderr();
            store->setStorePath(path);
            err = ::testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(lines(err), 1) << err;
        EXPECT_NE(err.find(path + " is not a regular file"), std::string::npos) << err;
        EXPECT_EQ(store->size(), 0u);
        EXPECT_FALSE(exists(path)) << c.name;
        EXPECT_TRUE(exists(path + ".corrupt")) << c.name;

        // The game goes on: the next flush writes a store file there.
        store->setIntegerForKey("coins", 12);
        {
            Deadline deadline;
            ASSERT_TRUE(store->flush()) << c.name;
        }
        // The reload drops the value held in memory, so the 12 below can only come from the file
        // that the flush wrote.
        ASSERT_TRUE(store->reload());
        EXPECT_EQ(store->getIntegerForKey("coins"), 12) << c.name;
    }
    EXPECT_TRUE(isFifo(dir / "fifo.kvs.corrupt"));  // set aside as it was, not read
}

TEST_F(UserDefaultObstacles, WhateverIsLeftAtTheTemporaryNameIsReplaced) {
    const std::string outside = dir.write("outside.txt", "not the store's");
    struct Case {
        const char* name;
        bool (*make)(const std::string& tmp, const std::string& outside);
    } cases[] = {
        {"stale file",
         [](const std::string& t, const std::string&) {
             return std::system(("printf garbage > '" + t + "'").c_str()) == 0;
         }},
        {"folder with files",
         [](const std::string& t, const std::string&) {
             return ::mkdir(t.c_str(), 0755) == 0 &&
                    std::system(("mkdir -p '" + t + "/a/b' && touch '" + t + "/a/b/c'").c_str()) ==
                        0;
         }},
        {"fifo",
         [](const std::string& t, const std::string&) { return ::mkfifo(t.c_str(), 0644) == 0; }},
        {"link to another file",
         [](const std::string& t, const std::string& o) {
             return ::symlink(o.c_str(), t.c_str()) == 0;
         }},
        {"dangling link",
         [](const std::string& t, const std::string&) {
             return ::symlink("/nonexistent/store", t.c_str()) == 0;
         }},
    };
    const std::string path = dir / "store.kvs";
    store->setStorePath(path);
    int value = 0;
    for (const Case& c : cases) {
        // mkdir, mkfifo and symlink fail on a taken name, so each flush must have cleared its
        // leftover before the next case is made.
        ASSERT_TRUE(c.make(path + ".tmp", outside)) << c.name;
        // value goes from 1 to 5, one number for each case, so a flush that left the previous file
        // in place would show the number before it.
        store->setIntegerForKey("round", ++value);
        std::string err;
        {
            Deadline deadline;
            ::testing::internal::CaptureStderr();
            EXPECT_TRUE(store->flush()) << c.name;
            err = ::testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(err, "") << c.name;
        EXPECT_FALSE(exists(path + ".tmp")) << c.name;
        ASSERT_TRUE(store->reload()) << c.name;
        EXPECT_EQ(store->getIntegerForKey("round"), value) << c.name;
    }
    EXPECT_EQ(readFile(outside), "not the store's");  // a link is replaced, not written through
}

TEST_F(UserDefaultObstacles, ATakenCorruptNameGivesTheNextFreeOne) {
    const std::string path = dir / "store.kvs";
    dir.write("store.kvs.corrupt/older/file", "kept");  // a folder a rename cannot replace
    dir.write("store.kvs", "KVS\x01 torn");
    ::testing::internal::CaptureStderr();
    store->setStorePath(path);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("set aside as " + path + ".corrupt.1"), std::string::npos) << err;
    EXPECT_EQ(readFile(path + ".corrupt.1"), "KVS\x01 torn");
    EXPECT_EQ(readFile(dir / "store.kvs.corrupt/older/file"), "kept");
    store->setBoolForKey("ok", true);
    EXPECT_TRUE(store->flush());
}

// A memory file takes the place of the file on disk: flush() writes to it, reload() reads it, and
// memoryFile() hands out its bytes in the encoding that decode() reads.
TEST_F(UserDefaultObstacles, AMemoryFileLeavesNothingOnDisk) {
    UserDefault::Entries entries;
    // For an integer the number sits in bits and the text stays empty, which is why 901 is looked
    // for in bits below.
    entries["best"] = UserDefault::Value{UserDefault::Type::Integer, 900, {}};
    store->useMemoryFile(UserDefault::encode(entries));
    EXPECT_EQ(store->getIntegerForKey("best"), 900);
    store->setIntegerForKey("best", 901);
    EXPECT_TRUE(store->flush());
    UserDefault::Entries saved;
    const std::vector<unsigned char> bytes = store->memoryFile();
    ASSERT_TRUE(UserDefault::decode(bytes.data(), bytes.size(), saved));
    EXPECT_EQ(saved.at("best").bits, 901u);

    // Damaged bytes: an empty store, quietly (there is no file to name or set aside).
    ::testing::internal::CaptureStderr();
    store->useMemoryFile({'K', 'V', 'S'});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store->size(), 0u);
    // The three damaged bytes are still the memory file, so reloading fails again; the flush of
    // "best" replaces them and the next reload succeeds.
    EXPECT_FALSE(store->reload());
    store->setIntegerForKey("best", 5);
    EXPECT_TRUE(store->flush());
    ASSERT_TRUE(store->reload());
    EXPECT_EQ(store->getIntegerForKey("best"), 5);

    // Giving a path ends the use of the memory file; nothing exists at the new path, so the 5 held
    // until now is gone.
    store->setStorePath(dir / "back-to-files.kvs");
    EXPECT_EQ(store->size(), 0u);
    // Nothing was written anywhere but where the tests asked.
    EXPECT_FALSE(exists(dir / "UserDefault.kvs"));
}

// ---- As an unprivileged user

// The report of a child: "key=value" lines, values with their line feeds as "\n".
std::string field(const std::string& report, const std::string& key) {
    const std::string tag = key + "=";
    // The search takes in the line feed before the key as well, so a key matches only at the start
    // of a line.
    std::size_t at = report.rfind("\n" + tag);
    // The first line has no line feed before it and is tested apart. In a report of first=saved
    // and then level=2, the key "level" is found at 11 and moved on to 12, while "first" gives 0.
    at = report.compare(0, tag.size(), tag) == 0 ? 0 : (at == std::string::npos ? at : at + 1);
    if (at == std::string::npos) return "<missing " + key + ">";
    const std::size_t start = at + tag.size();
    std::string value = report.substr(start, report.find('\n', start) - start);
    // Undoes line(): each backslash followed by n becomes a line feed again, so a value cannot
    // carry that pair as text of its own.
    for (std::size_t p; (p = value.find("\\n")) != std::string::npos;) value.replace(p, 2, "\n");
    return value;
}

std::string line(const std::string& key, const std::string& value) {
    std::string v = value;
    // A line feed inside the value would end it early for field(), so each becomes a backslash and
    // an n.
    for (std::size_t p; (p = v.find('\n')) != std::string::npos;) v.replace(p, 1, "\\n");
    return key + "=" + v + "\n";
}

// Runs the body as an unprivileged user in a folder of its own under /tmp; gives its report.
std::string unprivileged(const std::function<std::string(const std::string& dir)>& body) {
    testsupport::UnprivilegedRun run = testsupport::RunUnprivileged([&] {
        // mkdtemp fills in the name in place, hence the array. Without a folder the report holds
        // just "nodir=1", and the caller's checks then fail on "<missing ...>" values.
        char pattern[] = "/tmp/store_obstacles_XXXXXX";
        if (!::mkdtemp(pattern)) return std::string("nodir=1\n");
        const std::string dir = pattern;
        std::string report = body(dir);
        ::chmod(dir.c_str(), 0755);
        // The body may have left the folder at mode 0555, and its entries cannot be deleted until
        // the owner may write to it again, so the mode is put back first.
        std::system(("rm -rf '" + dir + "'").c_str());
        return report;
    });
    if (run.skipped) return "skip=" + run.why + "\n";
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a string.
    EXPECT_TRUE(run.ran) << run.why;
    return run.report;
}

// This has to be a macro: GTEST_SKIP() returns from the function it stands in, which must be the
// test itself. field() answers "<missing skip>" when there is no such line, so any other text is
// the reason to skip.
#define SKIP_WHEN_NO_UNPRIVILEGED_USER(report) \
    if (field(report, "skip").rfind("<missing", 0) != 0) GTEST_SKIP() << field(report, "skip")

TEST(UserDefaultUnprivileged, AFlushIntoAFolderItMayNotWriteSaysSoOnceNamingTheStore) {
    const std::string report = unprivileged([](const std::string& dir) {
        UserDefault* store = UserDefault::getInstance();
        const std::string path = dir + "/store.kvs";
        store->setStorePath(path);
        store->setIntegerForKey("level", 1);
        std::string r = line("first", store->flush() ? "saved" : "failed");
        ::chmod(dir.c_str(), 0555);
        // With mode 0555 the folder takes no new files, so the flush cannot make its temporary
        // file; the change to 2 stays in memory.
        store->setIntegerForKey("level", 2);
        ::testing::internal::CaptureStderr();
        r += line("blocked", store->flush() ? "saved" : "failed");
        r += line("again", store->flush() ? "saved" : "failed");
        r += line("err", ::testing::internal::GetCapturedStderr());
        ::chmod(dir.c_str(), 0755);
        r += line("after", store->flush() ? "saved" : "failed");
        // Reading back from disk shows that the flush after the failed ones saved 2 and did not
        // leave the earlier 1.
        store->reload();
        r += line("level", std::to_string(store->getIntegerForKey("level")));
        r += line("path", path);
        return r;
    });
    SKIP_WHEN_NO_UNPRIVILEGED_USER(report);
    EXPECT_EQ(field(report, "first"), "saved");
    EXPECT_EQ(field(report, "blocked"), "failed");
    EXPECT_EQ(field(report, "again"), "failed");
    const std::string err = field(report, "err");
    EXPECT_EQ(lines(err), 1) << err;  // once, not at every flush
    EXPECT_EQ(err.rfind("UserDefault: cannot save " + field(report, "path") + ": ", 0), 0u) << err;
    EXPECT_NE(err.find("Permission denied"), std::string::npos) << err;
    EXPECT_EQ(field(report, "after"), "saved");
    EXPECT_EQ(field(report, "level"), "2");
}

TEST(UserDefaultUnprivileged, ADamagedStoreThatCannotBeMovedStaysAndTheGameGoesOn) {
    const std::string report = unprivileged([](const std::string& dir) {
        UserDefault* store = UserDefault::getInstance();
        const std::string path = dir + "/store.kvs";
        // The file can still be read, but renaming it needs write permission on the folder, which
        // the next call takes away.
        std::system(("printf 'KVS damaged' > '" + path + "'").c_str());
        ::chmod(dir.c_str(), 0555);
        ::testing::internal::CaptureStderr();
        store->setStorePath(path);
        std::string r = line("err", ::testing::internal::GetCapturedStderr());
        r += line("size", std::to_string(store->size()));
        store->setIntegerForKey("level", 3);
        r += line("level", std::to_string(store->getIntegerForKey("level")));
        r += line("file", readFile(path));
        r += line("path", path);
        return r;
    });
    SKIP_WHEN_NO_UNPRIVILEGED_USER(report);
    const std::string err = field(report, "err");
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find(field(report, "path") + " is damaged and could not be set aside"),
              std::string::npos)
        << err;
    EXPECT_EQ(field(report, "size"), "0");
    EXPECT_EQ(field(report, "level"), "3");
    EXPECT_EQ(field(report, "file"), "KVS damaged");  // untouched
}

// Mode 0 on the file stops reading, but moving a file depends on the folder's permissions, so the
// store can still be renamed.
TEST(UserDefaultUnprivileged, AStoreItMayNotReadIsSetAsideAndKept) {
    const std::string report = unprivileged([](const std::string& dir) {
        UserDefault* store = UserDefault::getInstance();
        const std::string path = dir + "/store.kvs";
        store->setStorePath(path);
        store->setIntegerForKey("level", 4);
        store->flush();
        ::chmod(path.c_str(), 0);
        ::testing::internal::CaptureStderr();
        std::string r = line("reload", store->reload() ? "ok" : "set aside");
        r += line("err", ::testing::internal::GetCapturedStderr());
        r += line("size", std::to_string(store->size()));
        ::chmod((path + ".corrupt").c_str(), 0644);
        UserDefault::Entries kept;
        // The mode moved along with the file, so it had to be opened up again above before these
        // bytes could be read.
        const std::string bytes = readFile(path + ".corrupt");
        r += line("kept", UserDefault::decode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              bytes.size(), kept) &&
                                  kept.count("level")
                              ? "yes"
                              : "no");
        return r;
    });
    SKIP_WHEN_NO_UNPRIVILEGED_USER(report);
    EXPECT_EQ(field(report, "reload"), "set aside");
    const std::string err = field(report, "err");
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("unreadable (Permission denied)"), std::string::npos) << err;
    EXPECT_EQ(field(report, "size"), "0");
    EXPECT_EQ(field(report, "kept"), "yes");  // the user's values are in the .corrupt file
}

}  // namespace
