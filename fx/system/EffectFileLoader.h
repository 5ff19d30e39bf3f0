#pragma once

class CFXSystemObject;
class CParticleSystem;
class CWorldObject;

// Turns effect files into ready effects objects. The file is looked up through the search
// paths, read whole into the shared g_StoreBuf, its header line (at most 511 characters and a
// 0 or line-feed byte; a longer one is skipped up to its terminator) is passed over and the
// object reads its record from there. The caller owns the result; null for a file that is
// missing, empty, truncated or not a valid record. g_StoreBuf keeps the last file's bytes.

// A ".psys" file into a new particle system.
CParticleSystem* LoadParticleSystemFile(const char* fileName);
// A ".fx" file into a new effect system.
CFXSystemObject* LoadFXSystemFile(const char* fileName);
// The shared steps for an object made by the caller: false when the file cannot be read or
// the object rejects its record (the object is then the caller's to delete).
bool LoadEffectFileInto(const char* fileName, CWorldObject& object);

// The same from a file's bytes already in memory (header line included), through g_StoreBuf.
CParticleSystem* LoadParticleSystemBytes(const unsigned char* bytes, int size);
CFXSystemObject* LoadFXSystemBytes(const unsigned char* bytes, int size);
bool LoadEffectBytesInto(const unsigned char* bytes, int size, CWorldObject& object);
