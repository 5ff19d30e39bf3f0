/*
 * Tests reading XML property lists into a tree of values, and the conversions and copy rules of
 * those values. Documents are given as strings or as temporary files; a map or vector reader
 * answers failure with an empty container, while parse also reports it through a flag. Lookups
 * then walk the tree by key and index.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/plist/PropertyList.h"
#include "tests/support/TempDir.h"

namespace eng {
namespace {

using testsupport::TempDir;

// Yields the root dictionary as a map, or an empty map if the text does not parse or its root is
// something else.
ValueMap parseMap(const std::string& xml) {
    return PropertyList::valueMapFromData(xml.data(), xml.size());
}

TEST(PropertyList, ReadsNestedDictionariesArraysAndScalars) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist SYSTEM "plist.dtd">
<plist version="1.0">
<dict>
  <key>name</key><string>ship &amp; co</string>
  <key>count</key><integer>-42</integer>
  <key>speed</key><real>2.5e1</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>when</key><date>2020-01-02T03:04:05Z</date>
  <key>blob</key><data>AAEC</data>
  <key>empty</key><string></string>
  <key>list</key>
  <array>
    <integer>1</integer>
    <dict><key>inner</key><array><string>deep</string></array></dict>
    <array/>
  </array>
</dict>
</plist>)";
    ValueMap m = parseMap(xml);
    // The size is checked before the lookups, because operator[] would quietly add a missing key.
    ASSERT_EQ(m.size(), 9u);
    EXPECT_EQ(m["name"].asString(), "ship & co");
    EXPECT_EQ(m["count"].getType(), Value::Type::INTEGER);
    EXPECT_EQ(m["count"].asInt(), -42);
    EXPECT_FLOAT_EQ(m["speed"].asFloat(), 25.0f);
    EXPECT_TRUE(m["on"].asBool());
    EXPECT_FALSE(m["off"].asBool());
    // Dates and data blocks are kept as their text: the base64 is not decoded.
    EXPECT_EQ(m["when"].asString(), "2020-01-02T03:04:05Z");
    EXPECT_EQ(m["blob"].asString(), "AAEC");
    // An empty string element is still a string and not a null value.
    EXPECT_EQ(m["empty"].getType(), Value::Type::STRING);
    const ValueVector& list = m["list"].asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    // The list is const, so its map cannot be read with operator[]; valueForKey works on a const
    // map.
    const ValueVector& inner = valueForKey(list[1].asValueMap(), "inner").asValueVector();
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].asString(), "deep");
    // A self-closing array is a vector with no elements, which differs from a null value.
    EXPECT_EQ(list[2].getType(), Value::Type::VECTOR);
    EXPECT_TRUE(list[2].asValueVector().empty());
}

TEST(PropertyList, ScalarConversions) {
    // Text with a fraction converts to an int by dropping the fraction, as a double does. The cut
    // goes towards zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(Value("12.75").asInt(), 12);
    EXPECT_FLOAT_EQ(Value("12.75").asFloat(), 12.75f);
    EXPECT_FLOAT_EQ(Value(3).asFloat(), 3.0f);
    EXPECT_EQ(Value(7.9).asInt(), 7);
    EXPECT_EQ(Value(-7.9).asInt(), -7);
    EXPECT_EQ(Value(true).asInt(), 1);
    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_EQ(Value(15).asString(), "15");
    EXPECT_EQ(Value(0.5).asString(), "0.5");
    // Strings are judged by what they say: "0" and "false" are false although they are not empty.
    EXPECT_FALSE(Value("0").asBool());
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_TRUE(Value("1").asBool());
    EXPECT_TRUE(Value(2).asBool());
    EXPECT_EQ(Value().asInt(), 0);
    EXPECT_EQ(Value().asString(), "");
    // Containers asked of a scalar are empty.
    const Value scalar(5);
    EXPECT_TRUE(scalar.asValueMap().empty());
    EXPECT_TRUE(scalar.asValueVector().empty());
}

TEST(PropertyList, CopiesAreDeep) {
    ValueMap m;
    m["a"] = Value(ValueVector{Value(1), Value("x")});
    Value original(m);
    Value copy = original;
    // Pushes into a vector two levels down. Were any level shared between the copies, the
    // original's count would change from 2 to 3.
    copy.asValueMap()["a"].asValueVector().push_back(Value(3));
    EXPECT_EQ(original.asValueMap().at("a").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("a").asValueVector().size(), 3u);
    EXPECT_NE(original, copy);
    Value moved = std::move(copy);
    // A moved-from value is null by this class's own rule, which is stronger than the unspecified
    // state that moved-from standard library objects generally have.
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(moved.asValueMap().at("a").asValueVector()[2].asInt(), 3);
}

TEST(PropertyList, IntegersOutsideIntRangeKeepTheirMagnitude) {
    ValueMap m =
        parseMap("<plist><dict><key>big</key><integer>4294967296</integer></dict></plist>");
    // 4294967296 is 2^32, one past the largest unsigned 32-bit number. A double holds it exactly,
    // so the comparison can be strict.
    EXPECT_DOUBLE_EQ(m["big"].asDouble(), 4294967296.0);
}

// Each document has a single defect, apart from the empty and non-XML texts. The last one is a
// valid list whose root is an array, which a map reader also answers with an empty map.
TEST(PropertyList, MalformedDocumentsGiveEmptyResults) {
    const char* cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>x</string>",         // unterminated
        "<plist><dict><key>a</key></dict></plist>",            // key without value
        "<plist><dict><string>x</string></dict></plist>",      // value without key
        "<plist><dict><key>a</key><bogus/></dict></plist>",    // unknown element
        "<plist></plist>",                                     // no root value
        "<plist><array><integer>1</integer></array></plist>",  // root is not a dict
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(parseMap(c).empty());
    }
    // The flag starts as true, so it can only end up false if parse writes to it.
    bool ok = true;
    const std::string bad = "<plist><dict><key>a</key></dict></plist>";
    PropertyList::parse(bad.data(), bad.size(), &ok);
    EXPECT_FALSE(ok);
}

TEST(PropertyList, ExcessiveNestingIsRejected) {
    std::string deep = "<plist>";
    // The tags balance, so the depth of 1000 is the one reason left to refuse the document.
    for (int i = 0; i < 1000; ++i) deep += "<array>";
    for (int i = 0; i < 1000; ++i) deep += "</array>";
    deep += "</plist>";
    bool ok = true;
    Value v = PropertyList::parse(deep.data(), deep.size(), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(v.isNull());
}

TEST(PropertyList, ReadsFilesAndReturnsEmptyForMissingOnes) {
    TempDir dir;
    std::string path = dir.write(
        "a.plist", "<plist version=\"1.0\"><dict><key>k</key><real>1.5</real></dict></plist>");
    ValueMap m = PropertyList::getValueMapFromFile(path);
    EXPECT_FLOAT_EQ(valueForKey(m, "k").asFloat(), 1.5f);
    // A missing key gives a null value, so callers can convert the result without testing for the
    // key first.
    EXPECT_TRUE(valueForKey(m, "missing").isNull());
    EXPECT_TRUE(PropertyList::getValueMapFromFile(dir.file("nope.plist")).empty());
    // The root is an array here, which needs the vector reader instead of the map reader.
    std::string arr = dir.write("b.plist", "<plist><array><true/><false/></array></plist>");
    ValueVector v = PropertyList::getValueVectorFromFile(arr);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(v[0].asBool());
}

}  // namespace
}  // namespace eng
