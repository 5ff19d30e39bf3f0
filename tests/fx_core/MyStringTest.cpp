/*
 * Fixes the behaviour of MyString, whose central rule is that an empty text is held as a null
 * pointer, so GetText returning null is a normal result. The tests cover comparison, number
 * parsing, searching, splitting, formatting and sorting, each with empty or out-of-range input.
 * Parsing and searching follow rules of their own that differ from the C library, and the expected
 * values record them exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "fx/core/MyString.h"

TEST(MyString, EmptyIsNullAndCompare) {
    MyString s("");
    EXPECT_EQ(s.GetText(), nullptr);
    EXPECT_EQ(s.Length(), 0);
    EXPECT_EQ(s.Compare(""), 0);
    EXPECT_EQ(s.Compare(nullptr), 0);
    // This sign is not a sort order: SortMyStrings puts the empty text first.
    EXPECT_EQ(s.Compare("abc"), 1);
    MyString abc("abc");
    // A non-empty text never equals a null or empty one.
    EXPECT_NE(abc.Compare(nullptr), 0);
    EXPECT_NE(abc.Compare(MyString()), 0);
    EXPECT_EQ(abc.Compare("abc"), 0);
    EXPECT_LT(abc.Compare("abd"), 0);
    EXPECT_EQ(abc.CompareNoCase("ABC"), 0);
    EXPECT_NE(abc.CompareNoCase(nullptr), 0);

    MyString c('x');
    EXPECT_EQ(c.Length(), 1);
    MyString joined("ab");
    joined += MyString();
    joined += MyString("cd");
    EXPECT_EQ(joined.Compare("abcd"), 0);
    MyString fromNull;
    // Appending must also work when the target holds no text yet.
    fromNull += joined;
    EXPECT_EQ(fromNull.Compare("abcd"), 0);
}

TEST(MyString, FuzzyCompareScores) {
    struct Case {
        const char *a, *b;
        int score;
    } cases[] = {
        {"a", "a", 100},
        {"abc", "abc", 100},
        {"abcd", "abxy", 50},
        {"ab", "ba", 50},
        {"", "", 100},
        {"abc", "", 0},
        {"a", "b", 0},
        // Runs stay inside their parts: 4 of 10 and 5 of 13 characters match.
        {"babb", "abaabb", 80},
        {"aabbbb", "aababbb", 76},
    };
    for (const Case& c : cases) {
        // The score is 200 * matches / (sum of both lengths), cut to an integer. "abcd" and "abxy"
        // share 2 characters, so 400 / 8 = 50; the last case gives 1000 / 13 = 76. Two empty texts
        // would divide by zero and count as equal.
        EXPECT_EQ(MyString(c.a).FuzzyCompare(MyString(c.b)), c.score) << c.a << " / " << c.b;
    }
    // Never above 100, also on repetitive texts.
    const char* texts[] = {"aaaa", "aaab", "abab", "baba", "aabb", "bbaa", "abba", "aaaaaaab"};
    for (const char* a : texts)
        for (const char* b : texts) EXPECT_LE(MyString(a).FuzzyCompare(MyString(b)), 100);
}

TEST(MyString, NumbersAndBools) {
    int v = 0;
    EXPECT_TRUE(MyString("0x1f").IsDecimal(&v));
    EXPECT_EQ(v, 31);
    // Only lower-case hex digits are accepted.
    EXPECT_FALSE(MyString("0x1F").IsDecimal(&v));
    EXPECT_TRUE(MyString("0x").IsDecimal(&v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(MyString("-12").IsDecimal(&v));
    EXPECT_EQ(v, -12);
    // A minus sign after the first character is passed over, so the digits join to 12.
    EXPECT_TRUE(MyString("1-2").IsDecimal(&v));
    EXPECT_EQ(v, 12);
    EXPECT_FALSE(MyString("12a").IsDecimal(&v));
    EXPECT_FALSE(MyString().IsDecimal(&v));
    // Overflow keeps the low 32 bits, here 1215752191.
    EXPECT_EQ(MyString("99999999999").ToDecimal(), int(99999999999LL & 0xffffffff));

    float f = 0;
    EXPECT_TRUE(MyString("-12.5f").IsFloat(&f));
    EXPECT_FLOAT_EQ(f, -12.5f);
    // Digits gather as 255, and each one after the first point scales by 0.1, which makes 2.55.
    // The second point is ignored.
    EXPECT_FLOAT_EQ(MyString("2.5.5").ToFloat(), 255.0f * 0.1f * 0.1f);
    EXPECT_FALSE(MyString("1f2").IsFloat(&f));
    EXPECT_FALSE(MyString("1e5").IsFloat(&f));

    EXPECT_TRUE(MyString("TRUE").IsBool());
    EXPECT_TRUE(MyString("False").IsBool());
    EXPECT_FALSE(MyString("yes").IsBool());
    EXPECT_FALSE(MyString().IsBool());
    EXPECT_TRUE(MyString("tRuE").ToBool());
    EXPECT_FALSE(MyString("false").ToBool());
    MyString b;
    b.FromBool(true);
    EXPECT_EQ(b.Compare("true"), 0);

    MyString e("x= 2.5 7");
    // The second argument is a position in the text. Index 2 is the space before 2.5, index 7 the
    // digit 7, while index 0 is a letter and 99 lies past the end.
    EXPECT_TRUE(e.Extract(f, 2));
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_TRUE(e.Extract(v, 7));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(e.Extract(v, 0));
    EXPECT_FALSE(e.Extract(v, 99));
}

TEST(MyString, SearchAndSubstrings) {
    MyString s("hello");
    EXPECT_EQ(s.Find('l'), 2);
    // The last two arguments are the first and last start position, both included, and -1 means up
    // to the end. A range such as 3 to 2 is empty and finds nothing.
    EXPECT_EQ(s.Find('l', 3, -1), 3);
    EXPECT_EQ(s.Find('l', 0, 1), -1);
    EXPECT_EQ(s.Find('h', 5, -1), -1);
    EXPECT_EQ(s.Find('h', 3, 2), -1);
    EXPECT_EQ(s.FindFirstNotOf('h'), 1);
    EXPECT_EQ(s.Find(MyString("llo")), 2);
    EXPECT_EQ(s.Find(MyString("lox")), -1);
    EXPECT_EQ(s.Find(MyString("lo"), 0, 2), -1);  // no start in [0, 2]
    EXPECT_EQ(s.ReverseFind('l'), 3);
    EXPECT_EQ(s.ReverseFind('z'), -1);

    EXPECT_EQ(s.Mid(2, 100).Compare("llo"), 0);
    EXPECT_EQ(s.Mid(1, 2).Compare("el"), 0);
    EXPECT_EQ(s.Mid(5).GetText(), nullptr);
    EXPECT_EQ(s.Mid(50).GetText(), nullptr);
    EXPECT_EQ(s.Left(2).Compare("he"), 0);
    EXPECT_EQ(s.Right(3).Compare("llo"), 0);
    // Right gives an empty text when asked for more than there is, whereas Mid cuts the length to
    // what remains.
    EXPECT_EQ(s.Right(9).GetText(), nullptr);
    EXPECT_EQ(s.GetAt(1), 'e');
    EXPECT_EQ(s.GetAt(5), 0);

    MyString t("a.b.c");
    EXPECT_EQ(t.Replace('.', '/'), 2);
    EXPECT_EQ(t.Compare("a/b/c"), 0);
    t.ToUpper();
    EXPECT_EQ(t.Compare("A/B/C"), 0);
    t.SetAt('x', 1);
    // An index past the end is ignored and does not lengthen the text.
    t.SetAt('y', 10);
    EXPECT_EQ(t.Compare("AxB/C"), 0);
    t.ToLower();
    EXPECT_EQ(t.Compare("axb/c"), 0);

    // NextLine gives the index after the line break, GetEndOfLine that of the break itself.
    EXPECT_EQ(MyString("ab\ncd").NextLine(0), 3);
    EXPECT_EQ(MyString("abcd").NextLine(0), -1);
    EXPECT_EQ(MyString("ab\ncd").GetEndOfLine(0), 2);
}

TEST(MyString, ParametersFormatAndSort) {
    MyString s("  a  bc ");
    MyString p;
    // The cursor carries the position between calls and must start as null. When no parameter is
    // left it becomes null again, so another call would start over.
    char* cursor = nullptr;
    ASSERT_TRUE(s.GetParameter(p, cursor));
    EXPECT_EQ(p.Compare("a"), 0);
    ASSERT_TRUE(s.GetParameter(p, cursor));
    EXPECT_EQ(p.Compare("bc"), 0);
    EXPECT_FALSE(s.GetParameter(p, cursor));
    EXPECT_EQ(p.GetText(), nullptr);
    EXPECT_EQ(cursor, nullptr);
    EXPECT_EQ(s.NbParams(), 2);
    EXPECT_EQ(MyString().NbParams(), 0);
    cursor = nullptr;
    EXPECT_FALSE(MyString().GetParameter(p, cursor));

    MyString f;
    f.Format("%s-%03d", "fx", 7);
    EXPECT_EQ(f.Compare("fx-007"), 0);
    std::string big(5000, 'q');
    f.Format("%s", big.c_str());  // cut, not overflowed
    // The output is cut to 4095 characters, which with the terminator makes 4096.
    EXPECT_EQ(f.Length(), 4095);

    MyString list[4] = {MyString("pear"), MyString("apple"), MyString(), MyString("fig")};
    // Takes the count, the array and the element size. A count of zero or a null array is refused.
    EXPECT_TRUE(SortMyStrings(4, list, sizeof(MyString)));
    EXPECT_EQ(list[0].GetText(), nullptr);
    EXPECT_EQ(list[1].Compare("apple"), 0);
    EXPECT_EQ(list[2].Compare("fig"), 0);
    EXPECT_EQ(list[3].Compare("pear"), 0);
    EXPECT_FALSE(SortMyStrings(0, list, sizeof(MyString)));
    EXPECT_FALSE(SortMyStrings(4, nullptr, sizeof(MyString)));
}
