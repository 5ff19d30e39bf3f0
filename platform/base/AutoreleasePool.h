#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Objects handed to autorelease() wait here for one release each. The director drains
// the pool at the end of every frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object once, in the order they were added. Objects autoreleased while
    // draining wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }
    bool isClearing() const { return clearing_; }

  private:
    AutoreleasePool();

    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
    bool clearing_ = false;
};

}  // namespace eng
