#pragma once

class CParticleSystem;
class CStoreBuffer;

// The ".psys" particle-system file: one header line (at most 511 characters, ended by a 0 or
// line-feed byte; its text is not used) followed by the particle system's record.
namespace psysfile {

constexpr int kMaxHeader = 511;

// Consumes the header at the buffer's read position and loads a new system from the record
// behind it. Null when the header or the record is bad; everything a failed load made is freed.
CParticleSystem* Read(CStoreBuffer& buf);

// Copies the bytes into the shared effect-file buffer and reads them as above.
CParticleSystem* ReadBytes(const void* bytes, int size);

// Looks the file name up through the search paths and reads the whole file. Null when it is
// missing or bad.
CParticleSystem* Load(const char* fileName);

// Appends the header (ended by a line feed) and the system's record. False, with nothing
// promised about the buffer's tail, for a header over kMaxHeader characters or holding a
// 0 or line-feed byte, or when the record cannot be written.
bool Write(CParticleSystem& system, CStoreBuffer& out, const char* header);

// Writes a whole file at the path; false when it cannot be written.
bool Save(CParticleSystem& system, const char* path, const char* header);

}  // namespace psysfile
