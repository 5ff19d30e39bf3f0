/*
 * Checks the static text helpers of GameManagerBase against tables of inputs and exact expected
 * texts: grouped scores, durations, money, shortened numbers, indexed names and lines read from a
 * file. Most formatters write into a caller's buffer of a given length, so the tests hand them a
 * Buffer whose bytes beyond that length are marked and can be checked afterwards. The helpers are
 * called without any GameManagerBase object. The one piece of process state changed here is the
 * numeric locale, which its test puts back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/GameManagerBase.h"

namespace evtest {
namespace {

using GM = GameManagerBase;

// A 64-byte buffer preceded by `len` bytes of room and guard bytes after, so writes past
// `len` show.
class Buffer {
  public:
    // The whole array is filled, not just the first len_ bytes, so a writer that leaves out the
    // terminating NUL shows up as trailing '#' characters in text().
    explicit Buffer(int len = 64) : len_(len) { std::memset(bytes_, '#', sizeof bytes_); }
    char* data() { return bytes_; }
    int len() const { return len_; }
    // Reads up to the first NUL, so it may be called only after a writer has put one there; a
    // Buffer of length 0 never gets one.
    std::string text() const { return std::string(bytes_); }
    // With a length of 5, bytes 5 to 159 must still be '#'.
    bool GuardIntact() const {
        for (std::size_t i = static_cast<std::size_t>(len_); i < sizeof bytes_; ++i)
            if (bytes_[i] != '#') return false;
        return true;
    }

  private:
    char bytes_[160];
    int len_;
};

// The largest 64-bit value has 20 digits and 6 separators, 26 characters in all, and shows that
// the value is handled as unsigned over its full range.
TEST(TextFormatTest, ScoresAreGroupedInThrees) {
    struct Case {
        std::uint64_t value;
        const char* dots;
        const char* commas;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1.000", "1,000"},
        {1234567, "1.234.567", "1,234,567"},
        {std::numeric_limits<std::uint64_t>::max(), "18.446.744.073.709.551.615",
         "18,446,744,073,709,551,615"},
    };
    for (const Case& c : cases) {
        Buffer a, b;
        GM::FormatScoreText(c.value, a.data(), a.len());
        GM::FormatScoreText2(c.value, b.data(), b.len());
        EXPECT_EQ(a.text(), c.dots);
        EXPECT_EQ(b.text(), c.commas);
    }
}

// Fractions of a second are cut: 60500 ms is "1m". A larger unit starts only above its limit, so
// 60000 ms is still "60 seconds" and 3600000 ms still "60m", while 61000 ms is "1m 1s". Parts that
// are zero are left out of the unit form: 3720000 ms is "1h 2m".
TEST(TextFormatTest, DurationsInMilliseconds) {
    struct Case {
        int ms;
        // clock picks the form with colons; pad gives the minutes two digits ("5:03" becomes
        // "05:03"); hours puts "00:" before durations under an hour; shortUnits turns "45 seconds"
        // into "45s". From above an hour the clock form has two-digit hours even without pad:
        // 3725000 ms is "01:02:05".
        bool clock, pad, hours, shortUnits;
        const char* expected;
    } cases[] = {
        {45000, false, false, false, false, "45 seconds"},
        {45000, false, false, false, true, "45s"},
        {60000, false, false, false, false, "60 seconds"},
        {60000, true, false, false, false, "00:60"},
        {9999, true, false, false, false, "00:09"},
        {10000, true, false, false, false, "00:10"},
        {9999, true, false, true, false, "00:00:09"},
        {45000, true, false, true, false, "00:00:45"},
        {61000, false, false, false, false, "1m 1s"},
        {60500, false, false, false, false, "1m"},
        {303000, true, false, false, false, "5:03"},
        {750000, true, false, false, false, "12:30"},
        {303000, true, true, false, false, "05:03"},
        {303000, true, true, true, false, "00:05:03"},
        {750000, true, true, false, false, "12:30"},
        {750000, true, true, true, false, "00:12:30"},
        {3600000, false, false, false, false, "60m"},
        {3600000, true, false, false, false, "60:00"},
        {3725000, false, false, false, false, "1h 2m 5s"},
        {3720000, false, false, false, false, "1h 2m"},
        {3600500 + 3600000, false, false, false, false, "2h"},
        {3725000, true, false, false, false, "01:02:05"},
        {45000000, true, false, false, false, "12:30:00"},
        {36000000 + 65000, true, false, false, false, "10:01:05"},
    };
    for (const Case& c : cases) {
        Buffer b;
        GM::FormatTimeText(c.ms, b.data(), b.len(), c.clock, c.pad, c.hours, c.shortUnits);
        EXPECT_EQ(b.text(), c.expected) << c.ms << " ms";
    }
}

// FormatTimeText2 shows all four parts, with long or short unit names, and does not adapt them to
// a count of one ("1 hours"). FormatTimeText3 leaves out the parts that are zero, so 90000 s, a
// day and an hour, is "1d 1h" and zero seconds give an empty text.
TEST(TextFormatTest, DurationsInSeconds) {
    struct Case {
        double seconds;
        const char* longForm;
        const char* shortForm;
        const char* parts;
    } cases[] = {
        {0.0, "0 days, 0 hours, 0 mins, 0 secs", "0 d, 0 h, 0 m, 0 s", ""},
        {45.7, "0 days, 0 hours, 0 mins, 45 secs", "0 d, 0 h, 0 m, 45 s", "45s"},
        {3725.0, "0 days, 1 hours, 2 mins, 5 secs", "0 d, 1 h, 2 m, 5 s", "1h 2m 5s"},
        {90000.0, "1 days, 1 hours, 0 mins, 0 secs", "1 d, 1 h, 0 m, 0 s", "1d 1h"},
        {86400.0 * 3 + 7, "3 days, 0 hours, 0 mins, 7 secs", "3 d, 0 h, 0 m, 7 s", "3d 7s"},
    };
    for (const Case& c : cases) {
        Buffer a, b, p;
        GM::FormatTimeText2(c.seconds, a.data(), a.len(), true);
        GM::FormatTimeText2(c.seconds, b.data(), b.len(), false);
        GM::FormatTimeText3(c.seconds, p.data(), p.len());
        EXPECT_EQ(a.text(), c.longForm);
        EXPECT_EQ(b.text(), c.shortForm);
        EXPECT_EQ(p.text(), c.parts);
    }
}

// Seconds are first cut to a whole number, then rounded up to minutes: 60.5 counts as 60 and stays
// "1m", 61 gives "2m". Past an hour a full 60 minutes carries: 7199 s is 1 h 59 min 59 s and shows
// as "2h", whereas 3599.5 s stays "60m". The least shown is "1m".
TEST(TextFormatTest, HoursAndMinutesRoundUp) {
    struct Case {
        float seconds;
        const char* expected;
    } cases[] = {
        {0.0f, "1m"},       {59.9f, "1m"},      {60.0f, "1m"},   {60.5f, "1m"},
        {61.0f, "2m"},      {3599.5f, "60m"},   {3600.0f, "1h"}, {3601.0f, "1h 1m"},
        {3660.0f, "1h 1m"}, {3661.0f, "1h 2m"}, {7199.0f, "2h"}, {7200.0f, "2h"},
        {7201.0f, "2h 1m"}, {-5.0f, "1m"},
    };
    for (const Case& c : cases) EXPECT_EQ(GM::FormatTimeTextHM(c.seconds), c.expected) << c.seconds;
}

// The expected texts come from the exact binary value of each double: 0.995 is stored as
// 0.99499999999999999555..., 1234.999 as 1234.99900000000002364..., 1e30 as
// 1000000000000000019884624838656 and 123456789012345.67 as 123456789012345.671875.
TEST(TextFormatTest, MoneyRoundsOnceAndKeepsEveryDigit) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {1234.5, 2, "1,234.50"},
        {0.0, 2, "0.00"},
        {0.05, 1, "0.1"},
        {12.345, 0, "12.3"},  // decimals below 1 count as 1, above 3 as 3
        {12.3456, 7, "12.346"},
        {1234567.891, 2, "1,234,567.89"},
        // Decimals that round up carry into the whole part.
        {1234.999, 2, "1,235.00"},
        {999.9996, 3, "1,000.000"},
        {0.9996, 3, "1.000"},
        {0.995, 2, "0.99"},  // stored just below the half
        {9.995, 2, "9.99"},
        {0.125, 2, "0.12"},  // exact halves go to the even digit
        {0.375, 2, "0.38"},
        // Negative amounts keep their sign, unless they show as zero.
        {-3.5, 2, "-3.50"},
        {-1234.999, 2, "-1,235.00"},
        {-0.004, 2, "0.00"},
        {-0.0, 1, "0.0"},
        // Amounts past 2^53 and past 2^64.
        {123456789012345.67, 2, "123,456,789,012,345.67"},
        {4503599627370495.5, 1, "4,503,599,627,370,495.5"},
        {1e17, 3, "100,000,000,000,000,000.000"},
        {1e18, 2, "1,000,000,000,000,000,000.00"},
        {-1e18, 2, "-1,000,000,000,000,000,000.00"},
        {18446744073709551616.0, 1, "18,446,744,073,709,551,616.0"},
        {1e30, 2, "1,000,000,000,000,000,019,884,624,838,656.00"},
        // Not a number and infinities show as zero.
        {std::numeric_limits<double>::quiet_NaN(), 2, "0.00"},
        {inf, 3, "0.000"},
        {-inf, 1, "0.0"},
    };
    for (const Case& c : cases) {
        // The longest text of the table, for 1e30, has 44 characters, so none of these cases is
        // cut by the 64 bytes.
        Buffer b;
        GM::FormatMoneyText(c.value, b.data(), b.len(), c.decimals);
        EXPECT_EQ(b.text(), c.expected) << c.value << " / " << c.decimals;
        EXPECT_TRUE(b.GuardIntact());
    }

    // The largest double: 309 digits in 103 groups, then the decimals.
    std::string all(512, '#');
    // The size expected below is 309 digits, 102 commas, the point and 3 decimals: 415 characters,
    // well within the 512 given.
    GM::FormatMoneyText(std::numeric_limits<double>::max(), all.data(), 512, 3);
    const std::string text = all.c_str();
    EXPECT_EQ(text.size(), 415u);
    EXPECT_EQ(text.substr(0, 16), "179,769,313,486,");
    EXPECT_EQ(text.substr(text.size() - 20), ",184,124,858,368.000");
    Buffer cut(64);
    // Cutting keeps the front of the text: the sign, 15 groups with their commas (60 characters)
    // and two more digits make 63, and the last byte is the NUL.
    GM::FormatMoneyText(-std::numeric_limits<double>::max(), cut.data(), cut.len(), 3);
    EXPECT_EQ(cut.text(), "-179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,52");
    EXPECT_TRUE(cut.GuardIntact());
}

// The point between whole part and decimals is ours, not the process locale's.
TEST(TextFormatTest, MoneyUsesAPointUnderADecimalCommaLocale) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // The string returned by setlocale may be overwritten by the next call, so it is copied before
    // another locale is tried.
    const std::string saved = before ? before : "C";
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // setlocale returns null for a locale that is not installed. The decimal point is checked
        // as well, since only a real comma makes the test mean anything.
        if (std::setlocale(LC_NUMERIC, name) &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            comma = true;
            break;
        }
    }
    Buffer b;
    GM::FormatMoneyText(1234.5, b.data(), b.len(), 2);
    // The locale is restored before the skip, which leaves the function, and before the check, so
    // later tests run under the old one on either path.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(b.text(), "1,234.50");
}

// Durations below zero, not a number and infinite ones show as zero in every format;
// finite ones past a format's range show as its largest.
TEST(TextFormatTest, NegativeAndNonFiniteDurationsShowAsZero) {
    // The smallest int has no positive counterpart, so a format that worked on the absolute value
    // would overflow on it. The largest, 2147483647 ms, is 2147483 whole seconds: 596 h, 31 min
    // and 23 s.
    struct MsCase {
        int ms;
        bool clock, hours, shortUnits;
        const char* expected;
    } msCases[] = {
        {-61000, true, true, false, "00:00:00"},
        {-61000, true, false, false, "00:00"},
        {-1, false, false, false, "0 seconds"},
        {std::numeric_limits<int>::min(), false, false, true, "0s"},
        {std::numeric_limits<int>::max(), true, false, false, "596:31:23"},
    };
    for (const MsCase& c : msCases) {
        Buffer b;
        GM::FormatTimeText(c.ms, b.data(), b.len(), c.clock, false, c.hours, c.shortUnits);
        EXPECT_EQ(b.text(), c.expected) << c.ms << " ms";
    }

    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        const char* longForm;
        const char* parts;
        // This format has no zero: its least text is "1m", so that is what negative and non-finite
        // input gives. In the last case the 40 s left over round 26 minutes up to 27.
        const char* hoursAndMinutes;
    } cases[] = {
        {-5.0, "0 days, 0 hours, 0 mins, 0 secs", "", "1m"},
        {-1e30, "0 days, 0 hours, 0 mins, 0 secs", "", "1m"},
        {std::numeric_limits<double>::quiet_NaN(), "0 days, 0 hours, 0 mins, 0 secs", "", "1m"},
        {inf, "0 days, 0 hours, 0 mins, 0 secs", "", "1m"},
        {-inf, "0 days, 0 hours, 0 mins, 0 secs", "", "1m"},
        // 1.8e14 s (2083333333 days and 8 hours) and 7e12 s (1944444444 h 26 min 40 s)
        // are the largest the formats show.
        {1e30, "2083333333 days, 8 hours, 0 mins, 0 secs", "2083333333d 8h", "1944444444h 27m"},
    };
    for (const Case& c : cases) {
        Buffer a, p;
        GM::FormatTimeText2(c.seconds, a.data(), a.len(), true);
        GM::FormatTimeText3(c.seconds, p.data(), p.len());
        EXPECT_EQ(a.text(), c.longForm) << c.seconds;
        EXPECT_EQ(p.text(), c.parts) << c.seconds;
        // The cast changes no outcome: 1e30 is still finite as a float, and infinities and NaN
        // stay what they are.
        EXPECT_EQ(GM::FormatTimeTextHM(static_cast<float>(c.seconds)), c.hoursAndMinutes)
            << c.seconds;
    }
}

// Digits beyond the wanted decimals are cut, not rounded: 999999 with one decimal is "999.9K",
// never "1000K", and 1999 with none is "1K". Decimals that are zero disappear with their point, so
// 100000 with three is "100K". Below 1000 the number stands alone.
TEST(TextFormatTest, LargeNumbersGetAPostfix) {
    struct Case {
        std::uint64_t value;
        int decimals;
        const char* expected;
    } cases[] = {
        {100, 1, "100"},
        {999, 2, "999"},
        {1234, 1, "1.2K"},
        {1000, 1, "1K"},
        {1999, 0, "1K"},
        {999999, 1, "999.9K"},
        {1500000, 1, "1.5M"},
        {25000000000ull, 1, "25B"},
        {1200000000000ull, 2, "1.2T"},
        {10500, 1, "10.5K"},
        {100000, 3, "100K"},
        {1000000000000000ull, 1, "1"},
    };
    for (const Case& c : cases) {
        Buffer b;
        GM::FormatNumberTextWithPostfix(c.value, b.data(), b.len(), c.decimals);
        EXPECT_EQ(b.text(), c.expected) << c.value;
    }
}

// Every writer clears its `len` bytes and stops there, however long the text.
TEST(TextFormatTest, WritersNeverPassTheirLength) {
    const std::uint64_t big = std::numeric_limits<std::uint64_t>::max();
    for (int len : {1, 2, 5, 8}) {
        // One buffer for each writer call below, so no writer can hide what another one did.
        std::vector<Buffer> buffers(8, Buffer(len));
        GM::FormatScoreText(big, buffers[0].data(), len);
        GM::FormatScoreText2(big, buffers[1].data(), len);
        GM::FormatTimeText(45000000, buffers[2].data(), len, false, false, false, false);
        GM::FormatTimeText2(3725.0, buffers[3].data(), len, true);
        GM::FormatTimeText3(3725.0, buffers[4].data(), len);
        GM::FormatMoneyText(1234567.891, buffers[5].data(), len, 3);
        GM::FormatNumberTextWithPostfix(123456, buffers[6].data(), len, 3);
        GM::FormatMoneyText(std::numeric_limits<double>::max(), buffers[7].data(), len, 3);
        for (const Buffer& b : buffers) {
            EXPECT_TRUE(b.GuardIntact()) << len;
            // Holds only while each full text has at least len - 1 characters. The shortest, "12h
            // 30m", has 7 and just fills a length of 8, so a greater length needs longer inputs.
            // For a length of 1 only the NUL fits and the text is empty.
            EXPECT_EQ(b.text().size(), static_cast<std::size_t>(len - 1));
        }
    }
    // Six bytes take five characters and the NUL, so "1.234.567" ends after "1.234".
    Buffer cut(6);
    GM::FormatScoreText(1234567, cut.data(), cut.len());
    EXPECT_EQ(cut.text(), "1.234");
    GM::FormatScoreText(1, nullptr, 10);  // nothing to write into
    Buffer none(0);
    GM::FormatMoneyText(1.0, none.data(), 0, 2);
    // With a length of 0 not even the terminator is written.
    EXPECT_EQ(none.data()[0], '#');
}

TEST(TextFormatTest, IndexedNames) {
    // The digit count is a minimum: smaller indexes are padded with zeros, larger ones are kept
    // whole, as in "Level100".
    EXPECT_EQ(GM::MakeVarAppendIndex("Level", 7), "Level7");
    EXPECT_EQ(GM::MakeVarAppendIndex2Digit("Level", 7), "Level07");
    EXPECT_EQ(GM::MakeVarAppendIndex2Digit("Level", 12), "Level12");
    EXPECT_EQ(GM::MakeVarAppendIndex2Digit("Level", 100), "Level100");
    EXPECT_EQ(GM::MakeVarAppendIndex3Digit("Level", 7), "Level007");
    EXPECT_EQ(GM::MakeVarAppendIndex3Digit("Level", 42), "Level042");
    EXPECT_EQ(GM::MakeVarAppendIndex3Digit("Level", 123), "Level123");
    // Names stop at 63 characters, so the long prefix is cut and its index is lost.
    EXPECT_EQ(GM::MakeVarAppendIndex(std::string(70, 'a'), 5), std::string(63, 'a'));

    int index = -9;
    EXPECT_TRUE(GM::ExtractVarIndex("Level7", index));
    EXPECT_EQ(index, 7);
    // The index is read from a fixed number of characters at the end, here the last two, and not
    // from wherever the digits begin.
    EXPECT_TRUE(GM::ExtractVarIndex2Digit("Level07", index));
    EXPECT_EQ(index, 7);
    EXPECT_TRUE(GM::ExtractVarIndex3Digit("Level123", index));
    EXPECT_EQ(index, 123);
    EXPECT_TRUE(GM::ExtractVarIndex2Digit("Levelx", index));  // atoi of "lx"
    EXPECT_EQ(index, 0);
    index = 5;
    EXPECT_FALSE(GM::ExtractVarIndex3Digit("L7", index));  // too short: untouched
    EXPECT_FALSE(GM::ExtractVarIndex("", index));
    EXPECT_EQ(index, 5);

    // The split is at the first equals sign, so later ones belong to the value. Without any, both
    // strings keep what they held; a lone "=" empties both.
    std::string var = "v", val = "w";
    GM::ExtractVarAndVal("no equals", var, val);
    EXPECT_EQ(var + "|" + val, "v|w");
    GM::ExtractVarAndVal("key=a=b", var, val);
    EXPECT_EQ(var + "|" + val, "key|a=b");
    GM::ExtractVarAndVal("=", var, val);
    EXPECT_EQ(var + "|" + val, "|");
}

TEST(TextFormatTest, TextLinesEndAtNulLfOrCrAndStopAt0xFF) {
    // The literal is in two pieces because the 'f' of "five" is a hex digit and would otherwise be
    // read as part of the \xff escape.
    const char bytes[] =
        "one\ntwo\r\nthree\0four\xff"
        "five";
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // sizeof counts past the NUL inside the text, where strlen would stop; the 1 taken off is the
    // literal's own NUL.
    std::fwrite(bytes, 1, sizeof bytes - 1, f);
    std::rewind(f);
    std::vector<std::string> lines;
    std::string line = "untouched";
    while (GM::LoadStringLine(f, line)) lines.push_back(line);
    // CR LF gives an empty line; inside a line a 0xFF ends it like a line feed.
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three", "four", "five"}));
    // The last line counts although nothing ends it, and the failing read after it leaves the
    // string alone.
    EXPECT_EQ(line, "five");
    std::fclose(f);

    std::FILE* stop = std::tmpfile();
    ASSERT_NE(stop, nullptr);
    std::fputs("\xffhidden", stop);
    std::rewind(stop);
    // At the start of a line a 0xFF ends the reading instead, so "hidden" is not returned and the
    // string keeps its old value.
    EXPECT_FALSE(GM::LoadStringLine(stop, line));
    EXPECT_EQ(line, "five");
    std::fclose(stop);
    EXPECT_FALSE(GM::LoadStringLine(nullptr, line));
}

}  // namespace
}  // namespace evtest
