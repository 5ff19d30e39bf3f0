#pragma once

#include <algorithm>
#include <vector>

#include "game/objects/GameObject.h"

// The collision bounds of a set of objects, taken once at the start of a collision pass: a
// rectangle test rules out most pairs before the exact (and dearer) shape test. Nothing moves
// during a pass, so the bounds hold for all of it. With Sort, the entries near another
// rectangle are found by their left edges instead of by trying them all. The storage is kept:
// once the field's peak was reached, taking the bounds allocates nothing.
class CollisionBounds {
  public:
    struct Entry {
        GameObject* object;
        float minX, minY, maxX, maxY;  // the union of the object's shapes' rectangles
    };

    void Clear() {
        entries.clear();
        byLeft_.clear();
        widest_ = 0.0f;
    }
    // Adds the object unless it has no collision shape.
    void Add(GameObject* object) {
        Entry e{object, 0.0f, 0.0f, 0.0f, 0.0f};
        if (Of(object, e)) entries.push_back(e);
    }
    // The bounds of one object; false when it has no shape.
    static bool Of(GameObject* object, Entry& out) {
        const int count = object->GetCollisionShapesCount();
        if (count == 0) return false;
        out.object = object;
        for (int slot = 0; slot < count; ++slot) {
            const eng::Rect r = object->GetCollisionRect(slot);
            if (slot == 0 || r.getMinX() < out.minX) out.minX = r.getMinX();
            if (slot == 0 || r.getMinY() < out.minY) out.minY = r.getMinY();
            if (slot == 0 || r.getMaxX() > out.maxX) out.maxX = r.getMaxX();
            if (slot == 0 || r.getMaxY() > out.maxY) out.maxY = r.getMaxY();
        }
        return true;
    }
    // Edges that touch overlap, as in the shape tests.
    static bool Overlap(const Entry& a, const Entry& b) {
        return !(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY);
    }

    // Orders the entries by their left edges for Near.
    void Sort() {
        byLeft_.resize(entries.size());
        widest_ = 0.0f;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            byLeft_[i] = i;
            widest_ = std::max(widest_, entries[i].maxX - entries[i].minX);
        }
        std::sort(byLeft_.begin(), byLeft_.end(),
                  [this](int a, int b) { return entries[a].minX < entries[b].minX; });
    }
    // The indices of the entries whose bounds overlap `b`, in the order they were added, into
    // `out` (emptied first). Needs Sort.
    void Near(const Entry& b, std::vector<int>& out) const {
        out.clear();
        const float from = b.minX - widest_;
        auto first = std::lower_bound(byLeft_.begin(), byLeft_.end(), from,
                                      [this](int i, float x) { return entries[i].minX < x; });
        for (auto it = first; it != byLeft_.end() && entries[*it].minX <= b.maxX; ++it)
            if (Overlap(entries[*it], b)) out.push_back(*it);
        std::sort(out.begin(), out.end());
    }

    std::vector<Entry> entries;  // in the order they were added

  private:
    std::vector<int> byLeft_;  // entry indices by left edge
    float widest_ = 0.0f;      // the widest entry, points
};
