/*
 * Pins down the property table and its enum name lists: adding, typed reads and writes, removal,
 * and the bytes that Save writes and Load reads. An entry is found by category plus name or by
 * index, and it carries a type, flags and a modified mark. Getters and setters convert between
 * some types and otherwise fall back to defaults or leave the entry alone. Records travel through
 * a CStoreBuffer, so some cases build them by hand with its Store calls to reach input such as
 * over-long names or a wrong count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fx/core/ObjectProperties.h"
#include "fx/core/StoreBuffer.h"

TEST(PropertyEnum, CaseInsensitiveListAndRecord) {
    CPropertyEnum e;
    e.Add("AVERAGE");
    e.Add("ADD");
    e.Add("add");  // same ignoring case
    e.Add("Sub");
    ASSERT_EQ(e.Count(), 3);
    EXPECT_EQ(e.GetIndex("Add"), 1);
    EXPECT_EQ(e.GetIndex("nope"), -1);
    EXPECT_EQ(e.Get(3), nullptr);
    EXPECT_EQ(e.Get(-1), nullptr);
    // Removal does not keep order: {AVERAGE, ADD, Sub} becomes {Sub, ADD}. Sub moves from index 2
    // to 0, so an index taken before a Remove may name another entry afterwards.
    e.Remove("average");  // the last entry fills the gap
    ASSERT_EQ(e.Count(), 2);
    EXPECT_STREQ(e.Get(0), "Sub");
    EXPECT_STREQ(e.Get(1), "ADD");

    // Names longer than 63 characters are cut to fit the field.
    std::string longName(100, 'n');
    e.Add(longName.c_str());
    EXPECT_EQ(strlen(e.Get(2)), 63u);

    CStoreBuffer b;
    ASSERT_TRUE(e.Save(b));
    // The record is a four-byte little-endian count followed by zero-terminated names. Only the
    // first two names are compared here; the 63-character third one is checked after loading.
    const unsigned char head[] = {3, 0, 0, 0, 'S', 'u', 'b', 0, 'A', 'D', 'D', 0};
    EXPECT_EQ(memcmp(b.data, head, sizeof(head)), 0);
    CPropertyEnum back;
    ASSERT_TRUE(back.Load(b));
    EXPECT_EQ(back.Count(), 3);
    EXPECT_EQ(strlen(back.Get(2)), 63u);

    // A record with a 64-character name keeps 63 and stays in step.
    CStoreBuffer r;
    int count = 2;
    r.StoreLong(count);
    r.StoreString(std::string(64, 'x').c_str());
    r.StoreString("next");
    CPropertyEnum loaded;
    // The loader has to consume all 64 characters and the terminator. If it stopped after the 63
    // it keeps, the second name would come out as "x" instead of "next".
    ASSERT_TRUE(loaded.Load(r));
    EXPECT_EQ(strlen(loaded.Get(0)), 63u);
    EXPECT_STREQ(loaded.Get(1), "next");

    CPropertyEnum copy;
    copy.Add("old");
    // Copy replaces the whole list instead of merging, so "old" is gone and only the two loaded
    // names remain.
    copy.Copy(loaded);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetIndex("old"), -1);
}

TEST(ObjectProperties, AddersAndTypeMismatch) {
    CObjectProperties t;
    EXPECT_TRUE(t.AddF("Display", "Transparency", 0.5f, 1));
    // An existing key keeps its type: adding it again as a bool is refused, and the stored 0.5 and
    // the count stay as they were.
    EXPECT_FALSE(t.AddB("Display", "Transparency", true, 1));
    EXPECT_EQ(t.GetValF("Display", "Transparency"), 0.5f);
    EXPECT_EQ(t.GetCount(), 1);

    EXPECT_TRUE(t.AddI("Emit", "Count", 3, 1));
    EXPECT_TRUE(t.AddI("Emit", "Count", 9, 2));  // overwrites, flags unchanged, not modified
    EXPECT_EQ(t.GetValI("Emit", "Count"), 9);
    EXPECT_EQ(t.GetPropertyFlags(1), 1);
    EXPECT_FALSE(t.IsModified("Emit", "Count"));
    EXPECT_FALSE(t.AddS("Emit", "Name", nullptr, 1));
    EXPECT_EQ(t.Add(nullptr, "x", PROPERTY_INT, 1), nullptr);
    EXPECT_EQ(t.Add("c", nullptr, PROPERTY_INT, 1), nullptr);

    // Case-sensitive keys; IsValid(category) ignores case.
    EXPECT_EQ(t.FindProperty("emit", "Count"), nullptr);
    EXPECT_TRUE(t.IsValid("emit"));
    EXPECT_FALSE(t.IsValid(nullptr));
    EXPECT_FALSE(t.IsValid("Emit", "count"));

    // Over-long names are cut to 64 characters and still found under the long name.
    std::string longName(80, 'k');
    EXPECT_TRUE(t.AddI("Emit", longName.c_str(), 1, 1));
    EXPECT_TRUE(t.AddI("Emit", longName.c_str(), 2, 1));
    // The three entries are Transparency, Count and one long name. The refused adds left nothing
    // behind, and the second long add found the first through the same cut key.
    EXPECT_EQ(t.GetCount(), 3);
    EXPECT_EQ(strlen(t.GetPropertyName(2)), 64u);
    std::string longText(300, 't');
    EXPECT_TRUE(t.AddS("Emit", "Text", longText.c_str(), 1));
    EXPECT_EQ(strlen(t.GetValS("Emit", "Text")), 256u);
}

TEST(ObjectProperties, GettersGiveTypeDefaults) {
    CObjectProperties t;
    t.AddB("c", "b", true, 1);
    t.AddF("c", "f", -2.9f, 1);
    t.AddI("c", "i", 4, 1);
    t.AddVec3("c", "v3", vector3(1, 2, 3), 1);
    t.AddColor("c", "col", color4(0.1f, 0.2f, 0.3f, 0.4f), 1);
    t.AddAbstract("c", "head", 2);

    EXPECT_STREQ(t.GetValS("c", "b"), "True");
    t.SetYesNo(true);
    EXPECT_STREQ(t.GetValS("c", "b"), "Yes");
    t.SetYesNo(false);
    EXPECT_STREQ(t.GetValS("c", "f"), "Invalid Type");
    EXPECT_EQ(t.GetValS("c", "missing"), nullptr);

    EXPECT_EQ(t.GetValI("c", "f"), -2);  // toward zero
    EXPECT_EQ(t.GetValI("c", "v3"), -1);
    EXPECT_EQ(t.GetValI("c", "missing"), -1);
    // Numeric getters convert between int and float, but a vector gives -1. A missing key gives -1
    // as an int and 0.0 as a float, so a caller that must tell absent from stored cannot rely on
    // the value alone.
    EXPECT_EQ(t.GetValF("c", "i"), 4.0f);
    EXPECT_EQ(t.GetValF("c", "v3"), -1.0f);
    EXPECT_EQ(t.GetValF("c", "missing"), 0.0f);
    EXPECT_TRUE(t.GetValB("c", "f"));
    EXPECT_FALSE(t.GetValB("c", "v3"));

    EXPECT_EQ(t.GetValColor("c", "missing"), color4(0, 0, 0, 1));
    EXPECT_EQ(t.GetValColor("c", "v3"), color4(0, 0, 0, 1));
    EXPECT_EQ(t.GetValColor("c", "col"), color4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(t.GetValVec3("c", "v3"), vector3(1, 2, 3));
    // A rotation and a vec3 are distinct property types although both use vector3, so asking for
    // the wrong one gives the zero default and not (1, 2, 3).
    EXPECT_EQ(t.GetValRot("c", "v3"), vector3());
    // The enum index defaults differ from GetValI: missing gives 0 here, and -1 means the property
    // exists with a type that has no index.
    EXPECT_EQ(t.GetValEnumI("c", "missing"), 0);
    EXPECT_EQ(t.GetValEnumI("c", "f"), -1);
    EXPECT_STREQ(t.GetValEnum("c", "f"), "Invalid Type");
    EXPECT_EQ(t.GetValEnum("c", "missing"), nullptr);

    EXPECT_EQ(t.GetPropertyType(5), PROPERTY_ABSTRACT);
    // Six entries occupy indexes 0 to 5, so 6 is the first one out of range. Bad indexes give -1
    // for the type and null for names and enum lists.
    EXPECT_EQ(t.GetPropertyType(6), -1);
    EXPECT_EQ(t.GetPropertyName(-1), nullptr);
    EXPECT_EQ(t.GetPropertyEnum(9), nullptr);
}

TEST(ObjectProperties, SettersMarkOnlyChanges) {
    CObjectProperties t;
    t.AddF("c", "f", 1.5f, 1);
    t.AddI("c", "i", 0, 1);
    t.AddVec3("c", "v3", vector3(1, 2, 3), 1);
    t.AddVec4("c", "v4", vector4(1, 2, 3, 4), 1);
    t.AddS("c", "s", "text", 1);

    // The equal write has to come before the changing one, because a mark that is already set
    // would hide whether an equal write sets it.
    t.SetValF("c", "f", 1.5f);
    EXPECT_FALSE(t.IsModified("c", "f"));
    t.SetValF("c", "f", 2.0f);
    EXPECT_TRUE(t.IsModified("c", "f"));
    EXPECT_TRUE(t.IsModified(0));
    EXPECT_FALSE(t.IsModified(7));

    // Setters convert to the type of the entry, never the other way round: 2.9 is stored in the
    // int as 2, true in the float as 1.0, and 7 as 7.0.
    t.SetValF("c", "i", 2.9f);
    EXPECT_EQ(t.GetValI("c", "i"), 2);
    t.SetValB("c", "f", true);
    EXPECT_EQ(t.GetValF("c", "f"), 1.0f);
    t.SetValI("c", "f", 7);
    EXPECT_EQ(t.GetValF("c", "f"), 7.0f);

    t.SetValVec2("c", "v3", vector2(5, 6));  // z becomes 0
    EXPECT_EQ(t.GetValVec3("c", "v3"), vector3(5, 6, 0));
    // Widening works for the setter only. The vec2 write above reached the vec3 entry, but reading
    // that entry as a vec2 gives the zero default.
    EXPECT_EQ(t.GetValVec2("c", "v3"), vector2(0, 0));
    EXPECT_TRUE(t.IsModified("c", "v3"));

    t.SetValVec4("c", "v4", vector4(1, 2, 3, 4));
    EXPECT_FALSE(t.IsModified("c", "v4"));
    t.SetValVec3("c", "v4", vector3(1, 2, 3));  // same x, y, z: no change, w kept
    EXPECT_FALSE(t.IsModified("c", "v4"));
    EXPECT_EQ(t.GetValVec4("c", "v4"), vector4(1, 2, 3, 4));
    // A color may be written to a vec4 entry. Only the fourth component differs, 5 against 4, so
    // this shows that w takes part in the comparison.
    t.SetValColor("c", "v4", color4(1, 2, 3, 5));
    EXPECT_TRUE(t.IsModified("c", "v4"));
    t.SetValRot("c", "f", vector3(1, 1, 1));  // wrong type: ignored
    EXPECT_EQ(t.GetValF("c", "f"), 7.0f);

    t.SetValS("c", "s", "text");
    EXPECT_FALSE(t.IsModified("c", "s"));
    t.SetValS("c", "s", nullptr);
    t.SetValS("c", "s", "new");
    EXPECT_STREQ(t.GetValS("c", "s"), "new");
    EXPECT_TRUE(t.IsModified("c", "s"));
}

TEST(ObjectProperties, EnumSelection) {
    CObjectProperties t;
    CPropertyEnum modes;
    modes.Add("AVERAGE");
    modes.Add("ADD");
    ASSERT_TRUE(t.AddEnum("Blend", "Mode", modes, 1));
    // The name is matched ignoring case and stored as its index, so reading it back gives the
    // spelling of the list, "ADD".
    t.SetValEnum("Blend", "Mode", "add");
    EXPECT_EQ(t.GetValEnumI("Blend", "Mode"), 1);
    EXPECT_STREQ(t.GetValEnum("Blend", "Mode"), "ADD");
    EXPECT_TRUE(t.IsModified("Blend", "Mode"));
    t.SetValEnum("Blend", "Mode", 5);  // out of range: ignored
    EXPECT_EQ(t.GetValEnumI("Blend", "Mode"), 1);
    t.SetValEnum("Blend", "Mode", 0);
    EXPECT_EQ(t.GetValI("Blend", "Mode"), 0);
    // An unknown name is not ignored like an out-of-range number: it clears the selection to -1,
    // and the text getter then returns null while the list keeps its two names.
    t.SetValEnum("Blend", "Mode", "none");
    EXPECT_EQ(t.GetValEnumI("Blend", "Mode"), -1);
    EXPECT_EQ(t.GetValEnum("Blend", "Mode"), nullptr);
    EXPECT_EQ(t.GetPropertyEnum(0)->Count(), 2);

    t.AddF("Blend", "Level", 2.7f, 1);
    t.SetValEnum("Blend", "Level", 2);  // truncated 2.7 equals 2: no change
    EXPECT_FALSE(t.IsModified("Blend", "Level"));
    t.SetValEnum("Blend", "Level", 3);
    EXPECT_EQ(t.GetValF("Blend", "Level"), 3.0f);
    t.AddS("Blend", "Name", "a", 1);
    t.SetValEnum("Blend", "Name", "b");
    EXPECT_STREQ(t.GetValS("Blend", "Name"), "b");

    // Entries Mode, Level, Name become Level, Name. Later entries shift down here, unlike
    // CPropertyEnum::Remove, which moves the last one into the gap.
    t.Remove("Blend", "Mode");
    EXPECT_EQ(t.GetCount(), 2);
    EXPECT_STREQ(t.GetPropertyName(0), "Level");  // order kept
    t.Remove("Blend", nullptr);
    EXPECT_EQ(t.GetCount(), 2);
}

TEST(ObjectProperties, SaveWritesFlaggedRecordsAndLoadReadsThemBack) {
    CObjectProperties t;
    t.AddI("A", "one", 5, 1);
    t.AddI("A", "two", 6, 2);
    t.AddB("A", "three", true, 1);
    CStoreBuffer b;
    ASSERT_TRUE(t.Save(b));
    // Each record holds type, name, category, flags, a one-byte modified mark and the value. The
    // second record begins with the 1 that ends the row of the first, and its bool value takes
    // four bytes. "two" is absent because its flags are 2, while the entries with flags 1 are
    // written.
    const std::vector<unsigned char> expected = {
        2, 0, 0, 0,  // count of flagged records
        2, 0, 0, 0,   'o', 'n', 'e', 0,   'A', 0,   1, 0, 0, 0, 0, 5, 0, 0, 0, 1,
        0, 0, 0, 't', 'h', 'r', 'e', 'e', 0,   'A', 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(b.data, b.data + b.length), expected);

    CObjectProperties back;
    ASSERT_TRUE(back.Load(b));
    EXPECT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetValI("A", "one"), 5);
    EXPECT_TRUE(back.GetValB("A", "three"));

    // Every type round-trips, including the modified mark and an enum list.
    CObjectProperties all;
    CPropertyEnum e;
    e.Add("x");
    e.Add("y");
    all.AddS("c", "s", "str", 1);
    all.AddF("c", "f", 0.25f, 1);
    all.AddVec2("c", "v2", vector2(1, 2), 1);
    all.AddVec3("c", "v3", vector3(1, 2, 3), 1);
    all.AddVec4("c", "v4", vector4(1, 2, 3, 4), 1);
    all.AddColor("c", "col", color4(1, 0, 0, 1), 1);
    all.AddRot("c", "rot", vector3(0, 90, 0), 1);
    all.AddEnum("c", "e", e, 1);
    // Selecting "y" after adding sets the modified mark, so the round trip carries a true mark and
    // a nonzero index.
    all.SetValEnum("c", "e", 1);
    all.AddAbstract("c", "abs", 1);
    CStoreBuffer ab;
    ASSERT_TRUE(all.Save(ab));
    CObjectProperties r;
    ASSERT_TRUE(r.Load(ab));
    // No bytes left over means that each type read exactly as much as it wrote; a mismatch in one
    // would shift the records after it.
    EXPECT_EQ(ab.BytesLeft(), 0);
    EXPECT_EQ(r.GetCount(), 9);
    EXPECT_STREQ(r.GetValS("c", "s"), "str");
    EXPECT_EQ(r.GetValVec4("c", "v4"), vector4(1, 2, 3, 4));
    EXPECT_EQ(r.GetValRot("c", "rot"), vector3(0, 90, 0));
    EXPECT_STREQ(r.GetValEnum("c", "e"), "y");
    EXPECT_TRUE(r.IsModified("c", "e"));
    EXPECT_EQ(r.GetPropertyType(8), PROPERTY_ABSTRACT);
}

TEST(ObjectProperties, LoadStopsAtBadOrTruncatedRecords) {
    CObjectProperties t;
    t.AddI("A", "one", 5, 1);
    t.AddS("A", "two", "hello", 1);
    CStoreBuffer b;
    t.Save(b);
    // Cut inside the second record: the first stays, the half-read one is dropped.
    CStoreBuffer cut;
    // The three missing bytes belong to the value, which ends the record, so the load fails only
    // after the type, names and flags of "two" have been read.
    cut.StoreBuffer(b.data, b.length - 3);
    CObjectProperties r;
    EXPECT_FALSE(r.Load(cut));
    EXPECT_EQ(r.GetCount(), 1);

    // A count that the bytes cannot hold, and a negative one.
    for (int count : {-1, 1000000}) {
        CStoreBuffer c;
        c.StoreLong(count);
        // Skipping four bytes drops the real count and keeps both valid records behind the false
        // one. Still none is loaded, and the entry r held from the previous load is gone too.
        c.StoreBuffer(b.data + 4, b.length - 4);
        EXPECT_FALSE(r.Load(c)) << count;
        EXPECT_EQ(r.GetCount(), 0);
    }

    // A 70-character name in the record keeps 64 characters and the fields after it.
    CStoreBuffer n;
    int one = 1, type = PROPERTY_INT, flags = 1, value = 42;
    bool modified = true;
    n.StoreLong(one);
    n.StoreLong(type);
    n.StoreString(std::string(70, 'n').c_str());
    n.StoreString("cat");
    n.StoreLong(flags);
    n.StoreBool(modified);
    n.StoreLong(value);
    // The six extra characters and the terminator must be skipped. Otherwise the category would
    // read "nnnnnn" and the flags, mark and value would be taken from the wrong bytes.
    ASSERT_TRUE(r.Load(n));
    EXPECT_EQ(strlen(r.GetPropertyName(0)), 64u);
    EXPECT_STREQ(r.GetPropertyCategory(0), "cat");
    EXPECT_TRUE(r.IsModified(0));
    EXPECT_EQ(r.GetProperty(0)->intValue, 42);
}
