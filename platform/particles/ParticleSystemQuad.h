#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/plist/Value.h"
#include "platform/renderer/BlendFunc.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/VertexTypes.h"
#include "platform/scene/Node.h"

namespace eng {

class Texture2D;

// The engine's own particle emitter, configured from a ".plist" dictionary and drawn as one
// batch of textured quads. Gravity mode (emitterType 0) moves particles by speed, gravity,
// radial and tangential acceleration; radius mode (1) circles them in or out. Random draws
// come from a generator of the quad particles' own (not the process's lrand48 stream), so
// the game's seeded draws stay where they are; setRandomSeed makes runs repeat exactly.
// Particles live in flat arrays sized once by the particle limit. Units: points, seconds,
// degrees.
class ParticleSystemQuad : public Node {
  public:
    // FREE: particles stay where they were emitted in the world. RELATIVE: they follow
    // the emitter's parent but not the emitter. GROUPED: they move with the emitter.
    enum class PositionType { FREE, RELATIVE, GROUPED };
    enum class Mode { GRAVITY, RADIUS };
    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;

    // Null when the file is missing or not a particle description.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int count);

    // Restarts the particles' generator: the draws that follow are those lrand48 gives
    // after srand48(seed). Shared by every quad particle system.
    static void setRandomSeed(long seed);

    ParticleSystemQuad();
    ~ParticleSystemQuad() override;

    virtual bool initWithFile(const std::string& plistFile);
    // `directory` is where a relative texture file name is looked for first. When neither
    // that folder nor the search paths hold "textureFileName" (or it is empty), the picture
    // embedded in "textureImageData" (base64 of a gzip-compressed image file) is used,
    // cached under the texture name, or under its data when unnamed.
    virtual bool initWithDictionary(const ValueMap& dict, const std::string& directory);
    virtual bool initWithTotalParticles(int count);

    // Emission ends; live particles run out their lives.
    void stopSystem();
    // Clears every particle and starts emitting again from time 0.
    void resetSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return particleCount_ >= totalParticles_; }
    int getParticleCount() const { return particleCount_; }
    // When set, the system removes itself from its parent once stopped and empty.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // Seconds of emission; DURATION_INFINITY (-1) emits until stopped.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    // Particles per second.
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    int getTotalParticles() const { return totalParticles_; }
    // Changes the limit; growing it reallocates the arrays.
    void setTotalParticles(int count);

    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    Mode getEmitterMode() const { return mode_; }
    void setEmitterMode(Mode mode) { mode_ = mode; }

    float getLife() const { return life_; }
    void setLife(float seconds) { life_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float getAngle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getSpeed() const { return speed_; }
    void setSpeed(float pointsPerSecond) { speed_ = pointsPerSecond; }
    float getSpeedVar() const { return speedVar_; }
    void setSpeedVar(float pointsPerSecond) { speedVar_ = pointsPerSecond; }
    const Vec2& getGravity() const { return gravity_; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setSourcePosition(const Vec2& p) { sourcePosition_ = p; }
    const Vec2& getPosVar() const { return posVar_; }
    void setPosVar(const Vec2& v) { posVar_ = v; }
    float getStartSize() const { return startSize_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float size) { startSizeVar_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSize(float size) { endSize_ = size; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpin(float degrees) { startSpin_ = degrees; }
    float getEndSpin() const { return endSpin_; }
    void setEndSpin(float degrees) { endSpin_ = degrees; }

    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }

    // The quads of the live particles (the first getParticleCount() are drawn).
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return quads_; }
    // The position of a live particle relative to where it was emitted from (points).
    Vec2 getParticlePosition(int index) const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  protected:
    // Flat per-particle state; index i of each array is one particle.
    struct Particles {
        std::vector<float> posX, posY, startX, startY;
        std::vector<float> r, g, b, a, dr, dg, db, da;
        std::vector<float> size, deltaSize, rotation, deltaRotation, timeToLive;
        std::vector<float> dirX, dirY, radialAccel, tangentialAccel;
        std::vector<float> angle, degreesPerSecond, radius, deltaRadius;
        void resize(std::size_t n);
        void copy(std::size_t from, std::size_t to);

      private:
        // Every per-particle array, so that sizing and slot moves cannot miss one.
        static constexpr std::size_t kArrayCount = 25;
        std::array<std::vector<float>*, kArrayCount> arrays();
    };

    // The texture the description names or embeds; null when it has none that loads.
    Texture2D* loadTexture(const ValueMap& dict, const std::string& directory) const;
    void addParticles(int count);
    void updateQuads();
    void applyTextureCoords();

    Particles particles_;
    std::vector<V3F_C4B_T2F_Quad> quads_;
    int particleCount_ = 0;
    int totalParticles_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    float duration_ = DURATION_INFINITY;
    float elapsed_ = 0.0f;
    float emitCounter_ = 0.0f;
    float emissionRate_ = 0.0f;
    PositionType positionType_ = PositionType::FREE;
    Mode mode_ = Mode::GRAVITY;

    float life_ = 0.0f, lifeVar_ = 0.0f;
    float angle_ = 0.0f, angleVar_ = 0.0f;
    Vec2 sourcePosition_, posVar_;
    float startSize_ = 0.0f, startSizeVar_ = 0.0f, endSize_ = 0.0f, endSizeVar_ = 0.0f;
    Color4F startColor_, startColorVar_, endColor_, endColorVar_;
    float startSpin_ = 0.0f, startSpinVar_ = 0.0f, endSpin_ = 0.0f, endSpinVar_ = 0.0f;
    // Gravity mode.
    Vec2 gravity_;
    float speed_ = 0.0f, speedVar_ = 0.0f;
    float radialAccel_ = 0.0f, radialAccelVar_ = 0.0f;
    float tangentialAccel_ = 0.0f, tangentialAccelVar_ = 0.0f;
    // Radius mode.
    float startRadius_ = 0.0f, startRadiusVar_ = 0.0f, endRadius_ = 0.0f, endRadiusVar_ = 0.0f;
    float rotatePerSecond_ = 0.0f, rotatePerSecondVar_ = 0.0f;

    Texture2D* texture_ = nullptr;  // retained
    std::string sourceFile_;        // the file being read, for messages
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool opacityModifyRGB_ = false;
    QuadCommand command_;
};

}  // namespace eng
