#pragma once

#include <map>
#include <string>

#include "framework/List.h"
#include "platform/base/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/plist/Value.h"

class b2Body;
struct b2FixtureDef;

// One body of a shape file: its fixture definitions in the file's order and the anchor point
// its sprite takes. It owns the definitions and their shapes.
class ShapeObject : public eng::Ref {
  public:
    static ShapeObject* create();
    ~ShapeObject() override;

    List<b2FixtureDef*> fixtures;
    eng::Vec2 anchorPoint;

  private:
    friend class B2ShapeCache;
    ShapeObject() = default;
};

// The process-wide cache of physics body shapes by body name, read from shape files (property
// lists of bodies and their polygon and circle fixtures in points, with the file's points per
// metre). Sizes are kept in metres.
class B2ShapeCache : public eng::Ref {
  public:
    // Box2D's limit on polygon vertices, and the fewest a polygon has.
    static constexpr int kMaxPolygonVertices = 8;
    static constexpr int kMinPolygonVertices = 3;

    // Made on the first call.
    static B2ShapeCache* Instance();
    ~B2ShapeCache() override;

    // Reads a shape file found through the search paths and stores its bodies, replacing those
    // of the same name. False, and the file named as refused, when it cannot be read or holds
    // no bodies or no positive ratio. A polygon or circle Box2D could not use is left out with
    // one line on stderr.
    bool AddShapesWithFile(const char* file);
    // The same for a shape file's root dictionary; `source` names it in those lines.
    bool AddShapesWithDictionary(const eng::ValueMap& root,
                                 const std::string& source = "shape dictionary");
    // Creates on the body one fixture per definition of the named shape, in order. False (and
    // nothing created) for a null body or an unknown name.
    bool AddFixturesToBody(b2Body* body, const char* name) const;
    // The named body's anchor point; the sprites' default (0.5, 0.5) for an unknown name.
    eng::Vec2 AnchorPointForShape(const char* name) const;
    // Null for an unknown name.
    ShapeObject* GetShape(const char* name) const;
    void RemoveAllShapes();

    // Points per metre of the last shape file read.
    float ptmRatio = 0.0f;
    // Multiplies the ratio a physics sprite gets; always 1.
    float scale = 1.0f;

  private:
    B2ShapeCache() = default;

    std::map<std::string, ShapeObject*> shapes_;  // retained
    static B2ShapeCache* instance_;
};
