#include "platform/input/Touch.h"

namespace eng {

void Touch::setTouchInfo(int id, const Vec2& point) {
    id_ = id;
    startPoint_ = previousPoint_ = point_ = point;
}

void Touch::moveTo(const Vec2& point) {
    previousPoint_ = point_;
    point_ = point;
}

}  // namespace eng
