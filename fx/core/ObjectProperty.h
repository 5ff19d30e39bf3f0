#pragma once

#include "fx/core/Node.h"
#include "fx/core/PropertyEnum.h"

class CStoreBuffer;

enum EObjectPropertyType {
    PROPERTY_STRING = 0,
    PROPERTY_BOOL = 1,
    PROPERTY_INT = 2,
    PROPERTY_FLOAT = 3,
    PROPERTY_VEC2 = 4,
    PROPERTY_VEC3 = 5,
    PROPERTY_VEC4 = 6,
    PROPERTY_COLOR = 7,
    PROPERTY_ROT = 8,
    PROPERTY_ENUM = 9,
    PROPERTY_ABSTRACT = 10
};

// One editable value of an effects object, keyed by category and name.
class CObjectProperty : public CNode {
  public:
    static const int kMaxName = 64;   // characters of name and category
    static const int kMaxText = 256;  // characters of a string value

    int type = PROPERTY_STRING;
    char name[kMaxName + 1] = {0};
    char category[kMaxName + 1] = {0};
    int flags = 0;  // bit 0: written by Save; 1 read back, 2 only shown
    bool modified = false;
    int intValue = 0;  // bool, int and enum index
    float floatValue = 0.0f;
    char text[kMaxText + 1] = {0};
    float vec[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // vec2, vec3, vec4, color, rot
    CPropertyEnum choices;

    CObjectProperty() = default;
    virtual ~CObjectProperty() = default;

    // Copies cut to the field sizes.
    void SetName(const char* s);
    void SetCategory(const char* s);
    void SetText(const char* s);

    // Record: long type, string name, string category, long flags, bool modified, the value.
    bool Load(CStoreBuffer& buf);
    bool Save(CStoreBuffer& buf) const;
};
