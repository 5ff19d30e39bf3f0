#pragma once

#include <string>

#include "platform/scene/Node.h"

// The base of every play-field object. This is its least form: the id that stays with
// the object across reuse from a pool, and its type name.
class GameObject : public eng::Node {
  public:
    ENG_CREATE_FUNC(GameObject)

    bool init() override { return eng::Node::init(); }
    virtual const char* GetTypeName() const { return "GameObject"; }

    int gameObjectId = -1;  // -1: no id yet
};
