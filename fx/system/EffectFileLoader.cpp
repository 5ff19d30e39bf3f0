#include "fx/system/EffectFileLoader.h"

#include <climits>
#include <string>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/system/FXSystemObject.h"
#include "platform/files/FileUtils.h"

namespace {

template <typename T>
T* LoadNew(const char* fileName) {
    T* object = new T;
    if (LoadEffectFileInto(fileName, *object)) return object;
    delete object;
    return nullptr;
}

}  // namespace

bool LoadEffectFileInto(const char* fileName, CWorldObject& object) {
    ssize_t size = 0;
    unsigned char* bytes = nullptr;
    if (fileName && fileName[0])
        bytes = eng::FileUtils::getInstance()->getData(fileName, "rb", &size);
    g_StoreBuf.BeginWriting();
    if (bytes && size > 0 && size <= INT_MAX) g_StoreBuf.StoreBuffer(bytes, static_cast<int>(size));
    g_StoreBuf.SetReadPos(0);
    delete[] bytes;
    // The header's content is not used; GetString consumes an over-long one up to its
    // terminator so the record is read from where it really starts.
    char header[512];
    if (!g_StoreBuf.GetString(header, 511)) return false;
    return object.Load(g_StoreBuf);
}

CParticleSystem* LoadParticleSystemFile(const char* fileName) {
    return LoadNew<CParticleSystem>(fileName);
}

CFXSystemObject* LoadFXSystemFile(const char* fileName) {
    return LoadNew<CFXSystemObject>(fileName);
}
