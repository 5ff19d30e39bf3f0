/*
 * Stores collision shapes in an object's slots and answers whether two objects, or an object and a
 * rectangle, touch. The set-up methods write a slot, the getters turn it into play-field
 * coordinates around the sprite's centre, and the tests compare those results pair by pair. Slots
 * must be filled from 0 without a gap, because counting stops at the first empty one. Polygons are
 * cached in world coordinates and rebuilt on demand after a move marks them dirty.
 */
#include <algorithm>

#include "game/objects/GameObject.h"
#include "platform/scene/Director.h"

// Collision shapes: up to three slots per object, each a circle, an axis-aligned rectangle
// or a polygon around the centre of the base sprite's box. Rotation never turns a shape.

namespace {

// Guards the slot array: with a bad index the setters do nothing and the getters return a neutral
// value.
bool ValidSlot(int slot) { return slot >= 0 && slot < GameObject::kCollisionSlotCount; }

// Closed rectangles: edges that touch intersect.
bool RectsIntersect(const eng::Rect& a, const eng::Rect& b) {
    return !(a.getMaxX() < b.getMinX() || b.getMaxX() < a.getMinX() || a.getMaxY() < b.getMinY() ||
             b.getMaxY() < a.getMinY());
}

// Strictly closer than the radius to the rectangle's nearest point.
bool CircleHitsRect(const eng::Vec2& m, float r, const eng::Rect& rect) {
    // Clamping the centre to the rectangle gives the nearest point; a centre inside is its own
    // nearest point, at distance 0. For centre (0, 0) and a rectangle whose near corner is (3, 4),
    // the squared distance is 25, so radius 5 misses and 6 hits.
    const eng::Vec2 n(std::min(std::max(m.x, rect.getMinX()), rect.getMaxX()),
                      std::min(std::max(m.y, rect.getMinY()), rect.getMaxY()));
    return (m - n).lengthSquared() < r * r;
}

// An edge strictly closer than the radius, or the centre inside by the crossing rule.
bool CircleHitsPolygon(const eng::Vec2& m, float r, const std::vector<eng::Vec2>& points) {
    const std::size_t n = points.size();
    if (n == 0) return false;
    for (std::size_t k = 0; k < n; ++k) {
        const eng::Vec2& a = points[k];
        // The first point is paired with the last, which closes the outline.
        const eng::Vec2& b = points[k == 0 ? n - 1 : k - 1];
        const eng::Vec2 ab = b - a;
        const float len2 = ab.lengthSquared();
        // Two equal neighbouring points would divide by zero below; the edges on either side still
        // cover that point.
        if (len2 == 0.0f) continue;
        // Position of the centre's projection along the edge, clamped next to the edge's ends. For
        // a = (0, 0), b = (10, 0) and centre (4, 3), t is 0.4, the nearest point is (4, 0) and the
        // squared distance 9, so radius 3 misses and 4 hits.
        float t = -((a - m).x * ab.x + (a - m).y * ab.y) / len2;
        t = std::min(std::max(t, 0.0f), 1.0f);
        const eng::Vec2 q(a.x + t * ab.x, a.y + t * ab.y);
        if ((q - m).lengthSquared() < r * r) return true;
    }
    // Needed for a circle deep inside a large polygon, where no edge is within the radius.
    bool inside = false;
    for (std::size_t k = 0; k < n; ++k) {
        const eng::Vec2& pk = points[k];
        const eng::Vec2& pj = points[k == 0 ? n - 1 : k - 1];
        // Counts edges crossed by a ray going right from the centre; an odd number means inside.
        // The first condition also rules out horizontal edges, so the division never meets a zero
        // height, and a corner shared by two edges is not counted twice when the outline passes
        // through it.
        if ((pk.y > m.y) != (pj.y > m.y) &&
            pk.x + (m.y - pk.y) * (pj.x - pk.x) / (pj.y - pk.y) > m.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

// Replaces the slot's type but leaves a rectangle's width and height in place, as the getters
// ignore them for a circle.
void GameObject::SetupCollisionShapeCircle(float radius, int slot) {
    if (!ValidSlot(slot)) return;
    collisionSlots[slot].shapeType = kShapeCircle;
    collisionSlots[slot].shapeRadius = radius;
}

void GameObject::SetupCollisionShapeRect(float width, float height, int slot) {
    if (!ValidSlot(slot)) return;
    collisionSlots[slot].shapeType = kShapeRect;
    collisionSlots[slot].shapeWidth = width;
    collisionSlots[slot].shapeHeight = height;
}

void GameObject::SetCollisionShapeCenterDelta(float dx, float dy, int slot) {
    if (!ValidSlot(slot)) return;
    collisionSlots[slot].shapeCenterDelta.set(dx, dy);
}

// A shape in slot 1 is not counted while slot 0 is empty, and the pair tests then do not see it.
int GameObject::GetCollisionShapesCount() {
    int count = 0;
    while (count < kCollisionSlotCount && collisionSlots[count].shapeType != kShapeNone) ++count;
    return count;
}

int GameObject::GetCollisionShapeType(int slot) {
    return ValidSlot(slot) ? collisionSlots[slot].shapeType : kShapeNone;
}

eng::Vec2 GameObject::GetCollisionCenter(int slot) {
    const eng::Vec2 centre = GetSpriteCenteredPosition();
    return ValidSlot(slot) ? centre + collisionSlots[slot].shapeCenterDelta : centre;
}

// The box around a slot's shape: the extent of a polygon's points, the square around a circle, or
// the rectangle itself. A circle of radius 10 at (50, 50) gives origin (40, 40) and size 20 x 20.
eng::Rect GameObject::GetCollisionRect(int slot) {
    const int shape = GetCollisionShapeType(slot);
    if (shape == kShapePolygon) {
        const std::vector<eng::Vec2>& points = GetCollisionPolygon(slot);
        if (points.empty()) return eng::Rect();
        float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
        for (const eng::Vec2& p : points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return eng::Rect(minX, minY, maxX - minX, maxY - minY);
    }
    const eng::Vec2 m = GetCollisionCenter(slot);
    if (shape == kShapeCircle) {
        const float r = GetCollisionRadius(slot);
        return eng::Rect(m.x - r, m.y - r, 2.0f * r, 2.0f * r);
    }
    const float w = GetCollisionWidth(slot);
    const float h = GetCollisionHeight(slot);
    return eng::Rect(m.x - w / 2.0f, m.y - h / 2.0f, w, h);
}

// The returned reference points at the slot's cache, so its contents change at the next rebuild
// after a move; copy the points to keep them.
const std::vector<eng::Vec2>& GameObject::GetCollisionPolygon(int slot) {
    // Gives a bad slot something lasting to refer to, since the method returns a reference.
    static const std::vector<eng::Vec2> kNone;
    if (!ValidSlot(slot)) return kNone;
    CollisionSlot& s = collisionSlots[slot];
    if (s.polygonDirty) {
        s.polygonDirty = false;
        s.worldPolygon.resize(s.shapePoints.size());
        // Both parts come from virtual methods used for polygons only, so a subclass can place its
        // polygons differently from its circles and rectangles.
        const eng::Vec2 base =
            GetPolygonSpriteCenteredPosition() + GetPolygonCollisionCenterDelta(slot);
        for (std::size_t k = 0; k < s.shapePoints.size(); ++k)
            s.worldPolygon[k] = base + s.shapePoints[k];
    }
    return s.worldPolygon;
}

// Without a circle this is the mean of width and height: 30 x 10 gives 20. The pair tests ask for
// it only when the slot is a circle.
float GameObject::GetCollisionRadius(int slot) {
    if (!ValidSlot(slot)) return 0.0f;
    const CollisionSlot& s = collisionSlots[slot];
    return s.shapeType == kShapeCircle ? s.shapeRadius : (s.shapeWidth + s.shapeHeight) / 2.0f;
}

float GameObject::GetCollisionWidth(int slot) {
    if (!ValidSlot(slot)) return 0.0f;
    const CollisionSlot& s = collisionSlots[slot];
    return s.shapeType == kShapeCircle ? 2.0f * s.shapeRadius : s.shapeWidth;
}

float GameObject::GetCollisionHeight(int slot) {
    if (!ValidSlot(slot)) return 0.0f;
    const CollisionSlot& s = collisionSlots[slot];
    return s.shapeType == kShapeCircle ? 2.0f * s.shapeRadius : s.shapeHeight;
}

eng::Vec2 GameObject::GetPolygonSpriteCenteredPosition() { return GetSpriteCenteredPosition(); }

eng::Vec2 GameObject::GetPolygonCollisionCenterDelta(int slot) {
    return ValidSlot(slot) ? collisionSlots[slot].shapeCenterDelta : eng::Vec2();
}

bool GameObject::IgnoreCollision(GameObject* other) {
    (void)other;
    return ignoreCollisions;
}

// Either side can call the hit off, by being dead, having no shapes or ignoring the other.
// Otherwise the first touching pair of slots decides.
bool GameObject::IsCollidingWith(GameObject* other) {
    if (!other) return false;
    const int mine = GetCollisionShapesCount();
    const int theirs = other->GetCollisionShapesCount();
    if (mine == 0 || theirs == 0 || dead || other->dead) return false;
    if (IgnoreCollision(other) || other->IgnoreCollision(this)) return false;
    for (int i = 0; i < mine; ++i) {
        const int a = GetCollisionShapeType(i);
        for (int j = 0; j < theirs; ++j) {
            const int b = other->GetCollisionShapeType(j);
            bool hit = false;
            if (a == kShapeCircle && b == kShapeCircle) {
                const float r = GetCollisionRadius(i) + other->GetCollisionRadius(j);
                // Circles that just touch count as a hit: radii 5 and 7 at distance 12. The circle
                // tests against rectangles and polygons are strict instead.
                hit = GetCollisionCenter(i).distance(other->GetCollisionCenter(j)) <= r;
            } else if (a == kShapeCircle && b == kShapeRect) {
                hit = CircleHitsRect(GetCollisionCenter(i), GetCollisionRadius(i),
                                     other->GetCollisionRect(j));
            } else if (a == kShapeRect && b == kShapeCircle) {
                hit = CircleHitsRect(other->GetCollisionCenter(j), other->GetCollisionRadius(j),
                                     GetCollisionRect(i));
            } else if (a == kShapeRect && b == kShapeRect) {
                hit = RectsIntersect(GetCollisionRect(i), other->GetCollisionRect(j));
            } else if (a == kShapeCircle && b == kShapePolygon) {
                hit = CircleHitsPolygon(GetCollisionCenter(i), GetCollisionRadius(i),
                                        other->GetCollisionPolygon(j));
            } else if (a == kShapePolygon && b == kShapeCircle) {
                hit = CircleHitsPolygon(other->GetCollisionCenter(j), other->GetCollisionRadius(j),
                                        GetCollisionPolygon(i));
            }
            if (hit) return true;
        }
    }
    return false;
}

// Tests circles and rectangles only and does not ask IgnoreCollision, so an object that ignores
// other objects can still hit a rectangle.
bool GameObject::IsCollidingWith(const eng::Rect& rect) {
    const int count = GetCollisionShapesCount();
    if (count == 0 || dead) return false;
    for (int i = 0; i < count; ++i) {
        const int shape = GetCollisionShapeType(i);
        if (shape == kShapeCircle &&
            CircleHitsRect(GetCollisionCenter(i), GetCollisionRadius(i), rect))
            return true;
        if (shape == kShapeRect && RectsIntersect(GetCollisionRect(i), rect)) return true;
    }
    return false;
}

bool GameObject::IsCollisionAreaInScreen(bool whole) {
    const eng::Size& win = eng::Director::getInstance().getWinSize();
    for (int i = 0; i < kCollisionSlotCount; ++i) {
        const int shape = GetCollisionShapeType(i);
        // The first slot that is neither circle nor rectangle ends the scan. By then no shape has
        // failed the whole test, or none has overlapped, so the flag itself is the answer. An
        // object without shapes thus gives true for whole and false otherwise.
        if (shape != kShapeRect && shape != kShapeCircle) return whole;
        const eng::Rect r = GetCollisionRect(i);
        if (whole) {
            // Touching the window's border still counts as inside. A circle of radius 10 at x = 5
            // has its left edge at -5: not wholly inside, though it can still overlap.
            if (r.getMinX() < 0.0f || r.getMaxX() > win.width || r.getMinY() < 0.0f ||
                r.getMaxY() > win.height)
                return false;
        } else if (r.getMaxX() >= 0.0f && r.getMinX() <= win.width && r.getMaxY() >= 0.0f &&
                   r.getMinY() <= win.height) {
            // Overlap on both axes: a shape far above the window is not on screen even when
            // its horizontal span is.
            return true;
        }
    }
    // Reached when all slots held a circle or rectangle and none settled the answer earlier.
    return whole;
}
