/*
 * Maintains a list of distinct choice names whose positions serve as the stored values of enum
 * properties. Copy and Load empty the list and refill it through Add, so its check for duplicates
 * covers them too.
 */
#include "fx/core/PropertyEnum.h"

#include <strings.h>

#include <cstring>

#include "fx/core/StoreBuffer.h"

void CPropertyEnum::Add(const char* name) {
    if (!name || GetIndex(name) >= 0) return;
    CEnum e;
    size_t n = strnlen(name, sizeof(e.name) - 1);
    memcpy(e.name, name, n);
    e.name[n] = 0;
    // A name that was cut may now equal an existing entry.
    if (GetIndex(e.name) >= 0) return;
    entries.Append(e);
}

int CPropertyEnum::GetIndex(const char* name) const {
    if (!name) return -1;
    for (int i = 0; i < entries.count; ++i)
        if (strcasecmp(entries.items[i].name, name) == 0) return i;
    return -1;
}

const char* CPropertyEnum::Get(int index) const {
    return index >= 0 && index < entries.count ? entries.items[index].name : nullptr;
}

void CPropertyEnum::Remove(const char* name) {
    int i = GetIndex(name);
    if (i < 0) return;
    // Removing B from A, B, C, D gives A, D, C, so a stored index of 3 no longer names D.
    entries.items[i] = entries.items[entries.count - 1];
    --entries.count;
}

void CPropertyEnum::Copy(const CPropertyEnum& src) {
    // Without this, RemoveAll would empty the source before it is read.
    if (&src == this) return;
    RemoveAll();
    for (int i = 0; i < src.entries.count; ++i) Add(src.entries.items[i].name);
}

bool CPropertyEnum::Load(CStoreBuffer& buf) {
    RemoveAll();
    int count;
    if (!buf.GetLong(count)) return false;
    // Every name takes at least its terminator.
    if (count < 0 || count > buf.BytesLeft()) return false;
    char name[64];
    for (int i = 0; i < count; ++i) {
        if (!buf.GetString(name, 63)) return false;
        // Add drops duplicates, so the list may end up shorter than count.
        Add(name);
    }
    return true;
}

bool CPropertyEnum::Save(CStoreBuffer& buf) const {
    if (!buf.StoreLong(entries.count)) return false;
    for (int i = 0; i < entries.count; ++i)
        if (!buf.StoreString(entries.items[i].name)) return false;
    return true;
}
