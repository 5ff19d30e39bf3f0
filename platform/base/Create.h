#pragma once

#include <new>
#include <utility>

namespace eng {

// The factory pattern of engine objects: a non-throwing allocation, the constructor, then
// `init`. On success the object is autoreleased and returned; on failure it is deleted
// and null is returned.
template <class T, class Init>
T* initAndAutorelease(T* object, Init&& init) {
    if (object && init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// `T::create()` for a class whose default initialisation is `bool init()`.
template <class T>
T* createWithInit() {
    return initAndAutorelease(new (std::nothrow) T(), [](T* t) { return t->init(); });
}

}  // namespace eng

// Declares `static T* create()` calling `init()`.
#define ENG_CREATE_FUNC(T) \
    static T* create() { return ::eng::createWithInit<T>(); }
