#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Vec2.h"

namespace eng {

// One finger (or the mouse acting as one). Locations are GL design points, y up.
class Touch : public Ref {
  public:
    Touch() = default;

    int getID() const { return id_; }
    Vec2 getLocation() const { return point_; }
    Vec2 getPreviousLocation() const { return previousPoint_; }
    Vec2 getStartLocation() const { return startPoint_; }
    Vec2 getDelta() const { return point_ - previousPoint_; }

    // The first report of a touch: start, previous and current all become `point`.
    void setTouchInfo(int id, const Vec2& point);
    // A later report: the current point becomes the previous one.
    void moveTo(const Vec2& point);

  private:
    int id_ = 0;
    Vec2 startPoint_;
    Vec2 previousPoint_;
    Vec2 point_;
};

}  // namespace eng
