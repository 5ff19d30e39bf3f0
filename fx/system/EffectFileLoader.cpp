/*
 * Loads effect objects from a file or from bytes in memory along one shared path. LoadNew creates
 * the object and runs the given load on it; LoadEffectFileInto finds and reads the file, then
 * LoadEffectBytesInto puts the bytes in g_StoreBuf, passes over the header and lets the object
 * read its record. As that buffer is shared, each load replaces what the one before left there.
 */
#include "fx/system/EffectFileLoader.h"

#include <climits>
#include <string>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/system/FXSystemObject.h"
#include "platform/files/FileUtils.h"
#include "platform/files/LoadProblems.h"

namespace {

// T needs a default constructor and CWorldObject as a base, since the loads take that type. The
// object passes to the caller only on success.
template <typename T, typename F>
T* LoadNew(F load) {
    T* object = new T;
    if (load(*object)) return object;
    delete object;
    return nullptr;
}

}  // namespace

bool LoadEffectFileInto(const char* fileName, CWorldObject& object) {
    ssize_t size = 0;
    unsigned char* bytes = nullptr;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // A null or empty name gives an empty path, so the load fails, and without a report because
    // there is no name to show.
    const std::string full = fileName && fileName[0] ? files->fullPathForFilename(fileName) : "";
    if (!full.empty()) bytes = files->getData(full, "rb", &size);
    // A file too large for the buffer counts as unreadable: no bytes.
    const int n = bytes && size > 0 && size <= INT_MAX ? static_cast<int>(size) : 0;
    const bool ok = LoadEffectBytesInto(n > 0 ? bytes : nullptr, n, object);
    // The bytes have been copied into g_StoreBuf and parsed by now; deleting null when nothing was
    // read has no effect.
    delete[] bytes;
    if (!ok && fileName && fileName[0]) {
        if (full.empty())
            eng::LoadProblems::report(fileName, eng::LoadProblems::notFound(fileName));
        else
            eng::LoadProblems::report(full, "damaged, or not an effect file");
    }
    return ok;
}

bool LoadEffectBytesInto(const unsigned char* bytes, int size, CWorldObject& object) {
    g_StoreBuf.BeginWriting();
    if (bytes && size > 0) g_StoreBuf.StoreBuffer(bytes, size);
    g_StoreBuf.SetReadPos(0);
    // The header's content is not used; GetString consumes an over-long one up to its
    // terminator so the record is read from where it really starts.
    char header[512];
    if (!g_StoreBuf.GetString(header, 511)) return false;
    return object.Load(g_StoreBuf);
}

CParticleSystem* LoadParticleSystemFile(const char* fileName) {
    return LoadNew<CParticleSystem>(
        [fileName](CWorldObject& o) { return LoadEffectFileInto(fileName, o); });
}

CFXSystemObject* LoadFXSystemFile(const char* fileName) {
    return LoadNew<CFXSystemObject>(
        [fileName](CWorldObject& o) { return LoadEffectFileInto(fileName, o); });
}

// The lambda captures the pointer, not the bytes, and runs before this returns, so the caller's
// memory need only last for the call.
CParticleSystem* LoadParticleSystemBytes(const unsigned char* bytes, int size) {
    return LoadNew<CParticleSystem>(
        [=](CWorldObject& o) { return LoadEffectBytesInto(bytes, size, o); });
}

CFXSystemObject* LoadFXSystemBytes(const unsigned char* bytes, int size) {
    return LoadNew<CFXSystemObject>(
        [=](CWorldObject& o) { return LoadEffectBytesInto(bytes, size, o); });
}
