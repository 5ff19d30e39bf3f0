#pragma once

#include <cassert>

// A doubly linked list of values held by copy, one heap node per element. Pointer values
// are not owned: removing or clearing never destroys what they point to. Callers walk it
// inline (from `head` along `next`) and append with AddAfter(tail, v).
//
// Removed nodes are kept on a spare chain and reused by the next additions, so a list whose
// length goes up and down within its peak (the play layer's object pools, every frame)
// allocates nothing once it has reached that peak. The destructor frees them.
template <class T>
class List {
  public:
    struct Node {
        Node* next;
        Node* prev;
        T value;
    };
    // A node handle; null means none.
    using Iterator = Node*;

    Node* head = nullptr;
    Node* tail = nullptr;

    List() = default;
    ~List() {
        Clear();
        FreeSpareNodes();
    }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    // Links a copy of `v` right after `it`. A null `it` appends at the tail, which on an
    // empty list makes the new node head and tail.
    Iterator AddAfter(Iterator it, const T& v) {
        if (!it) it = tail;
        Node* n = NewNode(v);
        if (!it) {
            head = tail = n;
            return n;
        }
        if (it == tail) tail = n;
        if (it->next) it->next->prev = n;
        n->next = it->next;
        it->next = n;
        n->prev = it;
        return n;
    }

    // Links a copy of `v` right before `it`. A null `it` inserts at the head, which on an
    // empty list makes the new node head and tail.
    Iterator AddBefore(Iterator it, const T& v) {
        if (!it) it = head;
        Node* n = NewNode(v);
        if (!it) {
            head = tail = n;
            return n;
        }
        if (it == head) head = n;
        if (it->prev) it->prev->next = n;
        n->prev = it->prev;
        it->prev = n;
        n->next = it;
        return n;
    }

    // Unlinks and frees `it`'s node and returns its value. `it` must be a node of this
    // list; a null iterator gives a default value.
    T Remove(Iterator it) {
        if (!it) return T{};
        assert(Contains(it));
        if (it->prev) it->prev->next = it->next;
        if (it->next) it->next->prev = it->prev;
        if (it == head) head = it->next;
        if (it == tail) tail = it->prev;
        T value = it->value;
        it->value = T{};
        it->prev = nullptr;
        it->next = spare_;
        spare_ = it;
        return value;
    }

    // Appends a copy of every element of `other`, in its order.
    void AddList(const List& other) {
        // Stop at the other list's tail as it was, in case `other` is this list.
        Node* last = other.tail;
        for (Node* n = other.head; n; n = n->next) {
            AddAfter(tail, n->value);
            if (n == last) break;
        }
    }

    // Removes every node, the current tail first.
    void Clear() {
        while (tail) Remove(tail);
    }

    bool IsEmpty() const { return head == nullptr; }

    // The first node holding `v`, or null.
    Iterator Find(const T& v) const {
        for (Node* n = head; n; n = n->next)
            if (n->value == v) return n;
        return nullptr;
    }

    bool Contains(Iterator it) const {
        for (Node* n = head; n; n = n->next)
            if (n == it) return true;
        return false;
    }

    // Frees the nodes kept for reuse.
    void FreeSpareNodes() {
        while (spare_) {
            Node* n = spare_;
            spare_ = n->next;
            delete n;
            --nodeCount_;
        }
    }

    // Makes nodes now (kept for reuse) so that the list allocates nothing until it holds more
    // than `count` elements.
    void Reserve(int count) {
        while (nodeCount_ < count) {
            spare_ = new Node{spare_, nullptr, T{}};
            ++nodeCount_;
        }
    }

  private:
    Node* NewNode(const T& v) {
        if (!spare_) {
            ++nodeCount_;
            return new Node{nullptr, nullptr, v};
        }
        Node* n = spare_;
        spare_ = n->next;
        n->next = n->prev = nullptr;
        n->value = v;
        return n;
    }

    Node* spare_ = nullptr;  // removed nodes, linked through next
    int nodeCount_ = 0;      // nodes made: in the list and spare
};
