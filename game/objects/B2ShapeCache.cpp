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

float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether Box2D accepts the polygon: it merges points closer than half its linear slop and
// asserts when the hull of what is left has fewer than three points or next to no area.
bool IsUsablePolygon(const b2Vec2* points, int count) {
    b2Vec2 welded[B2ShapeCache::kMaxPolygonVertices];
    int n = 0;
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < count; ++i) {
        if (!Finite(points[i].x) || !Finite(points[i].y)) return false;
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
// fixture leaves out keep Box2D's defaults. Null when a number is not finite.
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
    if (!Finite(def.friction) || !Finite(def.density) || !Finite(def.restitution)) return nullptr;
    return new b2FixtureDef(def);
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
            eng::logError("%s: body \"%s\": a polygon without area left out", source.c_str(),
                          body.c_str());
            continue;
        }
        auto* polygonShape = new b2PolygonShape();
        polygonShape->Set(vertices, count);
        auto* def = new b2FixtureDef(base);
        def->shape = polygonShape;
        shape->fixtures.AddAfter(shape->fixtures.tail, def);
    }
}

void AddCircle(ShapeObject* shape, const b2FixtureDef& base, const eng::ValueMap& circle,
               float ratio, const std::string& source, const std::string& body) {
    const float radius = eng::valueForKey(circle, "radius").asFloat() / ratio;
    const eng::Vec2 p = eng::pointFromString(eng::valueForKey(circle, "position").asString());
    const b2Vec2 centre(p.x / ratio, p.y / ratio);
    if (!Finite(radius) || radius < 0.0f || !centre.IsValid()) {
        eng::logError("%s: body \"%s\": a circle without a size left out", source.c_str(),
                      body.c_str());
        return;
    }
    auto* circleShape = new b2CircleShape();
    circleShape->m_radius = radius;
    circleShape->m_p = centre;
    auto* def = new b2FixtureDef(base);
    def->shape = circleShape;
    shape->fixtures.AddAfter(shape->fixtures.tail, def);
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
                eng::logError(
                    "%s: body \"%s\": a fixture with a number that is not finite left out",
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
