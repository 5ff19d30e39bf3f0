/*
 * Tests how FileUtils finds, reads and writes files, using a temporary asset root with real
 * folders. SetUp fills the root, purges the shared instance and adds the search paths in the order
 * of kFolders, and the tests then look names up through them. Some tests replace the search paths
 * or the root to see which results move. TearDown purges the instance again while the folder still
 * exists, so no test sees another's paths.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/files/FileUtils.h"
#include "tests/support/TempDir.h"

using eng::FileUtils;
using testsupport::exists;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

const char* const kFolders[] = {"graphics", "particle systems", "psys", "fx", "fxtextures", "music",
                                "sounds"};

// An asset root with the game's seven search-path folders.
class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* folder : kFolders) root.mkdir(folder);
        // The length of 6 keeps the NUL and the bytes after it. The same name exists under music
        // with other content, so a lookup shows which folder won.
        root.write("graphics/ship.png", std::string("PNG\0\xff\x01", 6));
        root.write("music/ship.png", "the second one");
        root.write("particle systems/trail.plist", "<plist/>");
        root.write("sounds/laser.wav", "RIFF");
        root.write("readme.txt", "in the root");
        files = FileUtils::getInstance();
        files->purge();
        files->setDefaultResourceRootPath(root.path());
        for (const char* folder : kFolders) files->addSearchPath(folder);
    }
    void TearDown() override { files->purge(); }

    TempDir root;
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, SearchPathsAreKeptInOrderAndTheFirstMatchWins) {
    std::vector<std::string> expected(std::begin(kFolders), std::end(kFolders));
    EXPECT_EQ(files->getSearchPaths(), expected);
    // Graphics is first in kFolders and music sixth, so the copy under graphics is found.
    EXPECT_EQ(files->fullPathForFilename("ship.png"), root / "graphics/ship.png");

    // The same folders the other way round: music now comes before graphics.
    files->setSearchPaths({"music", "graphics"});
    EXPECT_EQ(files->fullPathForFilename("ship.png"), root / "music/ship.png");

    // A repeated path is kept once.
    files->addSearchPath("music");
    EXPECT_EQ(files->getSearchPaths().size(), 2u);
}

TEST_F(FileUtilsTest, LooksUpNamesThroughEveryFolder) {
    // An empty expected path means that the name must not be found, and the loop derives the
    // answer for isFileExist from it.
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"trail.plist", root / "particle systems/trail.plist"},  // a folder with a blank
        {"laser.wav", root / "sounds/laser.wav"},
        {"readme.txt", root / "readme.txt"},  // the root itself comes last
        {"sounds/laser.wav", root / "sounds/laser.wav"},
        {"missing.png", ""},
        {"music", ""},  // a folder is not a file
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected) << c.name;
        EXPECT_EQ(files->isFileExist(c.name), !c.expected.empty()) << c.name;
    }
    // Folders are found by a relative name or an absolute path, while the name of a file does not
    // count as a folder.
    EXPECT_TRUE(files->isDirectoryExist("particle systems"));
    EXPECT_TRUE(files->isDirectoryExist(root.path()));
    EXPECT_FALSE(files->isDirectoryExist("ship.png"));
}

TEST_F(FileUtilsTest, AbsoluteNamesAndPathsAreKept) {
    // An absolute name skips the search paths, which would find the copy under graphics first. If
    // no file is there the result is empty, with no search for the last part of the name.
    EXPECT_EQ(files->fullPathForFilename(root / "music/ship.png"), root / "music/ship.png");
    EXPECT_EQ(files->fullPathForFilename(root / "music/none.png"), "");

    files->setSearchPaths({root / "sounds"});
    EXPECT_EQ(files->fullPathForFilename("laser.wav"), root / "sounds/laser.wav");

    // Changing the root moves relative search paths with it, not absolute ones.
    TempDir other;
    other.write("graphics/ship.png", "other");
    files->setSearchPaths({"graphics", root / "sounds"});
    // Set after the search paths on purpose: "graphics" must now lead to the other root, although
    // it was added while the first one was in force.
    files->setDefaultResourceRootPath(other.path());
    EXPECT_EQ(files->fullPathForFilename("ship.png"), other / "graphics/ship.png");
    EXPECT_EQ(files->fullPathForFilename("laser.wav"), root / "sounds/laser.wav");
}

TEST_F(FileUtilsTest, ReadsWholeFilesExactly) {
    ssize_t size = -1;
    // The caller owns the returned array and must free it with delete[].
    unsigned char* bytes = files->getData("ship.png", "rb", &size);
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(size, 6);
    const unsigned char expected[] = {'P', 'N', 'G', 0, 0xff, 0x01};
    // Compares memory and not strings, because a string comparison would end at the NUL after
    // "PNG".
    EXPECT_EQ(std::memcmp(bytes, expected, 6), 0);
    EXPECT_EQ(bytes[6], 0);  // a terminator beyond the size
    delete[] bytes;

    bytes = files->getData("readme.txt", "r", &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 11);
    // Works as a C string because of the terminator that getData adds, which is not counted in the
    // size of 11.
    EXPECT_STREQ(reinterpret_cast<char*>(bytes), "in the root");
    delete[] bytes;

    // Starts at a value that cannot be the result, to show that a failed read sets the size to 0
    // and does not leave it alone.
    size = 99;
    EXPECT_EQ(files->getData("missing.png", "rb", &size), nullptr);
    EXPECT_EQ(size, 0);

    eng::Data data = files->getDataFromFile("ship.png");
    // Builds the string from pointer and size, so the NUL inside the data takes part in the
    // comparison.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getBytes()), data.getSize()),
              std::string("PNG\0\xff\x01", 6));
    EXPECT_TRUE(files->getDataFromFile("missing.png").isNull());
    EXPECT_EQ(files->getStringFromFile("trail.plist"), "<plist/>");
    EXPECT_EQ(files->getStringFromFile("missing.plist"), "");
}

TEST_F(FileUtilsTest, WritesCreatesAndRemoves) {
    std::string dir = root / "deep/er/folder";
    // None of the three levels exists yet, so the call has to create the parents as well.
    EXPECT_TRUE(files->createDirectory(dir));
    EXPECT_TRUE(files->isDirectoryExist(dir));
    EXPECT_TRUE(files->createDirectory(dir));  // already there

    std::string text = dir + "/t.txt";
    // The length of 3 carries the NUL in the middle through to the file.
    EXPECT_TRUE(files->writeStringToFile(std::string("a\0b", 3), text));
    EXPECT_EQ(readFile(text), std::string("a\0b", 3));
    eng::Data data(reinterpret_cast<const unsigned char*>("\x01\x02"), 2);
    EXPECT_TRUE(files->writeDataToFile(data, text));
    // Two bytes remain of the earlier three, so a write replaces the content and does not append.
    EXPECT_EQ(readFile(text), "\x01\x02");
    EXPECT_TRUE(files->removeFile(text));
    EXPECT_FALSE(files->isFileExist(text));
    // The file is already gone, so removing it again reports failure, unlike creating a folder
    // that exists.
    EXPECT_FALSE(files->removeFile(text));
    // Writing does not create missing parent folders; createDirectory has to come first.
    EXPECT_FALSE(files->writeStringToFile("x", root / "no/such/folder/t.txt"));
}

// The writable folder follows the XDG rules and is created on first use.
TEST_F(FileUtilsTest, WritablePathUnderTheUsersDataFolder) {
    // The environment belongs to the whole process, so both variables are saved here and put back
    // at the end.
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    files->setAppName("testgame");

    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    // The result ends in a slash, so a file name can be added directly. The path is worked out
    // again on each call, which is why the changes to the variables below show without a reset.
    EXPECT_EQ(files->getWritablePath(), root / "xdg/testgame/");
    EXPECT_TRUE(files->isDirectoryExist(root / "xdg/testgame"));

    // A relative XDG_DATA_HOME is not valid and is ignored.
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);
    ::setenv("HOME", (root / "home").c_str(), 1);
    EXPECT_EQ(files->getWritablePath(), root / "home/.local/share/testgame/");
    ::unsetenv("XDG_DATA_HOME");
    // With the variable unset the result is the same as with an invalid one: the default folder
    // under HOME.
    EXPECT_EQ(files->getWritablePath(), root / "home/.local/share/testgame/");

    files->setWritablePath(root / "override");
    // A path set by hand replaces the XDG lookup; it too gets the closing slash and is created.
    EXPECT_EQ(files->getWritablePath(), root / "override/");
    EXPECT_TRUE(files->isDirectoryExist(root / "override"));

    if (savedXdg.empty())
        ::unsetenv("XDG_DATA_HOME");
    else
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    ::setenv("HOME", savedHome.c_str(), 1);
    // The name is kept in the shared instance, so later tests would otherwise go on with
    // "testgame".
    files->setAppName("nebula-lynx-unbound");
}

}  // namespace
