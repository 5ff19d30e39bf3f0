/*
 * Swaps two lists so that a drain walks one while new additions go to the other.
 */
#include "platform/base/AutoreleasePool.h"

#include <algorithm>

#include "platform/base/Ref.h"

namespace eng {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

AutoreleasePool::AutoreleasePool() {
    objects_.reserve(256);
    draining_.reserve(256);
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::clear() {
    // A nested call does nothing: swapping again would change the list being walked.
    if (clearing_) return;
    clearing_ = true;
    // Swap so that releases which autorelease again land in the next drain.
    draining_.swap(objects_);
    for (Ref* object : draining_) object->release();
    draining_.clear();
    clearing_ = false;
}

// Objects of the drain in progress are not found here.
bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace eng
