#pragma once

#include "fx/core/DynArray.h"
#include "fx/core/ObjectProperty.h"
#include "fx/core/Vector3.h"
#include "fx/core/Vector4.h"

class CStoreBuffer;

// Typed table of named values through which an editor inspects and changes an effects object.
// Every operation takes the category first and the name second; both compare case-sensitively
// (IsValid(category) and the choice lists ignore case). Getters give type-specific defaults
// for missing properties and type mismatches; setters ignore them and mark a property modified
// only when its value changes.
class CObjectProperties {
  public:
    CObjectProperties() = default;
    CObjectProperties(const CObjectProperties&) = delete;
    CObjectProperties& operator=(const CObjectProperties&) = delete;
    virtual ~CObjectProperties();

    void RemoveAll();
    // The existing property of the pair when its type matches (null on a mismatch), else a new
    // one with zero values. Over-long names are cut to 64 characters.
    CObjectProperty* Add(const char* category, const char* name, EObjectPropertyType type,
                         int flags);
    bool AddS(const char* category, const char* name, const char* value, int flags);
    bool AddB(const char* category, const char* name, bool value, int flags);
    bool AddI(const char* category, const char* name, int value, int flags);
    bool AddF(const char* category, const char* name, float value, int flags);
    bool AddVec2(const char* category, const char* name, const vector2& value, int flags);
    bool AddVec3(const char* category, const char* name, const vector3& value, int flags);
    bool AddVec4(const char* category, const char* name, const vector4& value, int flags);
    bool AddColor(const char* category, const char* name, const color4& value, int flags);
    bool AddRot(const char* category, const char* name, const vector3& value, int flags);
    bool AddEnum(const char* category, const char* name, const CPropertyEnum& choices, int flags);
    bool AddAbstract(const char* category, const char* name, int flags);

    CObjectProperty* FindProperty(const char* category, const char* name) const;

    const char* GetValS(const char* category, const char* name) const;
    bool GetValB(const char* category, const char* name) const;
    int GetValI(const char* category, const char* name) const;
    float GetValF(const char* category, const char* name) const;
    vector2 GetValVec2(const char* category, const char* name) const;
    vector3 GetValVec3(const char* category, const char* name) const;
    vector4 GetValVec4(const char* category, const char* name) const;
    color4 GetValColor(const char* category, const char* name) const;
    vector3 GetValRot(const char* category, const char* name) const;
    const char* GetValEnum(const char* category, const char* name) const;
    int GetValEnumI(const char* category, const char* name) const;

    void SetValS(const char* category, const char* name, const char* text);
    void SetValB(const char* category, const char* name, bool value);
    void SetValI(const char* category, const char* name, int value);
    void SetValF(const char* category, const char* name, float value);
    void SetValVec2(const char* category, const char* name, const vector2& value);
    void SetValVec3(const char* category, const char* name, const vector3& value);
    void SetValVec4(const char* category, const char* name, const vector4& value);
    void SetValColor(const char* category, const char* name, const color4& value);
    void SetValRot(const char* category, const char* name, const vector3& value);
    void SetValEnum(const char* category, const char* name, const char* text);
    void SetValEnum(const char* category, const char* name, int index);

    void Remove(const char* category, const char* name);
    bool IsModified(const char* category, const char* name) const;
    bool IsModified(int index) const;
    bool IsValid(const char* category, const char* name) const;
    bool IsValid(const char* category) const;

    int GetCount() const { return properties.count; }
    CObjectProperty* GetProperty(int index) const;
    const char* GetPropertyName(int index) const;
    const char* GetPropertyCategory(int index) const;
    int GetPropertyType(int index) const;
    int GetPropertyFlags(int index) const;
    CPropertyEnum* GetPropertyEnum(int index) const;

    // "Yes"/"No" in place of "True"/"False" from GetValS.
    void SetYesNo(bool on) { yesNo = on; }
    bool GetYesNo() const { return yesNo; }

    // Record: long count, then the property records. Save writes only flags bit 0.
    bool Load(CStoreBuffer& buf);
    bool Save(CStoreBuffer& buf) const;

  private:
    CObjectProperty* Find(const char* category, const char* name, int* index) const;
    void SetVector(CObjectProperty* p, const float* v, int width);

    CDynArray<CObjectProperty*> properties;
    bool yesNo = false;
};
