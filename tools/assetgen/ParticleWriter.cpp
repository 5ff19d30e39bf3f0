/*
 * Builds the XML property list of a particle system. preset supplies a full table of keys with
 * default values and changes some of them for the given shape. particlePlist then lets the hint's
 * parameters replace single values, prints the table in its own order and adds the texture name
 * last.
 */
#include "tools/assetgen/ParticleWriter.h"

#include <cstdio>
#include <vector>

#include "tools/assetgen/SheetWriter.h"

namespace assetgen {

namespace {

// The flag picks the XML element, <integer> or <real>; the value is held as a double either way.
struct Key {
    const char* name;
    bool integer;
    double value;
};

// Presets: angles in degrees, speeds in points per second, sizes in points, times in seconds.
std::vector<Key> preset(const std::string& shape) {
    // These defaults stand as they are for every shape not named below, so an unknown shape gives
    // this table and no error. A key must be listed here before a preset or a hint can change it.
    std::vector<Key> keys = {{"maxParticles", true, 60},
                             {"duration", false, -1},
                             {"particleLifespan", false, 0.4},
                             {"particleLifespanVariance", false, 0.1},
                             {"angle", false, 270},
                             {"angleVariance", false, 15},
                             {"speed", false, 80},
                             {"speedVariance", false, 20},
                             {"gravityx", false, 0},
                             {"gravityy", false, 0},
                             {"sourcePositionVariancex", false, 8},
                             {"sourcePositionVariancey", false, 8},
                             {"startParticleSize", false, 56},
                             {"startParticleSizeVariance", false, 10},
                             {"finishParticleSize", false, 12},
                             {"startColorRed", false, 1},
                             {"startColorGreen", false, 0.6},
                             {"startColorBlue", false, 0.15},
                             {"startColorAlpha", false, 1},
                             {"finishColorRed", false, 1},
                             {"finishColorGreen", false, 0.1},
                             {"finishColorBlue", false, 0},
                             {"finishColorAlpha", false, 0},
                             {"rotationStart", false, 0},
                             {"rotationEnd", false, 0},
                             {"emitterType", true, 0},
                             {"blendFuncSource", true, 770},
                             {"blendFuncDestination", true, 1}};
    // Changes existing keys only; a misspelled name is silently ignored. The std::string makes
    // this a comparison of text, not of pointers.
    auto set = [&](const char* name, double v) {
        for (Key& k : keys)
            if (std::string(k.name) == name) k.value = v;
    };
    // Each branch lists only what differs from the defaults. Sparks, for instance, keep angle 270
    // but widen the variance to 180, which covers the full circle.
    if (shape == "electric") {
        set("maxParticles", 120);
        set("particleLifespan", 0.18);
        set("particleLifespanVariance", 0.06);
        set("angle", 90);
        set("angleVariance", 180);
        set("speed", 120);
        set("speedVariance", 60);
        set("sourcePositionVariancex", 110);
        set("sourcePositionVariancey", 10);
        set("startParticleSize", 24);
        set("startParticleSizeVariance", 8);
        set("finishParticleSize", 6);
        set("startColorRed", 0.5);
        set("startColorGreen", 0.9);
        set("startColorBlue", 1);
        set("finishColorRed", 0.2);
        set("finishColorGreen", 0.4);
        set("finishColorBlue", 1);
        set("rotationEnd", 180);
    } else if (shape == "sparks") {
        set("maxParticles", 40);
        set("particleLifespan", 0.5);
        set("angleVariance", 180);
        set("speed", 160);
        set("startParticleSize", 12);
        set("finishParticleSize", 2);
        set("startColorGreen", 0.9);
        set("startColorBlue", 0.5);
    }
    return keys;
}

}  // namespace

// The hint's texture= value, or the default picture when it is absent.
std::string particleTextureName(const Entry& e) {
    return e.hint.get("texture", "particle_glow.png");
}

std::string particlePlist(const Entry& e) {
    std::vector<Key> keys = preset(e.hint.shape);
    for (Key& k : keys) {
        // Keys must match in spelling and case: speed=200 replaces the fire preset's 80. A missing
        // key reads as empty and keeps the preset's value.
        std::string v = e.hint.get(k.name);
        // A value that does not begin with a number becomes 0, not the preset's value.
        if (!v.empty()) k.value = std::strtod(v.c_str(), nullptr);
    }
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    char buf[64];
    for (const Key& k : keys) {
        // Integer keys lose their fraction: maxParticles=40.9 is written as 40.
        if (k.integer)
            std::snprintf(buf, sizeof buf, "<integer>%d</integer>", static_cast<int>(k.value));
        else
            std::snprintf(buf, sizeof buf, "<real>%g</real>", k.value);
        s += std::string("<key>") + k.name + "</key>" + buf + "\n";
    }
    // This name can come from the hint and may contain '&' or '<', so it is escaped. The keys
    // above come from the fixed table and need no escaping.
    s += "<key>textureFileName</key><string>" + xmlEscape(particleTextureName(e)) + "</string>\n";
    s += "</dict>\n</plist>\n";
    return s;
}

}  // namespace assetgen
