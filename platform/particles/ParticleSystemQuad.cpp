/*
 * Runs a particle emitter: a dictionary or a particle count sets it up, update() advances it and
 * draw() hands its quads to the renderer. An update emits new particles first, then ages and moves
 * the live ones, then rebuilds their quads. Live particles fill slots 0 to particleCount_ - 1 of
 * the flat arrays and of quads_; a dead one's slot is refilled from the end, so an index does not
 * identify a particle over time. All systems share one random stream, so a repeatable run needs
 * the same seed and the same order of emissions.
 */
#include "platform/particles/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>

#include "platform/files/FileUtils.h"
#include "platform/files/LoadProblems.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Image.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/log/Log.h"
#include "platform/particles/EmbeddedImage.h"
#include "platform/plist/AssetFile.h"
#include "platform/plist/PropertyList.h"
#include "platform/renderer/Renderer.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float radians(float degrees) { return degrees * kPi / 180.0f; }

// The quad particles' own 48-bit generator state, apart from the process's lrand48 stream:
// the engine's effects must not shift the draws the game makes. Seeded once from the clock
// on first use unless a seed was set.
struct RandomState {
    unsigned short x[3] = {0, 0, 0};
    bool seeded = false;
};

// One state for the whole process, built on the first call, so two systems emitting in turn take
// alternate stretches of the same sequence.
RandomState& randomState() {
    static RandomState state;
    return state;
}

// The same layout srand48 gives its state: seed in the high 32 bits, 0x330E below.
void seedRandom(long seed) {
    // Only the low 32 bits of the seed count: 0x12345678 gives x[1] = 0x5678 and x[2] = 0x1234.
    // Setting `seeded` keeps the first draw from replacing this state with a clock seed.
    RandomState& s = randomState();
    s.x[0] = 0x330E;
    s.x[1] = static_cast<unsigned short>(seed & 0xffff);
    s.x[2] = static_cast<unsigned short>((seed >> 16) & 0xffff);
    s.seeded = true;
}

// A uniform draw in [-1, 1) from the particles' own stream.
float randomMinus1To1() {
    RandomState& s = randomState();
    if (!s.seeded) seedRandom(static_cast<long>(std::time(nullptr)));
    float r = static_cast<float>(nrand48(s.x)) * (1.0f / 2147483648.0f);
    return r * 2.0f - 1.0f;
}

// The argument order also turns NaN into 0, because std::max returns its first argument when the
// comparison fails; toByte() relies on this to have a value it can convert.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

float num(const ValueMap& d, const std::string& key) { return valueForKey(d, key).asFloat(); }

// The colour under the keys <prefix>Red, <prefix>Green, <prefix>Blue and <prefix>Alpha.
Color4F color(const ValueMap& d, const std::string& prefix) {
    return Color4F(num(d, prefix + "Red"), num(d, prefix + "Green"), num(d, prefix + "Blue"),
                   num(d, prefix + "Alpha"));
}

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
uint8_t toByte(float v) { return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f); }

}  // namespace

// A new per-particle field must be listed here and counted in kArrayCount. An extra entry without
// the larger count does not compile, but a larger count without the entry leaves a null pointer
// that resize() and copy() would dereference.
std::array<std::vector<float>*, ParticleSystemQuad::Particles::kArrayCount>
ParticleSystemQuad::Particles::arrays() {
    return {&posX,
            &posY,
            &startX,
            &startY,
            &r,
            &g,
            &b,
            &a,
            &dr,
            &dg,
            &db,
            &da,
            &size,
            &deltaSize,
            &rotation,
            &deltaRotation,
            &timeToLive,
            &dirX,
            &dirY,
            &radialAccel,
            &tangentialAccel,
            &angle,
            &degreesPerSecond,
            &radius,
            &deltaRadius};
}

// Existing particles keep their values when the arrays grow, and the added slots start at zero.
void ParticleSystemQuad::Particles::resize(std::size_t n) {
    for (std::vector<float>* v : arrays()) v->resize(n, 0.0f);
}

// Neither index is checked; both must be below the size given to resize().
void ParticleSystemQuad::Particles::copy(std::size_t from, std::size_t to) {
    for (std::vector<float>* v : arrays()) (*v)[to] = (*v)[from];
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return initAndAutorelease(new (std::nothrow) ParticleSystemQuad(),
                              [&](ParticleSystemQuad* p) { return p->initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
    return initAndAutorelease(new (std::nothrow) ParticleSystemQuad(), [&](ParticleSystemQuad* p) {
        return p->initWithTotalParticles(count);
    });
}

void ParticleSystemQuad::setRandomSeed(long seed) { seedRandom(seed); }

ParticleSystemQuad::ParticleSystemQuad() { anchorPoint_ = Vec2::ANCHOR_MIDDLE; }

// Gives up the reference that setTexture() took.
ParticleSystemQuad::~ParticleSystemQuad() {
    if (texture_) texture_->release();
}

// The texture folder comes from the resolved path, so a texture beside the plist is found wherever
// the plist itself was found. sourceFile_ is set only while the dictionary is read: loadTexture()
// uses it to name the file in its reports, and a later direct initWithDictionary() must not report
// under an old name.
bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    std::string full = resolveAssetPath(plistFile);
    ValueMap dict = PropertyList::getValueMapFromFile(full);
    if (dict.empty()) return false;
    sourceFile_ = plistFile;
    const bool ok = initWithDictionary(dict, assetDirectory(full));
    sourceFile_.clear();
    return ok;
}

// Resets the running state and the blend, mode and position type, so a caller has to apply its own
// settings afterwards. The emission rate is not set here: a system made from a count alone emits
// nothing until setEmissionRate() gives it a positive rate.
bool ParticleSystemQuad::initWithTotalParticles(int count) {
    if (count <= 0 || !Node::init()) return false;
    totalParticles_ = count;
    particles_.resize(static_cast<std::size_t>(count));
    // This zeroes the texture coordinates too; they become usable once setTexture() runs.
    quads_.assign(static_cast<std::size_t>(count), V3F_C4B_T2F_Quad{});
    particleCount_ = 0;
    active_ = true;
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    positionType_ = PositionType::FREE;
    mode_ = Mode::GRAVITY;
    autoRemoveOnFinish_ = false;
    return true;
}

bool ParticleSystemQuad::initWithDictionary(const ValueMap& d, const std::string& directory) {
    int maxParticles = valueForKey(d, "maxParticles").asInt();
    // Bound the arrays: a corrupt file must not ask for gigabytes.
    if (maxParticles <= 0 || maxParticles > 100000) return false;
    if (!initWithTotalParticles(maxParticles)) return false;

    duration_ = num(d, "duration");
    // Any negative duration becomes the exact marker, because update() compares with it for
    // equality. A raw -2 would count as already over and stop the system on its first update.
    if (duration_ < 0.0f) duration_ = DURATION_INFINITY;
    life_ = num(d, "particleLifespan");
    lifeVar_ = num(d, "particleLifespanVariance");
    angle_ = num(d, "angle");
    angleVar_ = num(d, "angleVariance");
    startSize_ = num(d, "startParticleSize");
    startSizeVar_ = num(d, "startParticleSizeVariance");
    const Value& finish = valueForKey(d, "finishParticleSize");
    // A missing key means the size stays constant over a particle's life, which is different from
    // a finish size of 0, where it shrinks away.
    endSize_ = finish.isNull() ? START_SIZE_EQUAL_TO_END_SIZE : finish.asFloat();
    endSizeVar_ = num(d, "finishParticleSizeVariance");
    startColor_ = color(d, "startColor");
    startColorVar_ = color(d, "startColorVariance");
    endColor_ = color(d, "finishColor");
    endColorVar_ = color(d, "finishColorVariance");
    startSpin_ = num(d, "rotationStart");
    startSpinVar_ = num(d, "rotationStartVariance");
    endSpin_ = num(d, "rotationEnd");
    endSpinVar_ = num(d, "rotationEndVariance");
    posVar_ = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    // The source position in the file moves the node itself and leaves sourcePosition_ alone.
    // Without either key the node stays where it is.
    if (d.count("sourcePositionx") || d.count("sourcePositiony"))
        setPosition(Vec2(num(d, "sourcePositionx"), num(d, "sourcePositiony")));

    // Anything but 1 selects gravity mode.
    mode_ = valueForKey(d, "emitterType").asInt() == 1 ? Mode::RADIUS : Mode::GRAVITY;
    gravity_ = Vec2(num(d, "gravityx"), num(d, "gravityy"));
    speed_ = num(d, "speed");
    speedVar_ = num(d, "speedVariance");
    radialAccel_ = num(d, "radialAcceleration");
    radialAccelVar_ = num(d, "radialAccelVariance");
    tangentialAccel_ = num(d, "tangentialAcceleration");
    tangentialAccelVar_ = num(d, "tangentialAccelVariance");
    // Radius mode runs from the maximum radius to the minimum, so particles spiral inwards when
    // the two differ in the usual order.
    startRadius_ = num(d, "maxRadius");
    startRadiusVar_ = num(d, "maxRadiusVariance");
    endRadius_ = num(d, "minRadius");
    endRadiusVar_ = num(d, "minRadiusVariance");
    rotatePerSecond_ = num(d, "rotatePerSecond");
    rotatePerSecondVar_ = num(d, "rotatePerSecondVariance");

    // The rate that keeps the system about full: 200 particles living 2 seconds give 100 per
    // second. A lifespan of 0 gives rate 0, and update() then emits nothing.
    emissionRate_ = life_ > 0.0f ? static_cast<float>(totalParticles_) / life_ : 0.0f;

    GLenum src = static_cast<GLenum>(valueForKey(d, "blendFuncSource").asInt());
    GLenum dst = static_cast<GLenum>(valueForKey(d, "blendFuncDestination").asInt());
    // Absence is tested by key and not by value, since 0 is itself a valid factor, GL_ZERO.
    if (d.count("blendFuncSource") == 0) src = GL_SRC_ALPHA;
    if (d.count("blendFuncDestination") == 0) dst = GL_ONE_MINUS_SRC_ALPHA;
    blendFunc_ = BlendFunc{src, dst};

    // Has to follow the blend function, which setTexture() reads and may rewrite, and the sizing
    // of quads_, whose texture coordinates it fills in.
    if (!valueForKey(d, "textureFileName").asString().empty() ||
        !valueForKey(d, "textureImageData").asString().empty())
        setTexture(loadTexture(d, directory));
    return true;
}

Texture2D* ParticleSystemQuad::loadTexture(const ValueMap& d, const std::string& directory) const {
    // The texture next to the plist first, then through the search paths, then the picture
    // embedded in the file. A missing texture leaves the system running but invisible.
    TextureCache& cache = TextureCache::getInstance();
    FileUtils* files = FileUtils::getInstance();
    const std::string textureName = valueForKey(d, "textureFileName").asString();
    const std::string& embedded = valueForKey(d, "textureImageData").asString();
    if (!textureName.empty()) {
        // The two strings are simply joined, so `directory` must already end with its separator.
        // An absolute texture name skips this step.
        if (textureName[0] != '/' && !directory.empty()) {
            std::string local = directory + textureName;
            if (files->isFileExist(local))
                if (Texture2D* t = cache.addImage(local)) return t;
        }
        // Without embedded data this is the last try, and a missing file is reported.
        if (embedded.empty() || !files->fullPathForFilename(textureName).empty())
            if (Texture2D* t = cache.addImage(textureName)) return t;
    }
    if (embedded.empty()) return nullptr;

    // Files sharing a texture name share the picture; an unnamed one is known by its data.
    const std::string key =
        !textureName.empty()
            ? textureName
            : "textureImageData:" + std::to_string(std::hash<std::string>()(embedded));
    // Looking in the cache first spares the base64 decoding and inflating when another system has
    // already loaded the same picture.
    if (Texture2D* t = cache.getTextureForKey(key)) return t;
    const std::string what = sourceFile_.empty() ? std::string("particle dictionary") : sourceFile_;
    std::vector<unsigned char> bytes;
    std::string why;
    Image image;
    if (!decodeEmbeddedImage(embedded, bytes, why)) {
        LoadProblems::report(what, "embedded texture: " + why);
        return nullptr;
    }
    if (!image.initWithImageData(bytes.data(), bytes.size())) {
        LoadProblems::report(what, "embedded texture: " + image.getError());
        return nullptr;
    }
    return cache.addImage(&image, key);
}

// Null is accepted: the texture coordinates fall back to the full 0 to 1 range and draw() does
// nothing until a texture is set.
void ParticleSystemQuad::setTexture(Texture2D* texture) {
    if (texture != texture_) assignRetained(texture_, texture);
    // With premultiplied texels, (source alpha, x) becomes (one, x) and the vertex colours
    // carry the alpha in their RGB: the same result as straight alpha.
    opacityModifyRGB_ = false;
    // The flag makes updateQuads() multiply the colour by alpha: red 0.8 at alpha 0.5 is sent as
    // 0.4, which is what the GL_SRC_ALPHA factor would have produced.
    if (texture_ && texture_->hasPremultipliedAlpha() && blendFunc_.src == GL_SRC_ALPHA) {
        blendFunc_.src = GL_ONE;
        opacityModifyRGB_ = true;
    }
    applyTextureCoords();
}

// updateQuads() writes only vertices and colours, so these values last until the texture changes
// or quads_ grows. t is 0 at the top edge of the quad, and a size that is not positive is replaced
// by 1.
void ParticleSystemQuad::applyTextureCoords() {
    float s = texture_ ? texture_->getMaxS() : 1.0f;
    float t = texture_ ? texture_->getMaxT() : 1.0f;
    if (s <= 0.0f) s = 1.0f;
    if (t <= 0.0f) t = 1.0f;
    for (V3F_C4B_T2F_Quad& q : quads_) {
        q.tl.texCoords = {0.0f, 0.0f};
        q.bl.texCoords = {0.0f, t};
        q.tr.texCoords = {s, 0.0f};
        q.br.texCoords = {s, t};
    }
}

void ParticleSystemQuad::setTotalParticles(int count) {
    if (count <= 0) return;
    // Compared with the allocated size, not the current limit: going from 100 to 50 and back to 80
    // allocates nothing. New quads have zero texture coordinates, hence the refill.
    if (static_cast<std::size_t>(count) > quads_.size()) {
        particles_.resize(static_cast<std::size_t>(count));
        quads_.resize(static_cast<std::size_t>(count));
        applyTextureCoords();
    }
    totalParticles_ = count;
    // Lowering the limit drops the live particles in the highest slots at once.
    particleCount_ = std::min(particleCount_, count);
}

// Clearing the counter discards the fraction of a particle still owed, so a later start does not
// begin with it.
void ParticleSystemQuad::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0.0f;
}

// Stale values stay in the arrays, but a count of 0 puts them out of reach of update(),
// updateQuads() and draw().
void ParticleSystemQuad::resetSystem() {
    active_ = true;
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
    particleCount_ = 0;
}

Vec2 ParticleSystemQuad::getParticlePosition(int index) const {
    // Slots past the live count still hold old data, so they are refused as well as negative
    // indexes.
    if (index < 0 || index >= particleCount_) return Vec2::ZERO;
    return Vec2(particles_.posX[index], particles_.posY[index]);
}

// Fills slots from the end of the live range and stops quietly at the limit. The emitter's origin
// is computed once, as all particles of one call are born at the same moment; updateQuads() later
// compares it with the current one. GROUPED needs no origin.
void ParticleSystemQuad::addParticles(int count) {
    Particles& p = particles_;
    Vec2 origin;
    if (positionType_ == PositionType::FREE)
        origin = convertToWorldSpace(Vec2::ZERO);
    else if (positionType_ == PositionType::RELATIVE)
        origin = position_;
    for (int n = 0; n < count && particleCount_ < totalParticles_; ++n) {
        // The slot may hold a dead particle's values, so every field that the current mode reads
        // has to be written below.
        std::size_t i = static_cast<std::size_t>(particleCount_++);
        // Each particle takes 19 random draws, or 18 when the end size equals the start size. Each
        // draw stands in its own statement, which fixes the order; adding, removing or moving one
        // changes all later results for a given seed.
        float ttl = std::max(0.0f, life_ + lifeVar_ * randomMinus1To1());
        p.timeToLive[i] = ttl;
        p.posX[i] = sourcePosition_.x + posVar_.x * randomMinus1To1();
        p.posY[i] = sourcePosition_.y + posVar_.y * randomMinus1To1();

        float sr = clamp01(startColor_.r + startColorVar_.r * randomMinus1To1());
        float sg = clamp01(startColor_.g + startColorVar_.g * randomMinus1To1());
        float sb = clamp01(startColor_.b + startColorVar_.b * randomMinus1To1());
        float sa = clamp01(startColor_.a + startColorVar_.a * randomMinus1To1());
        float er = clamp01(endColor_.r + endColorVar_.r * randomMinus1To1());
        float eg = clamp01(endColor_.g + endColorVar_.g * randomMinus1To1());
        float eb = clamp01(endColor_.b + endColorVar_.b * randomMinus1To1());
        float ea = clamp01(endColor_.a + endColorVar_.a * randomMinus1To1());
        // Turns a whole-life change into a change per second: red from 1 to 0 over 2 seconds gives
        // -0.5. A particle with no lifetime gets 0 here instead of a division by zero, and the
        // next ageing step removes it.
        float inv = ttl > 0.0f ? 1.0f / ttl : 0.0f;
        p.r[i] = sr;
        p.g[i] = sg;
        p.b[i] = sb;
        p.a[i] = sa;
        p.dr[i] = (er - sr) * inv;
        p.dg[i] = (eg - sg) * inv;
        p.db[i] = (eb - sb) * inv;
        p.da[i] = (ea - sa) * inv;

        float startSize = std::max(0.0f, startSize_ + startSizeVar_ * randomMinus1To1());
        p.size[i] = startSize;
        // An exact comparison works because the marker is assigned as a constant, never computed.
        if (endSize_ == START_SIZE_EQUAL_TO_END_SIZE) {
            p.deltaSize[i] = 0.0f;
        } else {
            float endSize = std::max(0.0f, endSize_ + endSizeVar_ * randomMinus1To1());
            p.deltaSize[i] = (endSize - startSize) * inv;
        }
        float startSpin = startSpin_ + startSpinVar_ * randomMinus1To1();
        float endSpin = endSpin_ + endSpinVar_ * randomMinus1To1();
        p.rotation[i] = startSpin;
        p.deltaRotation[i] = (endSpin - startSpin) * inv;
        p.startX[i] = origin.x;
        p.startY[i] = origin.y;

        float a = radians(angle_ + angleVar_ * randomMinus1To1());
        if (mode_ == Mode::GRAVITY) {
            float speed = speed_ + speedVar_ * randomMinus1To1();
            p.dirX[i] = std::cos(a) * speed;
            p.dirY[i] = std::sin(a) * speed;
            p.radialAccel[i] = radialAccel_ + radialAccelVar_ * randomMinus1To1();
            p.tangentialAccel[i] = tangentialAccel_ + tangentialAccelVar_ * randomMinus1To1();
        } else {
            float startRadius = startRadius_ + startRadiusVar_ * randomMinus1To1();
            float endRadius = endRadius_ + endRadiusVar_ * randomMinus1To1();
            p.radius[i] = startRadius;
            p.deltaRadius[i] = (endRadius - startRadius) * inv;
            p.angle[i] = a;
            // Held in radians per second, because update() adds it to an angle in radians.
            p.degreesPerSecond[i] =
                radians(rotatePerSecond_ + rotatePerSecondVar_ * randomMinus1To1());
            // Replaces the position drawn above, so sourcePosition_ and posVar_ have no effect in
            // this mode.
            p.posX[i] = std::cos(a) * startRadius;
            p.posY[i] = std::sin(a) * startRadius;
        }
    }
}

void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    // Updates are scheduled only while the node is in a running scene; after onExit() the
    // particles stay frozen in their slots.
    scheduleUpdateWithPriority(1);
}

void ParticleSystemQuad::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystemQuad::update(float dt) {
    if (active_ && emissionRate_ > 0.0f) {
        float rate = 1.0f / emissionRate_;
        // Time is not saved up while the system is full; otherwise a burst would follow as soon as
        // slots came free.
        if (particleCount_ < totalParticles_) emitCounter_ = std::max(0.0f, emitCounter_ + dt);
        int room = totalParticles_ - particleCount_;
        // At 50 particles per second the interval is 0.02 s, so a counter of 0.05 emits 2 and
        // keeps 0.01 for the next update. Taking the minimum with the free room before the cast
        // also keeps a huge counter from overflowing the int.
        int emit = static_cast<int>(std::min(static_cast<float>(room), emitCounter_ / rate));
        if (emit > 0) {
            addParticles(emit);
            emitCounter_ -= rate * static_cast<float>(emit);
        }
        elapsed_ += dt;
        // Checked after emitting, so even a duration of 0 lets the first update emit what is due.
        if (duration_ != DURATION_INFINITY && duration_ < elapsed_) stopSystem();
    }

    Particles& p = particles_;
    int i = 0;
    while (i < particleCount_) {
        // Particles emitted a moment ago are aged by the full dt as well.
        p.timeToLive[i] -= dt;
        if (p.timeToLive[i] > 0.0f) {
            if (mode_ == Mode::GRAVITY) {
                float x = p.posX[i], y = p.posY[i];
                float len = std::sqrt(x * x + y * y);
                float rx = 0.0f, ry = 0.0f;
                // A particle exactly at (0, 0) has no outward direction, so only gravity acts on
                // it; dividing would give NaN, which would stay in its position for good.
                if (len > 0.0f) {
                    rx = x / len;
                    ry = y / len;
                }
                // The tangent is the outward direction turned a quarter counter-clockwise: at (3,
                // 4) outward is (0.6, 0.8) and the tangent (-0.8, 0.6). It must be taken before rx
                // and ry are scaled, or the radial acceleration would leak into it.
                float tx = -ry * p.tangentialAccel[i];
                float ty = rx * p.tangentialAccel[i];
                rx *= p.radialAccel[i];
                ry *= p.radialAccel[i];
                p.dirX[i] += (rx + tx + gravity_.x) * dt;
                p.dirY[i] += (ry + ty + gravity_.y) * dt;
                // Uses the velocity just updated, so acceleration affects the position within the
                // same step.
                p.posX[i] += p.dirX[i] * dt;
                p.posY[i] += p.dirY[i] * dt;
            } else {
                p.angle[i] += p.degreesPerSecond[i] * dt;
                p.radius[i] += p.deltaRadius[i] * dt;
                p.posX[i] = -std::cos(p.angle[i]) * p.radius[i];
                p.posY[i] = -std::sin(p.angle[i]) * p.radius[i];
            }
            p.r[i] += p.dr[i] * dt;
            p.g[i] += p.dg[i] * dt;
            p.b[i] += p.db[i] * dt;
            p.a[i] += p.da[i] * dt;
            // The last step can overshoot the end size, and a negative size would flip the quad.
            // Colours may overshoot too, but updateQuads() clamps them.
            p.size[i] = std::max(0.0f, p.size[i] + p.deltaSize[i] * dt);
            p.rotation[i] += p.deltaRotation[i] * dt;
            ++i;
        } else {
            // The last live particle takes the dead one's slot.
            int last = particleCount_ - 1;
            if (i != last) p.copy(static_cast<std::size_t>(last), static_cast<std::size_t>(i));
            // `i` does not advance, so the particle moved into this slot still gets its own step
            // in this pass.
            --particleCount_;
        }
    }
    // Only a stopped system qualifies: an endless one has to be ended with stopSystem() first.
    if (particleCount_ == 0 && !active_ && autoRemoveOnFinish_) {
        unscheduleUpdate();
        if (parent_) {
            // Removal can destroy this object, so nothing may touch a member after it.
            parent_->removeChild(this, true);
            return;
        }
    }
    updateQuads();
}

void ParticleSystemQuad::updateQuads() {
    const Particles& p = particles_;
    Vec2 current;
    if (positionType_ == PositionType::FREE)
        current = convertToWorldSpace(Vec2::ZERO);
    else if (positionType_ == PositionType::RELATIVE)
        current = position_;
    for (int i = 0; i < particleCount_; ++i) {
        float x = p.posX[i], y = p.posY[i];
        // Cancels the emitter's movement since birth. Born with the emitter at x = 100 and drawn
        // with it at 130, a particle shifts by -30 in node space and so stays put on screen.
        // GROUPED skips this and moves along.
        if (positionType_ != PositionType::GROUPED) {
            x -= current.x - p.startX[i];
            y -= current.y - p.startY[i];
        }
        float alpha = clamp01(p.a[i]);
        float m = opacityModifyRGB_ ? alpha : 1.0f;
        Color4B c(toByte(p.r[i] * m), toByte(p.g[i] * m), toByte(p.b[i] * m), toByte(alpha));
        float h = p.size[i] / 2.0f;
        V3F_C4B_T2F_Quad& q = quads_[static_cast<std::size_t>(i)];
        // Unrotated particles skip the sine and cosine. The other branch turns each corner offset
        // (±h, ±h) about the centre: at 90 degrees the top left corner lands at the top right.
        if (p.rotation[i] != 0.0f) {
            // Spin is clockwise-positive, like node rotation.
            float r = -radians(p.rotation[i]);
            float cr = std::cos(r), sr = std::sin(r);
            q.bl.vertices = {-h * cr + h * sr + x, -h * sr - h * cr + y, 0.0f};
            q.br.vertices = {h * cr + h * sr + x, h * sr - h * cr + y, 0.0f};
            q.tr.vertices = {h * cr - h * sr + x, h * sr + h * cr + y, 0.0f};
            q.tl.vertices = {-h * cr - h * sr + x, -h * sr + h * cr + y, 0.0f};
        } else {
            q.bl.vertices = {x - h, y - h, 0.0f};
            q.br.vertices = {x + h, y - h, 0.0f};
            q.tl.vertices = {x - h, y + h, 0.0f};
            q.tr.vertices = {x + h, y + h, 0.0f};
        }
        q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = c;
    }
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // Without a texture the particles still live and move, they are just not drawn.
    if (!renderer || !texture_ || particleCount_ == 0) return;
    GLProgramState* state = getGLProgramState();
    // The name as a string once: a temporary per draw would allocate every frame.
    static const std::string kProgram(GLProgramCache::POSITION_TEXTURE_COLOR);
    // A program state set on the node takes precedence; this is the fallback.
    if (!state) state = GLProgramState::getOrCreateWithGLProgramName(kProgram);
    if (!state) return;
    command_.init(globalZOrder_, texture_->getName(), state, blendFunc_, quads_.data(),
                  static_cast<ssize_t>(particleCount_), transform, flags);
    renderer->addCommand(&command_);
}

}  // namespace eng
