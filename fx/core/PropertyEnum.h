#pragma once

#include "fx/core/DynArray.h"

class CStoreBuffer;

// The choices of an enumerated property: ordered names of at most 63 characters, looked up
// ignoring case.
class CPropertyEnum {
  public:
    struct CEnum {
        char name[64];
        CEnum() { name[0] = 0; }
    };

    CPropertyEnum() = default;
    CPropertyEnum(const CPropertyEnum&) = delete;
    CPropertyEnum& operator=(const CPropertyEnum&) = delete;

    void RemoveAll() { entries.RemoveAll(); }
    // Appends unless an entry equal ignoring case exists. Longer names are cut to 63 characters.
    void Add(const char* name);
    int GetIndex(const char* name) const;
    const char* Get(int index) const;
    int Count() const { return entries.count; }
    // Moves the last entry into the removed one's place.
    void Remove(const char* name);
    void Copy(const CPropertyEnum& src);
    // Record: long count, count x string.
    bool Load(CStoreBuffer& buf);
    bool Save(CStoreBuffer& buf) const;

  private:
    CDynArray<CEnum> entries;
};
