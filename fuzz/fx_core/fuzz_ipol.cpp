// Arbitrary bytes into CIpol::Load: no crash, no allocation beyond what the bytes can hold, and
// a curve that loads must save back to the bytes it consumed and evaluate without trouble.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fx/core/Ipol.h"
#include "fx/core/StoreBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CStoreBuffer in;
    in.StoreBuffer(data, static_cast<int>(size));
    CIpol curve;
    if (!curve.Load(in)) return 0;
    if (curve.numKeys > 0 && static_cast<size_t>(curve.numKeys) * 8 > size) abort();

    CStoreBuffer out;
    if (!curve.Save(out)) abort();
    if (out.length != in.readPos || memcmp(out.data, in.data, out.length) != 0) abort();

    const float times[] = {-1.0f, 0.0f, 0.37f, 1.0f, 1e6f};
    for (float t : times) curve.Compute(t);
    CIpol copy;
    curve.Clone(&copy);
    if (copy.numKeys > curve.numKeys) abort();
    return 0;
}
