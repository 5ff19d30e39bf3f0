#pragma once

#include <cstring>
#include <type_traits>

// Growable array of values. Owners append with Append() (or inline: Resize(1) when full, then
// store at index count). With the usual growth factor 1.0 it grows to 2 slots first and then by
// one slot per append.
template <typename T>
class CDynArray {
  public:
    int capacity = 0;
    int count = 0;
    T* items = nullptr;
    float growFactor = 1.0f;

    CDynArray() = default;
    CDynArray(const CDynArray&) = delete;
    CDynArray& operator=(const CDynArray&) = delete;
    ~CDynArray() { delete[] items; }

    T& operator[](int i) { return items[i]; }
    const T& operator[](int i) const { return items[i]; }

    // Room for `extra` more elements: capacity becomes growFactor x capacity (2 when empty), or
    // count + extra when that is larger. count is unchanged.
    bool Resize(int extra) {
        long long grown = capacity == 0 ? 2 : static_cast<long long>(growFactor * capacity);
        long long needed = static_cast<long long>(count) + extra;
        if (grown < needed) grown = needed;
        if (grown <= 0 || grown > 0x7fffffff) return false;
        T* fresh = new T[grown];
        if (count > 0) {
            if constexpr (std::is_trivially_copyable<T>::value) {
                memcpy(static_cast<void*>(fresh), items, sizeof(T) * count);
            } else {
                for (int i = 0; i < count; ++i) fresh[i] = items[i];
            }
        }
        delete[] items;
        items = fresh;
        capacity = static_cast<int>(grown);
        return true;
    }

    bool Append(const T& v) {
        if (count == capacity && !Resize(1)) return false;
        items[count++] = v;
        return true;
    }

    // Frees the storage, then allocates n unset elements (count stays 0). False for n <= 0.
    bool SetSize(int n) {
        RemoveAll();
        if (n <= 0) return false;
        items = new T[n];
        capacity = n;
        return true;
    }

    bool DeleteIndexKeepingOrder(int index) {
        if (index < 0 || index >= count) return false;
        for (int i = index; i < count - 1; ++i) items[i] = items[i + 1];
        --count;
        return true;
    }

    void RemoveAll() {
        delete[] items;
        items = nullptr;
        capacity = count = 0;
    }
};
