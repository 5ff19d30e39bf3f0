/*
 * Pins down the growth rules and the edge cases of the two dynamic arrays, CDynArray and
 * CDynPtrArray. Capacity and count are checked apart, since reserving room in CDynArray adds no
 * elements, while SetSize on CDynPtrArray does create null entries. The expected capacities are
 * exact, so a change to a growth formula fails here even when the contents stay right.
 */
#include <gtest/gtest.h>

#include "fx/core/DynArray.h"
#include "fx/core/DynPtrArray.h"

TEST(DynArray, GrowthWithFactorOne) {
    CDynArray<int> a;
    int caps[5];
    for (int i = 0; i < 5; ++i) {
        a.Append(i * 10);
        caps[i] = a.capacity;
    }
    // The first append reserves two slots, the second uses the spare one, and from then on each
    // append grows the array by one.
    EXPECT_EQ(caps[0], 2);
    EXPECT_EQ(caps[1], 2);
    EXPECT_EQ(caps[2], 3);
    EXPECT_EQ(caps[3], 4);
    EXPECT_EQ(caps[4], 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a[i], i * 10);

    CDynArray<int> b;
    b.Resize(10);
    EXPECT_EQ(b.capacity, 10);
    EXPECT_EQ(b.count, 0);

    CDynArray<int> doubling;
    doubling.growFactor = 2.0f;
    for (int i = 0; i < 5; ++i) doubling.Append(i);
    EXPECT_EQ(doubling.capacity, 8);
}

TEST(DynArray, SetSizeAndDeleteKeepingOrder) {
    CDynArray<int> a;
    // Sizes of zero or less are refused and allocate nothing.
    EXPECT_FALSE(a.SetSize(0));
    EXPECT_EQ(a.items, nullptr);
    EXPECT_FALSE(a.SetSize(-4));
    EXPECT_EQ(a.items, nullptr);
    EXPECT_TRUE(a.SetSize(5));
    EXPECT_EQ(a.capacity, 5);
    EXPECT_EQ(a.count, 0);

    CDynArray<const char*> p;
    const char* names[] = {"a", "b", "c", "d"};
    for (const char* n : names) p.Append(n);
    // Index 4 equals the count, so it is already out of range.
    EXPECT_FALSE(p.DeleteIndexKeepingOrder(4));
    EXPECT_FALSE(p.DeleteIndexKeepingOrder(-1));
    EXPECT_EQ(p.count, 4);
    EXPECT_TRUE(p.DeleteIndexKeepingOrder(1));
    ASSERT_EQ(p.count, 3);
    EXPECT_STREQ(p[0], "a");
    EXPECT_STREQ(p[1], "c");
    EXPECT_STREQ(p[2], "d");
}

TEST(DynPtrArray, AutomaticGrowthSteps) {
    CDynPtrArray a;
    // With -1 and no step set earlier, growth is an eighth of the old size held between 4 and
    // 1024: 1 grows by 4, 80 by 10, and 9000 by 1024 instead of 1125.
    a.SetSize(1, -1);
    EXPECT_EQ(a.capacity, 1);
    a.SetSize(2, -1);
    EXPECT_EQ(a.capacity, 5);  // 1 + 4
    EXPECT_EQ(a[1], nullptr);

    CDynPtrArray b;
    b.SetSize(80, -1);
    EXPECT_EQ(b.capacity, 80);
    b.SetSize(81, -1);
    EXPECT_EQ(b.capacity, 90);  // 80 + 80 / 8

    CDynPtrArray c;
    c.SetSize(9000, -1);
    c.SetSize(9001, -1);
    EXPECT_EQ(c.capacity, 10024);  // 9000 + 1024

    CDynPtrArray d;
    d.SetSize(3, 16);
    // The step 16 from the previous call is remembered when -1 is passed, giving 3 + 16 = 19.
    d.SetSize(4, -1);
    EXPECT_EQ(d.capacity, 19);
    d.SetSize(0, -1);
    EXPECT_EQ(d.items, nullptr);
    EXPECT_EQ(d.capacity, 0);
}

TEST(DynPtrArray, InsertRemoveAppendCopyRefit) {
    int x[4];
    void* p = &x[0];
    CDynPtrArray a;
    for (int i = 1; i < 4; ++i) a.Add(&x[i]);
    // Inserting past the end first fills the gap: entries 3 to 6 become null and the two copies
    // make the count 9.
    a.InsertAt(7, p, 2);
    ASSERT_EQ(a.count, 9);
    for (int i = 3; i < 7; ++i) EXPECT_EQ(a[i], nullptr) << i;
    EXPECT_EQ(a[7], p);
    EXPECT_EQ(a[8], p);

    a.InsertAt(1, p, 2);  // in the middle: the rest moves up
    ASSERT_EQ(a.count, 11);
    EXPECT_EQ(a[0], &x[1]);
    EXPECT_EQ(a[1], p);
    EXPECT_EQ(a[2], p);
    EXPECT_EQ(a[3], &x[2]);

    int cap = a.capacity;
    a.RemoveAt(9, 2);  // the last two: only the count drops
    EXPECT_EQ(a.count, 9);
    EXPECT_EQ(a.capacity, cap);
    a.RemoveAt(0, 3);
    EXPECT_EQ(a[0], &x[2]);
    EXPECT_EQ(a.count, 6);

    CDynPtrArray b;
    b.Add(&x[3]);
    // Append returns the index of the first element added, which is the old count.
    EXPECT_EQ(b.Append(a), 1);
    EXPECT_EQ(b.count, 7);
    EXPECT_EQ(b[1], &x[2]);
    // Inserts the six elements of a in front of the seven in b, so the former first element moves
    // to index 6.
    b.InsertAt(0, &a);
    EXPECT_EQ(b.count, 13);
    EXPECT_EQ(b[0], &x[2]);
    EXPECT_EQ(b[6], &x[3]);

    CDynPtrArray c;
    c.Copy(b);
    EXPECT_EQ(c.count, 13);
    EXPECT_EQ(c[12], b[12]);
    c.Refit();
    EXPECT_EQ(c.capacity, 13);
    // Writing at index 20 stretches the count to 21 and leaves null in between.
    c.SetAtGrow(20, p);
    EXPECT_EQ(c.count, 21);
    EXPECT_EQ(c[15], nullptr);
    EXPECT_EQ(c[20], p);
}
