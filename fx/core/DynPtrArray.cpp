/*
 * Stores pointers without owning what they point to: removal and resizing free only the slot
 * array. Growth goes through SetSize, which the append, copy and insert calls use, so any of them
 * may move `items` and invalidate a saved slot address.
 */
#include "fx/core/DynPtrArray.h"

#include <cstring>

void CDynPtrArray::SetSize(int newSize, int step) {
    if (step != -1) growBy = step;
    if (newSize <= 0) {
        delete[] items;
        items = nullptr;
        count = capacity = 0;
        return;
    }
    if (!items) {
        // The first allocation is exact, with no spare slots.
        items = new void*[newSize]();
        count = capacity = newSize;
        return;
    }
    if (newSize <= capacity) {
        // Shrinking leaves old pointers behind the count, so slots are cleared when they come back
        // into use.
        if (newSize > count) memset(items + count, 0, sizeof(void*) * (newSize - count));
        count = newSize;
        return;
    }
    int grow = growBy;
    // With 80 pointers in 80 slots, asking for 81 grows by 10, to 90 slots.
    if (grow == 0) grow = count < 40 ? 4 : (count <= 8191 ? count / 8 : 1024);
    int newCapacity = capacity + grow > newSize ? capacity + grow : newSize;
    void** fresh = new void*[newCapacity];
    if (count > 0) memcpy(fresh, items, sizeof(void*) * count);
    memset(fresh + count, 0, sizeof(void*) * (newSize - count));
    delete[] items;
    items = fresh;
    count = newSize;
    capacity = newCapacity;
}

int CDynPtrArray::Append(const CDynPtrArray& other) {
    int old = count, n = other.count;
    SetSize(count + n, -1);
    // `n` was saved before the resize and other.items is read after it, so appending an array to
    // itself works.
    if (n > 0) memmove(items + old, other.items, sizeof(void*) * n);
    return old;
}

void CDynPtrArray::Copy(const CDynPtrArray& other) {
    if (&other == this) return;
    SetSize(other.count, -1);
    if (other.count > 0) memcpy(items, other.items, sizeof(void*) * other.count);
}

void CDynPtrArray::Refit() {
    if (count == capacity) return;
    void** fresh = count > 0 ? new void*[count] : nullptr;
    if (count > 0) memcpy(fresh, items, sizeof(void*) * count);
    delete[] items;
    items = fresh;
    capacity = count;
}

void CDynPtrArray::SetAtGrow(int index, void* p) {
    // Setting index 5 in an array of 2 leaves slots 2 to 4 null.
    if (index >= count) SetSize(index + 1, -1);
    items[index] = p;
}

void CDynPtrArray::InsertAt(int index, void* p, int n) {
    if (n <= 0) return;
    if (index < count) {
        int old = count;
        SetSize(count + n, -1);
        // The tail moves up within the same storage, so the ranges may overlap.
        memmove(items + index + n, items + index, sizeof(void*) * (old - index));
        memset(items + index, 0, sizeof(void*) * n);
    } else {
        SetSize(index + n, -1);
    }
    for (int i = 0; i < n; ++i) items[index + i] = p;
}

void CDynPtrArray::InsertAt(int index, const CDynPtrArray* other) {
    if (!other || other->count <= 0) return;
    int n = other->count;
    // Copy first: other may be this array.
    void** copy = new void*[n];
    memcpy(copy, other->items, sizeof(void*) * n);
    // This call only opens the gap; its filler is overwritten next.
    InsertAt(index, copy[0], n);
    memcpy(items + index, copy, sizeof(void*) * n);
    delete[] copy;
}

void CDynPtrArray::RemoveAt(int index, int n) {
    if (n <= 0) return;
    if (index + n != count)
        memmove(items + index, items + index + n, sizeof(void*) * (count - index - n));
    // Capacity stays as it was; Refit gives the spare slots back.
    count -= n;
}
