// Arbitrary bytes as a shape file: no crash, and every body that loads can be given to a
// static and a dynamic body of a real world (Box2D asserts on shapes it cannot use), stepped
// and tested for overlaps.
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/objects/B2ShapeCache.h"
#include "platform/plist/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    B2ShapeCache* cache = B2ShapeCache::Instance();
    cache->RemoveAllShapes();
    const eng::ValueMap root =
        eng::PropertyList::valueMapFromData(reinterpret_cast<const char*>(data), size);
    const bool loaded = cache->AddShapesWithDictionary(root);
    if (loaded && !(cache->ptmRatio > 0.0f)) abort();
    const eng::ValueMap& bodies = eng::valueForKey(root, "bodies").asValueMap();
    b2World world(b2Vec2(0.0f, -10.0f));
    for (const auto& entry : bodies) {
        const char* name = entry.first.c_str();
        if (loaded != (cache->GetShape(name) != nullptr)) abort();
        if (!loaded) continue;
        b2BodyDef def;
        b2Body* fixed = world.CreateBody(&def);
        if (!cache->AddFixturesToBody(fixed, name)) abort();
        def.type = b2_dynamicBody;
        def.position.Set(0.5f, 0.5f);
        b2Body* moving = world.CreateBody(&def);
        cache->AddFixturesToBody(moving, name);
        (void)cache->AnchorPointForShape(name);
    }
    world.Step(1.0f / 60.0f, 8, 3);
    return 0;
}
