#include "game/objects/B2ShapeCache.h"

#include <box2d/box2d.h>

#include <cmath>
#include <new>

#include "platform/files/LoadProblems.h"
#include "platform/log/Log.h"
#include "platform/math/GeometryParse.h"
#include "platform/plist/PropertyList.h"

namespace {

bool Finite(float v) { return std::isfinite(v); }

// Metres from a body's origin that a shape may reach. Box2D is made for bodies of a few
// centimetres to some metres in a world of a few kilometres; far beyond that its contact and
// time-of-impact arithmetic fails its own assertions.
constexpr float kMaxReach = 1.0e4f;

bool WithinReach(const b2Vec2& p, float radius) {
    return Finite(p.x) && Finite(p.y) && std::fabs(p.x) + radius <= kMaxReach &&
           std::fabs(p.y) + radius <= kMaxReach;
}

float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether Box2D accepts the polygon: every point within reach; Box2D merges points closer
// than half its linear slop and asserts when the hull of what is left has fewer than three
// points or next to no area.
bool IsUsablePolygon(const b2Vec2* points, int count) {
    b2Vec2 welded[B2ShapeCache::kMaxPolygonVertices];
    int n = 0;
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < count; ++i) {
        if (!WithinReach(points[i], 0.0f)) return false;
        bool unique = true;
        for (int j = 0; j < n && unique; ++j)
            unique = b2DistanceSquared(points[i], welded[j]) >= weld * weld;
        if (unique) welded[n++] = points[i];
    }
    if (n < 3) return false;
    // The hull by the monotone chain, counter-clockwise.
    // At most eight points: an insertion sort by x, then y.
    for (int i = 1; i < n; ++i) {
        const b2Vec2 p = welded[i];
        int j = i;
        for (;
             j > 0 && (welded[j - 1].x > p.x || (welded[j - 1].x == p.x && welded[j - 1].y > p.y));
             --j)
            welded[j] = welded[j - 1];
        welded[j] = p;
    }
    b2Vec2 hull[2 * B2ShapeCache::kMaxPolygonVertices];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        while (m >= 2 && Cross(hull[m - 2], hull[m - 1], welded[i]) <= 0.0f) --m;
        hull[m++] = welded[i];
    }
    for (int i = n - 2, lower = m + 1; i >= 0; --i) {
        while (m >= lower && Cross(hull[m - 2], hull[m - 1], welded[i]) <= 0.0f) --m;
        hull[m++] = welded[i];
    }
    --m;  // the first point closes the chain
    if (m < 3) return false;
    float area = 0.0f;
    for (int i = 1; i + 1 < m; ++i) area += 0.5f * Cross(hull[0], hull[i], hull[i + 1]);
    // Box2D needs more than its epsilon; twice it leaves room for its own rounding.
    return Finite(area) && area > 2.0f * b2_epsilon;
}

// A fixture definition with the fixture's filter, material and sensor values; the values a
// fixture leaves out keep Box2D's defaults. Null when a number is not finite or the density
// is negative.
b2FixtureDef* NewFixtureDef(const eng::ValueMap& fixture) {
    b2FixtureDef def;
    auto has = [&](const char* key) { return !eng::valueForKey(fixture, key).isNull(); };
    auto get = [&](const char* key) -> const eng::Value& { return eng::valueForKey(fixture, key); };
    if (has("filter_categoryBits"))
        def.filter.categoryBits = static_cast<uint16>(get("filter_categoryBits").asInt());
    if (has("filter_maskBits"))
        def.filter.maskBits = static_cast<uint16>(get("filter_maskBits").asInt());
    if (has("filter_groupIndex"))
        def.filter.groupIndex = static_cast<int16>(get("filter_groupIndex").asInt());
    if (has("friction")) def.friction = get("friction").asFloat();
    if (has("density")) def.density = get("density").asFloat();
    if (has("restitution")) def.restitution = get("restitution").asFloat();
    if (has("isSensor")) def.isSensor = get("isSensor").asBool();
    if (!Finite(def.friction) || !Finite(def.density) || !Finite(def.restitution) ||
        def.density < 0.0f)
        return nullptr;
    return new b2FixtureDef(def);
}

// Whether a body of such fixtures gets a mass and rotational inertia Box2D accepts: it
// asserts that the inertia about the centre of mass stays positive, which its float sums lose
// for huge sizes or densities, or for a shape tiny beside its distance from the body's origin.
// A fixture's own inertia about its centre must stand clear of that rounding.
bool HasUsableMass(const b2Shape& shape, float density) {
    if (density == 0.0f) return true;  // no mass: Box2D leaves the body's inertia alone
    b2MassData mass;
    shape.ComputeMass(&mass, density);
    constexpr float kLargest = 1.0e30f;  // a body's sums of many fixtures stay finite
    if (!Finite(mass.mass) || !Finite(mass.I) || !mass.center.IsValid() || mass.mass > kLargest ||
        mass.I > kLargest)
        return false;
    const float central = mass.I - mass.mass * b2Dot(mass.center, mass.center);
    return mass.I == 0.0f || central > 1.0e-5f * mass.I;
}

// Appends a fixture of the shape, unless Box2D could not give it a mass.
void Append(ShapeObject* shape, const b2FixtureDef& base, b2Shape* fixtureShape,
            const std::string& source, const std::string& body) {
    if (!HasUsableMass(*fixtureShape, base.density)) {
        eng::logError("%s: body \"%s\": a fixture whose mass cannot be worked out left out",
                      source.c_str(), body.c_str());
        delete fixtureShape;
        return;
    }
    auto* def = new b2FixtureDef(base);
    def->shape = fixtureShape;
    shape->fixtures.AddAfter(shape->fixtures.tail, def);
}

void AddPolygons(ShapeObject* shape, const b2FixtureDef& base, const eng::ValueVector& polygons,
                 float ratio, const std::string& source, const std::string& body) {
    for (const eng::Value& polygon : polygons) {
        const eng::ValueVector& points = polygon.asValueVector();
        const int count = static_cast<int>(points.size());
        if (count < B2ShapeCache::kMinPolygonVertices ||
            count > B2ShapeCache::kMaxPolygonVertices) {
            eng::logError("%s: body \"%s\": a polygon of %d vertices left out (3 to 8)",
                          source.c_str(), body.c_str(), count);
            continue;
        }
        b2Vec2 vertices[B2ShapeCache::kMaxPolygonVertices];
        for (int i = 0; i < count; ++i) {
            const eng::Vec2 p = eng::pointFromString(points[i].asString());
            vertices[i].Set(p.x / ratio, p.y / ratio);
        }
        if (!IsUsablePolygon(vertices, count)) {
            eng::logError("%s: body \"%s\": a polygon without area or out of reach left out",
                          source.c_str(), body.c_str());
            continue;
        }
        auto* polygonShape = new b2PolygonShape();
        polygonShape->Set(vertices, count);
        Append(shape, base, polygonShape, source, body);
    }
}

void AddCircle(ShapeObject* shape, const b2FixtureDef& base, const eng::ValueMap& circle,
               float ratio, const std::string& source, const std::string& body) {
    const float radius = eng::valueForKey(circle, "radius").asFloat() / ratio;
    const eng::Vec2 p = eng::pointFromString(eng::valueForKey(circle, "position").asString());
    const b2Vec2 centre(p.x / ratio, p.y / ratio);
    if (!Finite(radius) || radius < 0.0f || !WithinReach(centre, radius)) {
        eng::logError("%s: body \"%s\": a circle without a size or out of reach left out",
                      source.c_str(), body.c_str());
        return;
    }
    auto* circleShape = new b2CircleShape();
    circleShape->m_radius = radius;
    circleShape->m_p = centre;
    Append(shape, base, circleShape, source, body);
}

}  // namespace

ShapeObject* ShapeObject::create() {
    ShapeObject* shape = new (std::nothrow) ShapeObject();
    if (shape) shape->autorelease();
    return shape;
}

ShapeObject::~ShapeObject() {
    for (auto* n = fixtures.head; n; n = n->next) {
        delete n->value->shape;
        delete n->value;
    }
    fixtures.Clear();
}

B2ShapeCache* B2ShapeCache::instance_ = nullptr;

B2ShapeCache* B2ShapeCache::Instance() {
    if (!instance_) instance_ = new B2ShapeCache();
    return instance_;
}

B2ShapeCache::~B2ShapeCache() {
    RemoveAllShapes();
    if (instance_ == this) instance_ = nullptr;
}

void B2ShapeCache::RemoveAllShapes() {
    for (auto& entry : shapes_) entry.second->release();
    shapes_.clear();
}

bool B2ShapeCache::AddShapesWithFile(const char* file) {
    if (!file) return false;
    // A file that cannot be read or parsed has been named by the reader.
    const eng::ValueMap root = eng::PropertyList::getValueMapFromFile(file);
    return !root.empty() && AddShapesWithDictionary(root, file);
}

bool B2ShapeCache::AddShapesWithDictionary(const eng::ValueMap& root, const std::string& source) {
    const eng::ValueMap& metadata = eng::valueForKey(root, "metadata").asValueMap();
    const float ratio = eng::valueForKey(metadata, "ptm_ratio").asFloat();
    const eng::ValueMap& bodies = eng::valueForKey(root, "bodies").asValueMap();
    // Every size is divided by the ratio.
    if (!Finite(ratio) || ratio <= 0.0f) {
        eng::LoadProblems::report(source, "no positive ptm_ratio in its metadata");
        return false;
    }
    if (bodies.empty()) {
        eng::LoadProblems::report(source, "no bodies");
        return false;
    }
    ptmRatio = ratio;
    for (const auto& body : bodies) {
        const eng::ValueMap& bodyDict = body.second.asValueMap();
        // Held by the cache from the start: no autorelease.
        ShapeObject* shape = new (std::nothrow) ShapeObject();
        if (!shape) return false;
        for (const eng::Value& fixtureValue :
             eng::valueForKey(bodyDict, "fixtures").asValueVector()) {
            const eng::ValueMap& fixture = fixtureValue.asValueMap();
            b2FixtureDef* base = NewFixtureDef(fixture);
            if (!base) {
                eng::logError("%s: body \"%s\": a fixture with a number out of range left out",
                              source.c_str(), body.first.c_str());
                continue;
            }
            const std::string type = eng::valueForKey(fixture, "fixture_type").asString();
            if (type == "POLYGON")
                AddPolygons(shape, *base, eng::valueForKey(fixture, "polygons").asValueVector(),
                            ratio, source, body.first);
            else if (type == "CIRCLE")
                AddCircle(shape, *base, eng::valueForKey(fixture, "circle").asValueMap(), ratio,
                          source, body.first);
            delete base;
        }
        shape->anchorPoint =
            eng::pointFromString(eng::valueForKey(bodyDict, "anchorpoint").asString());
        ShapeObject*& slot = shapes_[body.first];
        if (slot) slot->release();
        slot = shape;
    }
    return true;
}

ShapeObject* B2ShapeCache::GetShape(const char* name) const {
    if (!name) return nullptr;
    auto found = shapes_.find(name);
    return found == shapes_.end() ? nullptr : found->second;
}

bool B2ShapeCache::AddFixturesToBody(b2Body* body, const char* name) const {
    const ShapeObject* shape = GetShape(name);
    if (!body || !shape) return false;
    for (auto* n = shape->fixtures.head; n; n = n->next) body->CreateFixture(n->value);
    return true;
}

eng::Vec2 B2ShapeCache::AnchorPointForShape(const char* name) const {
    const ShapeObject* shape = GetShape(name);
    return shape ? shape->anchorPoint : eng::Vec2(0.5f, 0.5f);
}
