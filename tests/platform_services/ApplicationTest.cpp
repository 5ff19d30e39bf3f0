/*
 * Tests the static services of Application: the single instance, the target platform, the language
 * taken from the locale and the opening of URLs. These settings belong to the process and not to
 * an object, so the tests put them back afterwards, by a reset call, by LocaleEnv's destructor or
 * in TearDown. The URL tests replace the opener with a small script that writes its arguments to a
 * file, which the test reads once the opener has ended.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/app/Application.h"
#include "tests/support/TempDir.h"

using eng::Application;
using eng::LanguageType;
using testsupport::exists;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

// Supplies the launch callback and nothing more, enough for a test to construct an Application.
class TestApp : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
};

// Restores the locale variables the tests change.
class LocaleEnv {
  public:
    LocaleEnv() {
        // The mark "\x01" stands for a variable that was not set, so the destructor can tell it
        // from one that was set but empty.
        for (const char* n : kNames) saved_.push_back(std::getenv(n) ? std::getenv(n) : "\x01");
    }
    ~LocaleEnv() {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i] == "\x01")
                ::unsetenv(kNames[i]);
            else
                ::setenv(kNames[i], saved_[i].c_str(), 1);
        }
        // Comes after the variables are restored and also ends the effect of setCurrentLanguage,
        // which would otherwise reach later tests.
        Application::resetCurrentLanguage();
    }
    // A null pointer unsets the variable and an empty string sets it to nothing; the table of
    // cases uses both. The values must stand in the same order as kNames.
    void set(const char* all, const char* messages, const char* lang) {
        const char* values[] = {all, messages, lang};
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (values[i])
                ::setenv(kNames[i], values[i], 1);
            else
                ::unsetenv(kNames[i]);
        }
    }

  private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::string> saved_;
};

TEST(ApplicationTest, OneInstanceIsReachable) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The inner block ends the life of app before the last check, which expects the instance
        // pointer to be null again.
        TestApp app;
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_TRUE(app.applicationDidFinishLaunching());
        app.initGLContextAttrs();
        eng::GLContextAttrs attrs = eng::GLContextAttrs::get();
        EXPECT_EQ(attrs.redBits, 8);
        EXPECT_EQ(attrs.alphaBits, 8);
        EXPECT_EQ(attrs.depthBits, 24);
        EXPECT_EQ(attrs.stencilBits, 8);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(ApplicationTest, TargetPlatformIsLinuxUnlessSet) {
    // Compares plain numbers, so reordering the enumerators makes the test fail.
    EXPECT_EQ(static_cast<int>(Application::getTargetPlatform()), 1);
    Application::setTargetPlatform(Application::Platform::OS_ANDROID);
    EXPECT_EQ(static_cast<int>(Application::getTargetPlatform()), 3);
    Application::setTargetPlatform(Application::Platform::OS_IPAD);
    EXPECT_EQ(static_cast<int>(Application::getTargetPlatform()), 5);
    Application::resetTargetPlatform();
    EXPECT_EQ(Application::getTargetPlatform(), Application::Platform::OS_LINUX);
}

TEST(ApplicationTest, LanguageComesFromTheLocale) {
    LocaleEnv env;
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        int code;
        const char* iso;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", 4, "de"},
        {nullptr, nullptr, "hu_HU", 10, "hu"},
        {nullptr, nullptr, "zh_CN.GB18030", 1, "zh"},
        {nullptr, nullptr, "ja", 9, "ja"},
        {nullptr, nullptr, "ko_KR.UTF-8", 8, "ko"},
        {nullptr, nullptr, "nl_BE@euro", 6, "nl"},
        {nullptr, nullptr, "pt_BR.UTF-8", 0, "en"},  // not one of the game's
        {nullptr, nullptr, "C", 0, "en"},
        {nullptr, nullptr, nullptr, 0, "en"},
        {"fr_FR.UTF-8", "ru_RU", "it_IT", 2, "fr"},  // LC_ALL first
        {"", "ru_RU.UTF-8", "it_IT", 7, "ru"},       // an empty one does not count
        {nullptr, nullptr, "ES_es", 5, "es"},
    };
    // The region, character set and modifier play no part: "nl_BE@euro" gives "nl". Letter case is
    // ignored too, as "ES_es" gives "es". With "", "ru_RU.UTF-8" and "it_IT" the empty LC_ALL is
    // passed over and LC_MESSAGES decides before LANG.
    for (const Case& c : cases) {
        env.set(c.all, c.messages, c.lang);
        EXPECT_EQ(static_cast<int>(Application::getCurrentLanguage()), c.code)
            << (c.lang ? c.lang : "(none)");
        EXPECT_EQ(Application::getCurrentLanguageCode(), c.iso);
    }
    Application::setCurrentLanguage(LanguageType::KOREAN);
    EXPECT_EQ(static_cast<int>(Application::getCurrentLanguage()), 8);
}

// The URL must reach the opener as one argument, untouched by any shell.
class OpenUrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        opener = dir / "fake-opener";
        out = dir / "args";
        // The script writes the argument count and then the arguments, each followed by a NUL. A
        // URL split at its blank would show up as a count above 1.
        dir.write("fake-opener",
                  "#!/bin/sh\n"
                  "printf '%s\\0' \"$#\" \"$@\" > \"" +
                      out + "\"\n");
        ::chmod(opener.c_str(), 0755);
        Application::setUrlOpener(opener);
    }
    void TearDown() override {
        // Waits first, so no opener is still writing when the temporary folder goes away.
        Application::waitForUrlOpeners();
        Application::setUrlOpener("");
    }

    TempDir dir;
    std::string opener, out;
};

TEST_F(OpenUrlTest, TheUrlIsOneArgument) {
    std::string marker = dir / "marker";
    // Holds quotes, a blank, a semicolon, both forms of command substitution, a pipe and a
    // redirection. If a shell parsed any of the touch commands, the marker file would appear.
    std::string url = "https://example.com/a b?q='x'&y=\"z\";touch " + marker + " $(touch " +
                      marker + ") `touch " + marker + "` | > *";
    ASSERT_TRUE(Application::openURL(url));
    // One opener was started and it ended with status 0. Waiting also makes sure that the output
    // file is complete before it is read.
    EXPECT_EQ(Application::waitForUrlOpeners(), std::vector<int>{0});
    // The length 2 keeps the NUL after the count, which a plain literal would lose.
    EXPECT_EQ(readFile(out), std::string("1\0", 2) + url + std::string("\0", 1));
    EXPECT_FALSE(exists(marker));

    ASSERT_TRUE(Application::openURL("market://details?id=com.example.game"));
    Application::waitForUrlOpeners();
    // The script's redirection empties the file first, so just the second URL is in it.
    EXPECT_EQ(readFile(out), std::string("1\0", 2) + "market://details?id=com.example.game" +
                                 std::string(1, '\0'));
}

TEST_F(OpenUrlTest, RefusesWhatCannotBeOpened) {
    EXPECT_FALSE(Application::openURL(""));
    EXPECT_FALSE(Application::openURL("--help"));  // would read as an option
    Application::setUrlOpener(dir / "no-such-opener");
    EXPECT_FALSE(Application::openURL("https://example.com"));
    // An opener that could not be started leaves nothing to wait for.
    EXPECT_TRUE(Application::waitForUrlOpeners().empty());
    // The fake opener was in place for the first two calls, so a missing output file shows that it
    // did not run.
    EXPECT_FALSE(exists(out));
}

}  // namespace
