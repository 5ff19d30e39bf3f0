// Arbitrary bytes loaded as a ".fx" file through the loader's own steps: no crash, no leak, no
// hang. Garbage must be refused: an effect that loads with no stages must come from a file
// whose stage count (the last field the load read) is 0. An effect that loads must save, load
// again from what it saved with as many stages and save as many bytes (the name counters of
// emitters and affectors grow with each load, so the bytes themselves may differ), and play a
// few frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fx/core/StoreBuffer.h"
#include "fx/system/EffectFileLoader.h"
#include "fx/system/FXSystemObject.h"

namespace {

std::vector<unsigned char> SavedBytes(CFXSystemObject& fx) {
    CStoreBuffer saved;
    if (!saved.StoreStringLine("again") || !fx.Save(saved)) abort();
    return std::vector<unsigned char>(saved.data, saved.data + saved.length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    srand48(1);
    CFXSystemObject* fx = LoadFXSystemBytes(data, static_cast<int>(size));
    if (!fx) return 0;
    if (fx->GetStageCount() == 0) {
        // The loader reads from the shared buffer; the count is the 4 bytes before its cursor.
        const int end = g_StoreBuf.readPos;
        int count = -1;
        if (end < 4 || end > static_cast<int>(size)) abort();
        std::memcpy(&count, data + end - 4, 4);
        if (count != 0) abort();
    }

    const std::vector<unsigned char> first = SavedBytes(*fx);
    CFXSystemObject* again = LoadFXSystemBytes(first.data(), static_cast<int>(first.size()));
    if (!again) abort();
    if (again->GetStageCount() != fx->GetStageCount()) abort();
    if (SavedBytes(*again).size() != first.size()) abort();
    delete again;

    fx->cameraRight = vector3(1, 0, 0);
    fx->cameraUp = vector3(0, 1, 0);
    fx->SetPosWorldSpace(vector3(384, 512, 0));
    fx->ScaleFXSystem(61.29f);
    fx->Restart(true);
    fx->Play();
    for (int i = 0; i < 8; ++i) fx->Tick(1.0f / 60.0f);
    fx->Stop(false);
    fx->Tick(1.0f / 60.0f);
    fx->GetPlayLength();
    delete fx;
    return 0;
}
