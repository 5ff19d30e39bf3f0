#pragma once

#include <cstdint>

namespace eng {

// Intrusive reference count shared by every engine object. A new object starts at 1;
// the object deletes itself through its virtual destructor when the count reaches 0.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Schedules one release for the end of the current frame (when the pool drains).
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

  protected:
    Ref() = default;

  private:
    unsigned int referenceCount_ = 1;
};

// Retains `value` and releases the old pointee; safe when both are the same object.
template <class T>
void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

}  // namespace eng
