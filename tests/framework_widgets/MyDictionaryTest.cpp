// The property-list dictionary: values written as the documented text, read back, sorted,
// nested, saved and loaded through pugixml.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "framework/data/MyDictionary.h"
#include "tests/render/RenderTestSupport.h"

namespace {

// The text of the value element right after the key, and its name.
struct Pair {
    // Text inside the value element; empty for a bool, whose value lies in the element's name
    // alone.
    std::string value;
    std::string name;
};

// Goes through toString() and a separate pugixml parse rather than the getters, so a fault shared
// by setter and getter cannot hide. It returns the first match when a key occurs twice.
Pair valueOf(const MyDictionary& d, const char* key) {
    pugi::xml_document doc;
    // EXPECT rather than ASSERT, because gtest's fatal assertions contain a plain return and
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(doc.load_string(d.toString().c_str()));
    // next_sibling("key") steps over the value elements between keys; a null node converts to
    // false and ends the loop.
    for (pugi::xml_node n = doc.child("plist").child("dict").child("key"); n;
         n = n.next_sibling("key")) {
        if (std::string(n.child_value()) == key) {
            pugi::xml_node v = n.next_sibling();
            return {v.child_value(), v.name()};
        }
    }
    // No row of the tests expects this text or an empty element name, so an absent key fails both
    // comparisons.
    return {"<missing>", ""};
}

TEST(MyDictionary, NewDocumentSavesAsAPlistWithAnEmptyDict) {
    rendertest::TempDir dir;
    MyDictionary d;
    ASSERT_TRUE(d.saveRootSubDictToFile(dir.file("new.plist").c_str()));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(dir.file("new.plist").c_str()));
    pugi::xml_node plist = doc.child("plist");
    ASSERT_TRUE(plist);
    EXPECT_STREQ(plist.attribute("version").value(), "1.0");
    ASSERT_TRUE(plist.child("dict"));
    EXPECT_FALSE(plist.child("dict").first_child());
    EXPECT_EQ(d.getNumKeys(), 0);
}

// Reals carry six significant digits, with an exponent for large and small magnitudes: 1234567
// becomes 1.23457e+06, so its last digit is lost on a save. 0.1f comes out as 0.1 although the
// stored float is slightly off that value.
TEST(MyDictionary, ValuesAreWrittenInTheirTextForms) {
    MyDictionary d;
    d.setIntegerForKey("Level", 3);
    d.setFloatForKey("Speed", 0.1f);
    d.setFloatForKey("Big", 1234567.0f);
    d.setFloatForKey("Small", 0.00001f);
    d.setBoolForKey("On", true);
    d.setBoolForKey("Off", false);
    d.setStringForKey("Name", "Ann");
    d.setVec2ForKey("Point", eng::Vec2(1.5f, -2.0f));
    d.setRectForKey("Box", eng::Rect(0, 0, 10, 20));
    struct Case {
        const char* key;
        const char* name;
        const char* text;
    } cases[] = {
        {"Level", "integer", "3"},
        {"Speed", "real", "0.1"},
        {"Big", "real", "1.23457e+06"},
        {"Small", "real", "1e-05"},
        {"On", "true", ""},
        {"Off", "false", ""},
        {"Name", "string", "Ann"},
        {"Point", "string", "{1.5,-2}"},
        {"Box", "string", "{{0,0},{10,20}}"},
    };
    for (const Case& c : cases) {
        Pair p = valueOf(d, c.key);
        EXPECT_EQ(p.name, c.name) << c.key;
        EXPECT_EQ(p.value, c.text) << c.key;
    }
    // A bool is an empty element right after its key.
    EXPECT_NE(d.toString().find("<key>On</key>\n\t\t<true />"), std::string::npos) << d.toString();
}

// Conversion works between numbers but not from a number to text or bool: an integer element
// satisfies the float getter, while the string and bool getters fall back to "" and false.
TEST(MyDictionary, GettersConvertAcceptedElementsAndDefaultOtherwise) {
    MyDictionary d;
    d.setIntegerForKey("Level", 3);
    EXPECT_EQ(d.getIntegerForKey("Level"), 3);
    EXPECT_EQ(d.getStringForKey("Level"), "");
    EXPECT_FLOAT_EQ(d.getFloatForKey("Level"), 3.0f);
    EXPECT_FALSE(d.getBoolForKey("Level"));
    d.setFloatForKey("Half", 2.5f);
    EXPECT_EQ(d.getIntegerForKey("Half"), 2);
    d.setVec2ForKey("P", eng::Vec2(1.5f, -2.0f));
    EXPECT_EQ(d.getVec2ForKey("P"), eng::Vec2(1.5f, -2.0f));
    d.setRectForKey("R", eng::Rect(0, 0, 10, 20));
    eng::Rect r = d.getRectForKey("R");
    EXPECT_EQ(r.origin, eng::Vec2(0, 0));
    EXPECT_EQ(r.size.width, 10.0f);
    EXPECT_EQ(r.size.height, 20.0f);
    EXPECT_EQ(d.getIntegerForKey("Missing"), 0);
    EXPECT_EQ(d.getRectForKey("P").size.width, 0.0f);  // a point text is no rectangle

    // A key whose value has another name is passed over for a later pair of the same key.
    const char doc[] =
        "<plist version=\"1.0\"><dict><key>k</key><string>s</string>"
        "<key>k</key><integer>7</integer><key>b</key><true/></dict></plist>";
    MyDictionary loaded;
    // The size leaves out the array's terminating zero, which is not part of the XML text.
    ASSERT_TRUE(loaded.loadRootSubDictFromBuffer(doc, sizeof doc - 1));
    // The integer getter passes the first k, whose value is a string, and reads 7 from the second;
    // the string getter stops at the first.
    EXPECT_EQ(loaded.getIntegerForKey("k"), 7);
    EXPECT_EQ(loaded.getStringForKey("k"), "s");
    EXPECT_TRUE(loaded.getBoolForKey("b"));
}

TEST(MyDictionary, SettingAKeyReplacesItsPairAndSortedInsertionKeepsTheOrder) {
    MyDictionary d;
    d.setIntegerForKey("b", 1);
    d.setIntegerForKey("d", 2);
    // The third argument asks for sorted insertion, so c lands between b and d; without it the new
    // pair goes to the end, as a does below although it sorts first.
    d.setIntegerForKey("c", 3, true);
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"b", "c", "d"}));
    d.setIntegerForKey("a", 4);
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"b", "c", "d", "a"}));
    // Replacing deletes the old pair and appends a new one, so c moves from index 1 to the end and
    // the keys after it shift down by one. Indexes obtained before a set may no longer fit.
    d.setStringForKey("c", "again");
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(d.getNumKeys(), 4);
    EXPECT_EQ(d.getStringForKey("c"), "again");
    // Shows that the old integer pair is really gone: had it stayed, the getter would have passed
    // over the string and returned 3.
    EXPECT_EQ(d.getIntegerForKey("c"), 0);
    EXPECT_EQ(d.getIndexOfKey("d"), 1);
    EXPECT_EQ(d.getKey(1), "d");
    EXPECT_EQ(d.getKey(9), "");
}

TEST(MyDictionary, MissingKeysAreMinusOneSoRemovingThemDeletesNothing) {
    MyDictionary d;
    d.setIntegerForKey("first", 1);
    d.setIntegerForKey("second", 2);
    EXPECT_EQ(d.getIndexOfKey("first"), 0);
    EXPECT_EQ(d.getIndexOfKey("missing"), -1);
    // The cast turns -1 into the largest unsigned value, far past the last index, and removeKey
    // ignores an index that is out of range. Returning 0 for a missing key would have deleted
    // "first" here.
    d.removeKey(static_cast<unsigned int>(d.getIndexOfKey("missing")));
    d.removeKey("missing");
    EXPECT_EQ(d.getNumKeys(), 2);
    // The u suffix makes this an unsigned index; a bare 0 is also a null pointer constant and
    // could be taken for a key.
    d.removeKey(0u);
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"second"}));
    d.removeAllKeys();
    EXPECT_EQ(d.getNumKeys(), 0);
}

// Depth counts the root as 1, so outer is 2 and inner is 3. Setters, getters and removals act on
// the current dict, and each step in or out moves one level.
TEST(MyDictionary, NestedDictsAreReachedByStepping) {
    MyDictionary d;
    d.setIntegerForKey("n", 1);
    EXPECT_FALSE(d.stepIntoSubDictWithKey("n"));  // an integer is no dict
    d.setSubDictForKey("outer");
    EXPECT_EQ(d.getDepth(), 1);  // setting a dict does not enter it
    ASSERT_TRUE(d.stepIntoSubDictWithKey("outer"));
    d.setIntegerForKey("x", 5);
    d.setSubDictForKey("inner");
    ASSERT_TRUE(d.stepIntoSubDictWithKey("inner"));
    d.setStringForKey("deep", "yes");
    EXPECT_EQ(d.getDepth(), 3);
    EXPECT_EQ(d.getIntegerForKey("x"), 0);  // keys are those of the current dict
    d.stepBackToRootSubDict();
    EXPECT_EQ(d.getDepth(), 1);
    d.stepOutOfSubDict();  // at the root: nothing
    EXPECT_EQ(d.getDepth(), 1);
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"n", "outer"}));
    // From the root, inner is reachable only by entering outer first, since a step looks for its
    // key in the current dict.
    ASSERT_TRUE(d.stepIntoSubDictWithKey("outer"));
    EXPECT_EQ(d.getIntegerForKey("x"), 5);
    ASSERT_TRUE(d.stepIntoSubDictWithKey("inner"));
    EXPECT_EQ(d.getStringForKey("deep"), "yes");
    // Out of "inner", then remove it; the dictionary stays usable.
    d.stepOutOfSubDict();
    // The removal is done from outer, the dict that holds the key, so the dict being deleted is
    // not the current one.
    d.removeKey("inner");
    EXPECT_FALSE(d.stepIntoSubDictWithKey("inner"));
    EXPECT_EQ(d.getDepth(), 2);
    d.stepOutOfSubDict();
    d.removeKey("outer");
    d.setIntegerForKey("after", 1);
    EXPECT_EQ(d.getAllKeys(), (std::vector<std::string>{"n", "after"}));
}

TEST(MyDictionary, ArraysAreAllOrNothing) {
    MyDictionary d;
    d.setStringArrayForKey("s", {"a", "", "c"});
    EXPECT_EQ(d.getStringArrayForKey("s"), (std::vector<std::string>{"a", "", "c"}));
    d.setVec2ArrayForKey("p", {eng::Vec2(1, 2), eng::Vec2(-3.5f, 4)});
    std::vector<eng::Vec2> p = d.getVec2ArrayForKey("p");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1], eng::Vec2(-3.5f, 4));
    d.setRectArrayForKey("r", {eng::Rect(1, 2, 3, 4)});
    std::vector<eng::Rect> r = d.getRectArrayForKey("r");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].size.height, 4.0f);
    // The first string is a valid point and the second has one number instead of two; the good
    // element is dropped along with the bad one, and the caller gets an empty vector.
    d.setStringArrayForKey("bad", {"{1,2}", "{3}"});
    EXPECT_TRUE(d.getVec2ArrayForKey("bad").empty());
    EXPECT_TRUE(d.getRectArrayForKey("s").empty());
}

TEST(MyDictionary, FileRoundTripKeepsTypedValues) {
    rendertest::TempDir dir;
    std::string path = dir.file("round.plist");
    {
        MyDictionary d;
        d.setIntegerForKey("Level", -42);
        d.setFloatForKey("Speed", 3.25f);
        d.setBoolForKey("Sound", true);
        // The ampersand and angle brackets are markup in XML, so this value survives only if
        // saving escapes them and loading turns them back.
        d.setStringForKey("Name", "Ann & <Bob>");
        d.setSubDictForKey("Stats");
        ASSERT_TRUE(d.stepIntoSubDictWithKey("Stats"));
        d.setIntegerForKey("Kills", 1000);
        // Saving writes the whole document whatever the current dict.
        ASSERT_TRUE(d.saveRootSubDictToFile(path.c_str()));
    }
    MyDictionary e;
    // A load leaves the root as the current dict, so Level can be read at once although Stats was
    // current when the file was saved.
    ASSERT_TRUE(e.loadRootSubDictFromFile(path.c_str()));
    EXPECT_EQ(e.getIntegerForKey("Level"), -42);
    EXPECT_EQ(e.getFloatForKey("Speed"), 3.25f);
    EXPECT_TRUE(e.getBoolForKey("Sound"));
    EXPECT_EQ(e.getStringForKey("Name"), "Ann & <Bob>");
    ASSERT_TRUE(e.stepIntoSubDictWithKey("Stats"));
    EXPECT_EQ(e.getIntegerForKey("Kills"), 1000);
    // Change and save again.
    e.setIntegerForKey("Kills", 1001);
    // Level lives in the root; removing it while Stats is current would find no such key.
    e.stepBackToRootSubDict();
    e.removeKey("Level");
    ASSERT_TRUE(e.saveRootSubDictToFile(path.c_str()));
    MyDictionary f;
    ASSERT_TRUE(f.loadRootSubDictFromFile(path.c_str()));
    EXPECT_EQ(f.getIndexOfKey("Level"), -1);
    ASSERT_TRUE(f.stepIntoSubDictWithKey("Stats"));
    EXPECT_EQ(f.getIntegerForKey("Kills"), 1001);
}

TEST(MyDictionary, UnreadableOrBrokenFilesFailAndLeaveAnEmptyDictionary) {
    rendertest::TempDir dir;
    MyDictionary d;
    // Gives the dictionary something to lose: the count of 0 after the failed load shows that
    // earlier contents are dropped, not kept.
    d.setIntegerForKey("x", 1);
    EXPECT_FALSE(d.loadRootSubDictFromFile(dir.file("missing.plist").c_str()));
    EXPECT_EQ(d.getNumKeys(), 0);
    // The dict is still open when plist closes, which makes the text malformed XML.
    const char broken[] = "<plist><dict><key>a</key></plist>";
    EXPECT_FALSE(d.loadRootSubDictFromBuffer(broken, sizeof broken - 1));
    EXPECT_EQ(d.getIntegerForKey("a"), 0);
    d.setIntegerForKey("y", 2);  // on no dict: nothing, no crash
    EXPECT_FALSE(d.stepIntoSubDictWithKey("y"));
    EXPECT_EQ(d.getNumKeys(), 0);
}

TEST(MyDictionary, TextFormsSplitAndParse) {
    std::vector<std::string> out;
    // Empty pieces are kept, also at the end: three separators give four pieces.
    MyDictionary::split("a,,b,", ",", out);
    EXPECT_EQ(out, (std::vector<std::string>{"a", "", "b", ""}));
    // A form is one pair of braces in the right order around exactly two non-empty pieces. The
    // failing rows break this in turn: an empty second piece, a third piece, no braces, reversed
    // braces, an extra brace, and nothing inside.
    struct Case {
        const char* text;
        bool ok;
    } forms[] = {{"{1,2}", true},  {"{1,}", false},   {"{1,2,3}", false}, {"", false},
                 {"}1,2{", false}, {"{{1,2}", false}, {"{}", false}};
    for (const Case& c : forms) {
        std::vector<std::string> pieces;
        EXPECT_EQ(MyDictionary::splitWithForm(c.text, pieces), c.ok) << c.text;
    }
    eng::Rect r(9, 9, 9, 9);
    EXPECT_TRUE(MyDictionary::rectFromString(" { { 1 , 2 } , { 3 , 4 } } ", r));
    EXPECT_EQ(r.origin, eng::Vec2(1, 2));
    EXPECT_EQ(r.size.width, 3.0f);
    // Starts with recognisable values to show that a failed parse leaves the output argument
    // untouched, so a caller may preset a default.
    eng::Rect kept(9, 9, 9, 9);
    EXPECT_FALSE(MyDictionary::rectFromString("{1,2}", kept));
    EXPECT_EQ(kept.origin, eng::Vec2(9, 9));
    EXPECT_FALSE(MyDictionary::rectFromString("}}}{", kept));
    eng::Vec2 p;
    EXPECT_TRUE(MyDictionary::vec2FromString(" {1.5 ,\t-2}", p));
    EXPECT_EQ(p, eng::Vec2(1.5f, -2.0f));
    // White space is removed inside the text as well as at its ends.
    EXPECT_EQ(MyDictionary::cleanStringWhiteSpace(" a\tb\nc\rd\ve\f"), "abcde");
}

TEST(MyDictionary, KeyOrderPutsDigitsFirstAndComparesThemDigitByDigit) {
    // Digits are counted over the whole string, not just a leading run: 1, 2 and 2 make three.
    EXPECT_EQ(MyDictionary::ndigits("a1b22"), 3);
    // Letters compare without regard to case, so apple precedes Banana. The name x1 precedes abc
    // although x follows a, because it holds a digit. Numbers are not compared by size: level10
    // precedes level2, since 1 is below 2 at the first differing digit.
    struct Case {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {
        {"apple", "Banana", true},    {"Banana", "apple", false}, {"abc", "ABC", false},
        {"x1", "abc", true},          {"abc", "x1", false},       {"level10", "level2", true},
        {"level2", "level10", false}, {"a1", "a12", true},        {"a12b", "a12a", false},
        {"a12a", "A12B", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyDictionary::alphaNumericallyLessThan(c.a, c.b), c.less) << c.a << " < " << c.b;
    MyDictionary d;
    d.setIntegerForKey("b", 1);
    d.setIntegerForKey("d", 1);
    // For c the result is the index of d, the next key in order. The name z sorts after both keys
    // and gives 0, the same number as the index of b.
    EXPECT_EQ(d.getIndexOfKeyWithClosestAlphaNumericalMatch("c"), 1);
    EXPECT_EQ(d.getIndexOfKeyWithClosestAlphaNumericalMatch("z"), 0);
}

// Loads `from`'s text into `to`, as a save and a later load would.
bool reload(const MyDictionary& from, MyDictionary& to) {
    // The text is held in a local so that data() and size() describe the same string, alive for
    // the whole load.
    const std::string text = from.toString();
    return to.loadRootSubDictFromBuffer(text.data(), text.size());
}

// pugixml stores the text on either side of a comment, instruction or CDATA section as separate
// nodes, and child_value() returns just the first. Read that way Level would be 1 instead of 12,
// and the key itself would be Le.
TEST(MyDictionary, TextSplitByACommentAnInstructionOrCdataReadsAsAWhole) {
    const std::string doc =
        "<plist version=\"1.0\"><dict>"
        "<key>Le<!-- note -->vel</key><integer>1<?pi x?>2</integer>"
        "<key>Name</key><string>A<!-- a -->n<![CDATA[<n>]]>!</string>"
        "<key>Pos</key><string>{1.5,<!-- y -->-2}</string>"
        "<key>List</key><array><string>x<?pi?>y</string></array>"
        "</dict></plist>";
    MyDictionary d, e;
    ASSERT_TRUE(d.loadRootSubDictFromBuffer(doc.data(), doc.size()));
    ASSERT_TRUE(reload(d, e));
    // Pointers, because a braced list of the objects themselves would copy the dictionaries.
    // Checking e as well covers the text the dictionary writes itself.
    for (MyDictionary* x : {&d, &e}) {
        EXPECT_EQ(x->getAllKeys(), (std::vector<std::string>{"Level", "Name", "Pos", "List"}));
        EXPECT_EQ(x->getIndexOfKey("Level"), 0);
        EXPECT_EQ(x->getIntegerForKey("Level"), 12);
        EXPECT_EQ(x->getStringForKey("Name"), "An<n>!");
        EXPECT_EQ(x->getVec2ForKey("Pos"), eng::Vec2(1.5f, -2.0f));
        EXPECT_EQ(x->getStringArrayForKey("List"), (std::vector<std::string>{"xy"}));
    }
}

// By default pugixml discards text nodes made up of white space alone, which would turn " " into
// "" on loading. Keeping them brings in the indentation between elements too, so that must not be
// counted as keys or values.
TEST(MyDictionary, BlankStringsSurviveASaveAndReload) {
    const std::vector<std::string> texts = {" ", "\t", " \t  ", "", " a "};
    MyDictionary d, e;
    for (std::size_t i = 0; i < texts.size(); ++i)
        d.setStringForKey(("k" + std::to_string(i)).c_str(), texts[i]);
    d.setStringArrayForKey("list", texts);
    ASSERT_TRUE(reload(d, e));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(e.getStringForKey(("k" + std::to_string(i)).c_str()), texts[i]) << i;
    EXPECT_EQ(e.getStringArrayForKey("list"), texts);
    // The indentation between elements is not taken for values.
    EXPECT_EQ(e.getNumKeys(), static_cast<int>(texts.size()) + 1);
    EXPECT_EQ(e.getAllKeys().front(), "k0");
}

// A process may run under a locale whose decimal point is a comma; numbers are still read
// in the notation they are written in.
TEST(MyDictionary, NumbersReadTheSameUnderADecimalCommaLocale) {
    // A null locale name queries without changing anything. The result is copied because later
    // setlocale calls may overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "de_DE",       "fr_FR",      "nl_NL.UTF-8", "ru_RU.UTF-8"};
    bool comma = false;
    for (const char* name : names) {
        // A successful setlocale already switches the process, even if the decimal point then
        // turns out not to be a comma; hence the restore before the skip below.
        if (std::setlocale(LC_NUMERIC, name) &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            comma = true;
            break;
        }
    }
    if (!comma) {
        std::setlocale(LC_NUMERIC, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    MyDictionary d;
    d.setFloatForKey("f", 2.5f);
    d.setRectForKey("r", eng::Rect(0.5f, 1.25f, 10.5f, -20.75f));
    // Writing and reading both run under the comma locale. A comma is also the separator in points
    // and rectangles, so 0.5 written as 0,5 would split into two pieces.
    const std::string text = d.toString();
    const float f = d.getFloatForKey("f");
    const eng::Rect r = d.getRectForKey("r");
    eng::Vec2 p;
    const bool point = MyDictionary::vec2FromString("{1.5,-2.25}", p);
    // The locale is process-wide, so it is put back before the checks; results wait in locals, and
    // no fatal assertion can leave the test early with the comma still in force.
    std::setlocale(LC_NUMERIC, previous.c_str());

    EXPECT_NE(text.find("<real>2.5</real>"), std::string::npos);
    // A locale-dependent parse would stop at the point and yield 2.
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(r.origin, eng::Vec2(0.5f, 1.25f));
    EXPECT_EQ(r.size.width, 10.5f);
    EXPECT_EQ(r.size.height, -20.75f);
    EXPECT_TRUE(point);
    EXPECT_EQ(p, eng::Vec2(1.5f, -2.25f));
}

}  // namespace
