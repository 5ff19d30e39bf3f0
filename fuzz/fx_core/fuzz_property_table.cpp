// Arbitrary bytes into the property-table loader (and the choice-list loader on its own): no
// crash, no huge allocation; a table that loads must save the same flagged records again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fx/core/ObjectProperties.h"
#include "fx/core/StoreBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CStoreBuffer in;
    in.StoreBuffer(data, static_cast<int>(size));

    CPropertyEnum list;
    list.Load(in);
    in.SetReadPos(0);

    CObjectProperties table;
    if (!table.Load(in)) return 0;
    for (int i = 0; i < table.GetCount(); ++i) {
        const char* cat = table.GetPropertyCategory(i);
        const char* name = table.GetPropertyName(i);
        table.GetValS(cat, name);
        table.GetValEnum(cat, name);
        table.GetValI(cat, name);
        table.SetValEnum(cat, name, 0);
    }
    CStoreBuffer out;
    if (!table.Save(out)) abort();
    CObjectProperties again;
    if (!again.Load(out)) abort();
    int flagged = 0;
    for (int i = 0; i < table.GetCount(); ++i) flagged += table.GetPropertyFlags(i) & 1;
    if (again.GetCount() != flagged) abort();
    return 0;
}
