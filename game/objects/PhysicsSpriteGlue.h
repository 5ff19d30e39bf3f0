#pragma once

#include <string>

#include "platform/math/Vec2.h"

class b2Body;

namespace eng {
class PhysicsSprite;
class Sprite;
}  // namespace eng

// What game objects do with physics sprites: give a sprite a body in the game manager's
// physics world from the shape cache, and test points and other sprites against the
// body's fixtures. The game objects' physics operations are built on it.
class PhysicsSpriteGlue {
  public:
    // The shape of an image or frame name: the name up to its first '.' ("ship.png": "ship").
    static std::string ShapeName(const char* name);
    // A dynamic body with Box2D's default body settings in the game manager's world, the
    // named shape's fixtures and `owner` as its user data; the sprite takes the body, the
    // shape's anchor point and the cache's ratio. Null, and the sprite left as it is, when
    // there is no world, sprite or name.
    static b2Body* AttachBody(eng::PhysicsSprite* sprite, const char* name, void* owner);
    // Whether a point (points, in the sprite's parent space) lies in a fixture of the sprite's
    // body. False without a body or without a ratio.
    static bool ContainsPoint(const eng::PhysicsSprite* sprite, const eng::Vec2& point);
    // Whether two sprites' bodies touch: false when the sprites are farther apart than their
    // outer radii together, else true when any fixture pair's contact manifold has a point.
    static bool Overlap(eng::PhysicsSprite* a, eng::PhysicsSprite* b);
    // Half the diagonal of the sprite's scaled content size (points); 0 for null.
    static float OuterRadius(const eng::Sprite* sprite);
};
