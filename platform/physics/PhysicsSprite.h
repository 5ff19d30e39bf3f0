#pragma once

#include <string>

#include "platform/sprites/Sprite.h"

class b2Body;

namespace eng {

// A sprite whose position and rotation follow a Box2D body: each visit reads the body's
// position (metres x points-per-metre) and angle (rotation = -angle in degrees, since
// Box2D turns counter-clockwise and nodes clockwise). Setting the position or rotation
// moves the body. Without a body it behaves as a plain sprite.
class PhysicsSprite : public Sprite {
  public:
    static PhysicsSprite* create();
    static PhysicsSprite* create(const std::string& file);
    static PhysicsSprite* createWithTexture(Texture2D* texture);
    static PhysicsSprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when no frame of that name is cached.
    static PhysicsSprite* createWithSpriteFrameName(const std::string& name);

    // The body is not owned (its world owns it).
    b2Body* getB2Body() const { return body_; }
    void setB2Body(b2Body* body);
    // Points per metre.
    float getPTMRatio() const { return ptmRatio_; }
    void setPTMRatio(float ratio) { ptmRatio_ = ratio; }
    // When set, the position is not taken from the body (rotation still is).
    void setIgnoreBodyRotation(bool ignore) { ignoreBodyRotation_ = ignore; }
    bool isIgnoreBodyRotation() const { return ignoreBodyRotation_; }

    // Reads the body's placement into the node now.
    void syncFromBody();

    void setPosition(const Vec2& position) override;
    void setRotation(float degrees) override;
    const Mat4& getNodeToParentTransform() const override;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    PhysicsSprite() = default;

  protected:
    b2Body* body_ = nullptr;
    float ptmRatio_ = 32.0f;
    bool ignoreBodyRotation_ = false;
};

}  // namespace eng
