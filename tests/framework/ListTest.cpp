/*
 * Checks a doubly linked list by editing it through node iterators and then reading it from both
 * ends. Most tests build a list with Append and hand the expected values to ExpectLinks, which
 * compares the forward and backward walks and the outer links of the end nodes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/List.h"

namespace {

template <class T>
std::vector<T> Forward(const List<T>& list) {
    std::vector<T> out;
    for (auto* n = list.head; n; n = n->next) out.push_back(n->value);
    return out;
}

// Walks backwards too, so a broken prev link shows.
template <class T>
std::vector<T> Backward(const List<T>& list) {
    std::vector<T> out;
    // Inserting at the front undoes the reversed walk: visiting 3, 2, 1 yields {1, 2, 3}, so both
    // directions compare with the same expected values.
    for (auto* n = list.tail; n; n = n->prev) out.insert(out.begin(), n->value);
    return out;
}

template <class T>
void ExpectLinks(const List<T>& list, const std::vector<T>& expected) {
    EXPECT_EQ(Forward(list), expected);
    EXPECT_EQ(Backward(list), expected);
    if (expected.empty()) {
        EXPECT_EQ(list.head, nullptr);
        EXPECT_EQ(list.tail, nullptr);
    } else {
        EXPECT_EQ(list.head->prev, nullptr);
        EXPECT_EQ(list.tail->next, nullptr);
    }
}

// On an empty list the tail is null, and AddAfter then makes the value the first node. The
// returned iterator points to the new node.
List<int>::Iterator Append(List<int>& list, int v) { return list.AddAfter(list.tail, v); }

TEST(ListTest, RemovingTheOnlyNodeEmptiesTheList) {
    List<int> list;
    auto it = Append(list, 5);
    EXPECT_EQ(list.head, it);
    EXPECT_EQ(list.tail, it);
    EXPECT_EQ(list.Remove(it), 5);
    ExpectLinks(list, {});
}

TEST(ListTest, RemovingHeadMiddleOrTailRelinksNeighbours) {
    struct Case {
        int index;
        std::vector<int> left;
    };
    for (const Case& c : {Case{0, {2, 3, 4}}, Case{1, {1, 3, 4}}, Case{3, {1, 2, 3}}}) {
        List<int> list;
        std::vector<List<int>::Iterator> its;
        for (int v : {1, 2, 3, 4}) its.push_back(Append(list, v));
        // The value at index i is i + 1, so the returned value shows that the right node was
        // removed.
        EXPECT_EQ(list.Remove(its[c.index]), c.index + 1);
        ExpectLinks(list, c.left);
    }
}

TEST(ListTest, AddAfterTailAppendsAndAddBeforeHeadPrepends) {
    List<int> list;
    Append(list, 2);
    Append(list, 3);
    list.AddBefore(list.head, 1);
    Append(list, 4);
    ExpectLinks(list, {1, 2, 3, 4});
    // In the middle, both ways.
    auto second = list.head->next;
    // second keeps pointing at the node holding 2 through both insertions, so 20 lands after it
    // and 10 before it.
    list.AddAfter(second, 20);
    list.AddBefore(second, 10);
    ExpectLinks(list, {1, 10, 2, 20, 3, 4});
}

TEST(ListTest, NullIteratorOnANonEmptyListKeepsEveryNode) {
    // A null iterator means "the end it names": after the tail, before the head.
    List<int> list;
    Append(list, 2);
    list.AddAfter(nullptr, 3);
    list.AddBefore(nullptr, 1);
    ExpectLinks(list, {1, 2, 3});
    EXPECT_EQ(list.Remove(nullptr), 0);
    ExpectLinks(list, {1, 2, 3});
}

TEST(ListTest, AddListAppendsCopiesInOrder) {
    List<int> list;
    List<int> empty;
    Append(list, 1);
    list.AddList(empty);
    ExpectLinks(list, {1});

    List<int> three;
    for (int v : {7, 8, 9}) Append(three, v);
    list.AddList(three);
    ExpectLinks(list, {1, 7, 8, 9});
    ExpectLinks(three, {7, 8, 9});  // the source is untouched

    // The copy has to stop at the node that was last when it began; following the growing tail
    // would never end.
    list.AddList(list);  // appending itself doubles it once
    ExpectLinks(list, {1, 7, 8, 9, 1, 7, 8, 9});
}

TEST(ListTest, ClearAndDestructorLeavePointeesAlive) {
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    {
        List<int*> list;
        list.AddAfter(list.tail, a.get());
        list.AddAfter(list.tail, b.get());
        list.Clear();
        EXPECT_EQ(list.head, nullptr);
        // Gives the destructor a node to free and shows that the list is usable after Clear. The
        // list holds raw pointers, so deleting what they point to would clash with the shared_ptr
        // owners.
        list.AddAfter(list.tail, a.get());
    }  // destructor clears the rest
    EXPECT_EQ(*a, 1);
    EXPECT_EQ(*b, 2);
    EXPECT_EQ(a.use_count(), 1);
}

TEST(ListTest, StructuresComeBackWhole) {
    struct Point {
        float x, y;
        int tag;
    };
    List<Point> list;
    list.AddAfter(list.tail, Point{1.5f, -2.25f, 9});
    list.AddAfter(list.tail, Point{3.0f, 4.0f, 1});
    Point p = list.Remove(list.head);
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, -2.25f);
    EXPECT_EQ(p.tag, 9);
    EXPECT_EQ(list.head, list.tail);
}

TEST(ListTest, FindReturnsTheFirstMatchingNode) {
    List<int> list;
    for (int v : {4, 5, 4}) Append(list, v);
    EXPECT_EQ(list.Find(4), list.head);
    EXPECT_EQ(list.Find(6), nullptr);
    EXPECT_TRUE(list.Contains(list.tail));
    List<int> other;
    Append(other, 4);
    // The other list's node also holds 4, so Contains goes by the node itself and not by its
    // value.
    EXPECT_FALSE(list.Contains(other.head));
}

}  // namespace
