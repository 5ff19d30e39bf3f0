#include "game/objects/CollisionBox.h"

#include <new>

#include "platform/base/Create.h"

CollisionBox* CollisionBox::create() {
    return eng::initAndAutorelease(new (std::nothrow) CollisionBox(),
                                   [](CollisionBox* box) { return box->init(); });
}
