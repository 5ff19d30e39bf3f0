// Arbitrary bytes loaded as a ".fx" file through the loader's own steps: no crash, no leak, no
// hang. An effect that loads must play a few frames, save, and load again from what it saved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fx/core/StoreBuffer.h"
#include "fx/system/EffectFileLoader.h"
#include "fx/system/FXSystemObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    srand48(1);
    CFXSystemObject* fx = LoadFXSystemBytes(data, static_cast<int>(size));
    if (!fx) return 0;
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

    CStoreBuffer saved;
    if (!saved.StoreStringLine("again") || !fx->Save(saved)) abort();
    CFXSystemObject* again = LoadFXSystemBytes(saved.data, saved.length);
    if (!again) abort();
    if (again->GetStageCount() != fx->GetStageCount()) abort();
    delete again;
    delete fx;
    return 0;
}
