#pragma once

// The link of the effects engine's intrusive lists. Objects that sit in a list derive from it;
// both links are null while the node is unlinked.
class CNode {
  public:
    CNode* next = nullptr;
    CNode* prev = nullptr;

    bool IsLinked() const { return next != nullptr || prev != nullptr; }

    // Joins the neighbours and clears both links. Does nothing on an unlinked node.
    void Unlink() {
        if (next) next->prev = prev;
        if (prev) prev->next = next;
        next = nullptr;
        prev = nullptr;
    }
};

// A list header with a start node and an end node around the real ones, so appending and
// unlinking need no special cases: the start node's next is the first node, the end node's
// next is always null and its prev is the last node. An empty list has the start node pointing
// at the end node and back. A walk from First() stops at the node whose next is null:
//     for (CNode* n = list.First(); n->next; n = n->next) ...
// The list does not own or delete its nodes; owners unlink and delete them.
class CNodeList {
  public:
    CNodeList() { Init(); }
    CNodeList(const CNodeList&) = delete;
    CNodeList& operator=(const CNodeList&) = delete;

    void Init() {
        start.next = &end;
        start.prev = nullptr;
        end.next = nullptr;
        end.prev = &start;
    }
    bool IsEmpty() const { return start.next == &end; }
    CNode* First() const { return start.next; }
    // The first real node, or null when the list is empty.
    CNode* Head() const { return IsEmpty() ? nullptr : start.next; }
    // The last real node, or null when the list is empty.
    CNode* Tail() const { return IsEmpty() ? nullptr : end.prev; }

    void AddTail(CNode* node) {
        node->next = &end;
        node->prev = end.prev;
        end.prev->next = node;
        end.prev = node;
    }
    void AddHead(CNode* node) {
        node->next = start.next;
        node->prev = &start;
        start.next->prev = node;
        start.next = node;
    }
    // Unlinks and returns the first node, or null when the list is empty.
    CNode* RemHead() {
        CNode* n = Head();
        if (n) n->Unlink();
        return n;
    }
    bool Contains(const CNode* node) const {
        for (CNode* n = First(); n->next; n = n->next)
            if (n == node) return true;
        return false;
    }
    int Count() const {
        int c = 0;
        for (CNode* n = First(); n->next; n = n->next) ++c;
        return c;
    }
    // The node at a 0-based position, or null.
    CNode* At(int index) const {
        if (index < 0) return nullptr;
        for (CNode* n = First(); n->next; n = n->next)
            if (index-- == 0) return n;
        return nullptr;
    }

  private:
    CNode start;
    CNode end;
};
