/*
 * Carries one list through append, walk, unlink and prepend, so each step relies on the links the
 * previous one left. The items are locals linked by address, and Unlink takes no list argument.
 */
#include <gtest/gtest.h>

#include "fx/core/Node.h"

namespace {
struct Item : CNode {
    int id;
    explicit Item(int i) : id(i) {}
};
}  // namespace

TEST(NodeList, AppendWalkAndUnlink) {
    CNodeList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.First()->next, nullptr);  // the end word
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.RemHead(), nullptr);

    Item a(1), b(2), c(3);
    EXPECT_FALSE(a.IsLinked());
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    EXPECT_EQ(list.Count(), 3);
    int ids[3], n = 0;
    // Testing node->next instead of node stops the walk before the end word, which is a non-null
    // CNode but not an Item.
    for (CNode* node = list.First(); node->next; node = node->next)
        ids[n++] = static_cast<Item*>(node)->id;
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[2], 3);
    EXPECT_EQ(list.Tail(), &c);
    EXPECT_EQ(list.At(1), &b);
    EXPECT_EQ(list.At(3), nullptr);

    b.Unlink();
    EXPECT_EQ(b.next, nullptr);
    EXPECT_EQ(b.prev, nullptr);
    EXPECT_FALSE(list.Contains(&b));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(a.next, &c);
    c.Unlink();
    EXPECT_EQ(list.Tail(), &a);
    EXPECT_EQ(list.RemHead(), &a);
    EXPECT_TRUE(list.IsEmpty());
    list.AddHead(&b);
    list.AddHead(&a);
    EXPECT_EQ(list.Head(), &a);
    EXPECT_EQ(list.Tail(), &b);
}
