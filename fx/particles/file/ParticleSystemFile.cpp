/*
 * Reads and writes a particle system as one header line followed by the system's own record. Load
 * resolves a name and passes the file's bytes to ReadBytes, which puts them in the shared
 * g_StoreBuf for Read to parse. Saving goes through Write into a local buffer and leaves the
 * shared one alone.
 */
#include "fx/particles/file/ParticleSystemFile.h"

#include <cstring>
#include <string>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"
#include "platform/files/Data.h"
#include "platform/files/FileUtils.h"
#include "platform/files/LoadProblems.h"

namespace psysfile {

CParticleSystem* Read(CStoreBuffer& buf) {
    char header[kMaxHeader + 1];
    // The header is read before the system is created, so a failure here has nothing to free.
    if (!buf.GetString(header, kMaxHeader)) return nullptr;
    CParticleSystem* system = new CParticleSystem();
    if (!system->Load(buf)) {
        // The destructor frees the emitters, affectors and material layers read so far.
        delete system;
        return nullptr;
    }
    // The caller now owns the system and must delete it.
    return system;
}

CParticleSystem* ReadBytes(const void* bytes, int size) {
    g_StoreBuf.BeginWriting();
    if (bytes && size > 0 && !g_StoreBuf.StoreBuffer(bytes, size)) return nullptr;
    // Read starts wherever the read position stands, so it is put back to the header's first byte.
    g_StoreBuf.SetReadPos(0);
    return Read(g_StoreBuf);
}

CParticleSystem* Load(const char* fileName) {
    if (!fileName) return nullptr;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty()) {
        eng::LoadProblems::report(fileName, eng::LoadProblems::notFound(fileName));
        return nullptr;
    }
    const eng::Data data = files->getDataFromFile(path);
    // ReadBytes takes an int, so a larger file is refused before the cast could change its size,
    // and is reported like a damaged one.
    CParticleSystem* system = data.getSize() > static_cast<size_t>(0x7fffffff)
                                  ? nullptr
                                  : ReadBytes(data.getBytes(), static_cast<int>(data.getSize()));
    if (!system) eng::LoadProblems::report(path, "damaged, or not a particle system file");
    return system;
}

bool Write(CParticleSystem& system, CStoreBuffer& out, const char* header) {
    const char* text = header ? header : "";
    const size_t n = std::strlen(text);
    // A line feed inside the text would end the header early on reading, and the rest would be
    // taken for the record. A text of 511 characters passes, 512 does not.
    if (n > static_cast<size_t>(kMaxHeader) || std::strchr(text, '\n')) return false;
    return out.StoreStringLine(text) && system.Save(out);
}

bool Save(CParticleSystem& system, const char* path, const char* header) {
    if (!path) return false;
    // The whole file is built in memory first, so a failed Write leaves a file already at the path
    // untouched.
    CStoreBuffer out;
    if (!Write(system, out, header)) return false;
    const eng::Data data(out.data, static_cast<size_t>(out.length));
    return eng::FileUtils::getInstance()->writeDataToFile(data, path);
}

}  // namespace psysfile
