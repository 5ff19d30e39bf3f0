// Writes the game's effect files: the ".fx" effect systems into <out>/fx, the ".psys" particle
// systems (the library's stock systems) into <out>/psys and their particle picture into
// <out>/fxtextures. Each effect is built in code and written by the effects classes' own Save
// after a header line.
//
//     fxgen --out <asset folder>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/file/StockSystems.h"
#include "fx/system/FXSystemObject.h"
#include "tools/fxgen/EffectPresets.h"

namespace {

using fxgen::Look;

// Write puts this line at the front of the .fx files; the picture is written without it.
const char* const kHeader = "generated effect 1";

// Replaces an existing file. fclose comes first in the return so that the file is closed even
// after a short write, and its result counts because buffered bytes may reach the disk only then.
bool WriteBytes(const std::string& path, const void* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Makes a single level, so a parent has to exist before its child. A folder left from an earlier
// run counts as success.
bool MakeDir(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

// Works for a type whose Save fills a CStoreBuffer. The header goes in before the object, and the
// disk is touched only once the buffer is complete, so a failed Save leaves an earlier file as it
// was.
template <typename T>
bool Write(T& object, const std::string& path) {
    CStoreBuffer out;
    if (!out.StoreStringLine(kHeader) || !object.Save(out)) return false;
    return WriteBytes(path, out.data, static_cast<size_t>(out.length));
}

color4 C(float r, float g, float b, float a = 1.0f) { return color4(r, g, b, a); }

// The values are hot, cool, size and speed, in the order of Look's fields. Size and speed multiply
// the builders' numbers: a fire particle of 0.45 stays 0.45 here, becomes 0.27 with kSmallFire and
// 0.99 with kBoss.
const Look kFire{C(1.0f, 0.85f, 0.4f), C(0.9f, 0.25f, 0.05f), 1.0f, 1.0f};
const Look kSmallFire{C(1.0f, 0.85f, 0.4f), C(0.9f, 0.3f, 0.05f), 0.6f, 0.7f};
const Look kBlue{C(0.6f, 0.9f, 1.0f), C(0.1f, 0.3f, 1.0f), 0.5f, 0.6f};
const Look kGreen{C(0.7f, 1.0f, 0.6f), C(0.1f, 0.7f, 0.2f), 0.9f, 1.0f};
const Look kRock{C(1.0f, 0.7f, 0.4f), C(0.45f, 0.35f, 0.3f), 1.1f, 0.8f};
const Look kBoss{C(1.0f, 0.95f, 0.7f), C(1.0f, 0.3f, 0.1f), 2.2f, 2.0f};
const Look kViolet{C(1.0f, 0.7f, 1.0f), C(0.6f, 0.1f, 0.9f), 0.8f, 1.0f};
const Look kCyan{C(0.7f, 1.0f, 1.0f), C(0.1f, 0.8f, 1.0f), 1.0f, 1.0f};

// Picks the builder in main's switch. That switch has no default, so a new kind without a case
// there would get nothing built.
enum Kind { kExplosion, kAura, kBeam };

// Points to a look and doesn't copy it, so rows share looks: a change to kBoss alters the four
// boss explosions and pointsbomb.fx together.
struct FxFile {
    const char* name;
    Kind kind;
    const Look* look;
};

// Every ".fx" name the game loads.
const FxFile kFxFiles[] = {
    {"explo1.fx", kExplosion, &kFire},
    {"explo1b.fx", kExplosion, &kSmallFire},
    {"explo2.fx", kExplosion, &kFire},
    {"explo2b.fx", kExplosion, &kSmallFire},
    {"explo3.fx", kExplosion, &kGreen},
    {"explo3b.fx", kExplosion, &kSmallFire},
    {"explo4.fx", kExplosion, &kFire},
    {"explo4b.fx", kExplosion, &kSmallFire},
    {"explo5.fx", kExplosion, &kViolet},
    {"explo5b.fx", kExplosion, &kSmallFire},
    {"explo6.fx", kExplosion, &kFire},
    {"explo6b.fx", kExplosion, &kSmallFire},
    {"explo7.fx", kExplosion, &kGreen},
    {"explo7b.fx", kExplosion, &kSmallFire},
    {"explo8.fx", kExplosion, &kFire},
    {"explo8b.fx", kExplosion, &kSmallFire},
    {"explo_meteor1.fx", kExplosion, &kRock},
    {"explo_meteor2.fx", kExplosion, &kRock},
    {"explo_alienship.fx", kExplosion, &kGreen},
    {"explo_bouncer.fx", kExplosion, &kViolet},
    {"explo_s.fx", kExplosion, &kSmallFire},
    {"explo_nl_bullet.fx", kExplosion, &kBlue},
    {"explo_nl_laser.fx", kExplosion, &kCyan},
    {"explo_nl_electroline.fx", kExplosion, &kCyan},
    {"explo_nl_bonusweapon.fx", kExplosion, &kViolet},
    {"explo_bullet1.fx", kExplosion, &kBlue},
    {"explo_bullet2.fx", kExplosion, &kBlue},
    {"explo_bullet3.fx", kExplosion, &kGreen},
    {"explo_bullet4.fx", kExplosion, &kViolet},
    {"explo_bullet5.fx", kExplosion, &kSmallFire},
    {"explo_boss1.fx", kExplosion, &kBoss},
    {"explo_boss2.fx", kExplosion, &kBoss},
    {"explo_boss3.fx", kExplosion, &kBoss},
    {"explo_boss4.fx", kExplosion, &kBoss},
    {"nl_explo.fx", kExplosion, &kCyan},
    {"nl_fireball.fx", kAura, &kFire},
    {"electroline.fx", kBeam, &kCyan},
    {"boss4.fx", kBeam, &kViolet},
    {"spaceduel.fx", kExplosion, &kCyan},
    {"pointsbomb.fx", kExplosion, &kBoss},
    {"nl_riposte_shield.fx", kAura, &kCyan},
};

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    // Moves one word at a time and passes over words it doesn't know. If --out is given twice the
    // later one wins, and an --out at the very end has no value and is not read.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: fxgen --out <asset folder>\n");
        return 2;
    }
    // The output folder comes first because the other three lie inside it. The chain stops at the
    // first folder that can't be made.
    if (!MakeDir(out) || !MakeDir(out + "/fx") || !MakeDir(out + "/psys") ||
        !MakeDir(out + "/fxtextures")) {
        std::fprintf(stderr, "fxgen: cannot make the folders under %s\n", out.c_str());
        return 1;
    }
    // A file that can't be written is counted and the loop goes on, so one run reports the failed
    // effects together and still writes the rest. A count above 0 makes the exit status 1.
    int failed = 0;
    for (const FxFile& f : kFxFiles) {
        // A new object for each file, so no stage of one effect gets into the next.
        CFXSystemObject fx;
        switch (f.kind) {
            case kExplosion:
                fxgen::BuildExplosion(fx, *f.look);
                break;
            case kAura:
                fxgen::BuildAura(fx, *f.look);
                break;
            case kBeam:
                fxgen::BuildBeam(fx, *f.look);
                break;
        }
        if (!Write(fx, out + "/fx/" + f.name)) {
            std::fprintf(stderr, "fxgen: cannot write %s\n", f.name);
            ++failed;
        }
        // Has to follow Write, which saves the stages that the builder made. It also runs after a
        // failed write.
        fx.Destroy();
    }
    // The particle systems are the library's stock systems, written under their file names.
    if (!psysfile::SaveStockSystems((out + "/psys").c_str())) {
        std::fprintf(stderr, "fxgen: cannot write the particle systems\n");
        ++failed;
    }
    // At 32 x 32 with four bytes a pixel this is 4096 bytes after a 52-byte header. WriteBytes is
    // used directly because the picture brings its own header and must not begin with kHeader.
    const std::string pvr = fxgen::GlowTexturePvr(32);
    if (!WriteBytes(out + "/fxtextures/fx_glow.pvr", pvr.data(), pvr.size())) ++failed;
    return failed == 0 ? 0 : 1;
}
