#pragma once

// Growable array of untyped pointers with an integer grow step (0 = automatic: 4 below 40
// pointers, an eighth of the count up to 8191, then 1024). New slots are cleared. Index and
// count arguments are the caller's to keep in range.
class CDynPtrArray {
  public:
    void** items = nullptr;
    int count = 0;
    int capacity = 0;
    int growBy = 0;

    CDynPtrArray() = default;
    CDynPtrArray(const CDynPtrArray&) = delete;
    CDynPtrArray& operator=(const CDynPtrArray&) = delete;
    ~CDynPtrArray() { delete[] items; }

    void* operator[](int i) const { return items[i]; }

    // growBy -1 keeps the step.
    void SetSize(int newSize, int step = -1);
    int Append(const CDynPtrArray& other);
    void Copy(const CDynPtrArray& other);
    void Refit();
    void SetAtGrow(int index, void* p);
    void InsertAt(int index, void* p, int n = 1);
    void InsertAt(int index, const CDynPtrArray* other);
    void RemoveAt(int index, int n = 1);
    int Add(void* p) {
        SetAtGrow(count, p);
        return count - 1;
    }
};
