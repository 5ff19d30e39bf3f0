/*
 * Keeps an ordered list of properties that it owns and gives typed access to them, by category and
 * name or by position. The typed Add calls go through Add, which finds or creates the entry, and
 * then write any value into it. The Set calls look the entry up, convert the value where the types
 * allow it and mark a real change. Load and Save pass entries through a CStoreBuffer, record by
 * record. Pointers handed out lead into the owned objects, so they end with Remove, RemoveAll,
 * Load or the table itself.
 */
#include "fx/core/ObjectProperties.h"

#include <strings.h>

#include <cmath>
#include <cstring>

#include "fx/core/StoreBuffer.h"

namespace {

// Truncation toward zero that stays defined for out-of-range and NaN values.
int TruncToInt(float f) {
    // NaN is the one float that differs from itself; it becomes 0 because casting it to int is
    // undefined.
    if (!(f == f)) return 0;
    // 2147483520 is the largest float below 2^31, so from here up the result is pinned to the
    // highest int.
    if (f >= 2147483520.0f) return 2147483647;
    if (f <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(f);
}

// Relies on the order of the enum: a limit of PROPERTY_COLOR covers vec2, vec3, vec4 and color (4
// to 7), and PROPERTY_ROT adds rot (8). A type inserted among them would pass the vector setters'
// checks too.
bool IsVectorType(int type, int last) { return type >= PROPERTY_VEC2 && type <= last; }

// Smallest size of a property record: type, two empty strings, flags, modified.
const int kMinRecordBytes = 4 + 1 + 1 + 4 + 1;

}  // namespace

CObjectProperties::~CObjectProperties() { RemoveAll(); }

void CObjectProperties::RemoveAll() {
    // The array holds raw pointers, so the objects must be deleted before the pointers are
    // dropped.
    for (int i = 0; i < properties.count; ++i) delete properties.items[i];
    properties.RemoveAll();
}

// Linear scan in which the first match wins. A null name matches nothing, and a null category
// means the empty one. The position is written only on a hit, so a caller's starting value
// survives a miss.
CObjectProperty* CObjectProperties::Find(const char* category, const char* name, int* index) const {
    if (!name) return nullptr;
    const char* cat = category ? category : "";
    for (int i = 0; i < properties.count; ++i) {
        CObjectProperty* p = properties.items[i];
        if (strcmp(p->category, cat) == 0 && strcmp(p->name, name) == 0) {
            if (index) *index = i;
            return p;
        }
    }
    return nullptr;
}

CObjectProperty* CObjectProperties::FindProperty(const char* category, const char* name) const {
    return Find(category, name, nullptr);
}

// A null name fails here, and a null category does too, unlike in Find. A matching entry comes
// back unchanged, so flags only counts for a new one. The table keeps ownership of the result.
CObjectProperty* CObjectProperties::Add(const char* category, const char* name,
                                        EObjectPropertyType type, int flags) {
    if (!category || !name) return nullptr;
    // Look up under the names as they will be stored.
    CObjectProperty probe;
    // A 70-character name is stored as its first 64, so searching for the full text would miss it
    // and a second Add would create a duplicate.
    probe.SetCategory(category);
    probe.SetName(name);
    if (CObjectProperty* p = Find(probe.category, probe.name, nullptr))
        return p->type == type ? p : nullptr;
    CObjectProperty* p = new CObjectProperty;
    p->type = type;
    p->flags = flags;
    p->SetName(name);
    p->SetCategory(category);
    if (!properties.Append(p)) {
        delete p;
        return nullptr;
    }
    return p;
}

bool CObjectProperties::AddS(const char* category, const char* name, const char* value, int flags) {
    if (!value) return false;
    CObjectProperty* p = Add(category, name, PROPERTY_STRING, flags);
    if (!p) return false;
    // Adding an existing property again overwrites its value without setting the modified mark,
    // here and in the other Add calls that store a value.
    p->SetText(value);
    return true;
}

bool CObjectProperties::AddB(const char* category, const char* name, bool value, int flags) {
    CObjectProperty* p = Add(category, name, PROPERTY_BOOL, flags);
    if (!p) return false;
    p->intValue = value ? 1 : 0;
    return true;
}

bool CObjectProperties::AddI(const char* category, const char* name, int value, int flags) {
    CObjectProperty* p = Add(category, name, PROPERTY_INT, flags);
    if (!p) return false;
    p->intValue = value;
    return true;
}

bool CObjectProperties::AddF(const char* category, const char* name, float value, int flags) {
    CObjectProperty* p = Add(category, name, PROPERTY_FLOAT, flags);
    if (!p) return false;
    p->floatValue = value;
    return true;
}

static bool StoreVec(CObjectProperty* p, float x, float y, float z, float w) {
    if (!p) return false;
    p->vec[0] = x;
    p->vec[1] = y;
    p->vec[2] = z;
    p->vec[3] = w;
    return true;
}

bool CObjectProperties::AddVec2(const char* category, const char* name, const vector2& v,
                                int flags) {
    return StoreVec(Add(category, name, PROPERTY_VEC2, flags), v.x, v.y, 0.0f, 0.0f);
}

bool CObjectProperties::AddVec3(const char* category, const char* name, const vector3& v,
                                int flags) {
    return StoreVec(Add(category, name, PROPERTY_VEC3, flags), v.x, v.y, v.z, 0.0f);
}

bool CObjectProperties::AddVec4(const char* category, const char* name, const vector4& v,
                                int flags) {
    return StoreVec(Add(category, name, PROPERTY_VEC4, flags), v.x, v.y, v.z, v.w);
}

bool CObjectProperties::AddColor(const char* category, const char* name, const color4& c,
                                 int flags) {
    return StoreVec(Add(category, name, PROPERTY_COLOR, flags), c.r, c.g, c.b, c.a);
}

bool CObjectProperties::AddRot(const char* category, const char* name, const vector3& v,
                               int flags) {
    return StoreVec(Add(category, name, PROPERTY_ROT, flags), v.x, v.y, v.z, 0.0f);
}

bool CObjectProperties::AddEnum(const char* category, const char* name,
                                const CPropertyEnum& choices, int flags) {
    CObjectProperty* p = Add(category, name, PROPERTY_ENUM, flags);
    if (!p) return false;
    // The names are copied, so the caller's list need not outlive the call. The chosen index is
    // not touched; in a new property it is 0, the first choice.
    p->choices.Copy(choices);
    return true;
}

bool CObjectProperties::AddAbstract(const char* category, const char* name, int flags) {
    return Add(category, name, PROPERTY_ABSTRACT, flags) != nullptr;
}

// A string's result points into the property, so a later SetValS changes what it shows. The null
// for a missing property is distinct from the literal returned for a type with no text form.
const char* CObjectProperties::GetValS(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return nullptr;
    if (p->type == PROPERTY_STRING) return p->text;
    if (p->type == PROPERTY_BOOL) {
        if (yesNo) return p->intValue ? "Yes" : "No";
        return p->intValue ? "True" : "False";
    }
    return "Invalid Type";
}

bool CObjectProperties::GetValB(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return false;
    if (p->type == PROPERTY_BOOL || p->type == PROPERTY_INT) return p->intValue != 0;
    if (p->type == PROPERTY_FLOAT) return p->floatValue != 0.0f;
    return false;
}

// Both failures give -1, which may also be a stored value; IsValid tells whether the property
// exists.
int CObjectProperties::GetValI(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return -1;
    if (p->type == PROPERTY_BOOL || p->type == PROPERTY_INT || p->type == PROPERTY_ENUM)
        return p->intValue;
    if (p->type == PROPERTY_FLOAT) return TruncToInt(p->floatValue);
    return -1;
}

// The two failures differ here: 0 for a missing property, -1 for an unsuitable type. An enum is
// unsuitable too, although GetValI returns its index.
float CObjectProperties::GetValF(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return 0.0f;
    if (p->type == PROPERTY_BOOL || p->type == PROPERTY_INT) return static_cast<float>(p->intValue);
    if (p->type == PROPERTY_FLOAT) return p->floatValue;
    return -1.0f;
}

// The vector getters want the exact type, though the setters accept related ones, so a vec3 read
// through GetValVec2 gives the default vector.
vector2 CObjectProperties::GetValVec2(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || p->type != PROPERTY_VEC2) return vector2();
    return vector2(p->vec[0], p->vec[1]);
}

vector3 CObjectProperties::GetValVec3(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || p->type != PROPERTY_VEC3) return vector3();
    return vector3(p->vec[0], p->vec[1], p->vec[2]);
}

vector4 CObjectProperties::GetValVec4(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || p->type != PROPERTY_VEC4) return vector4();
    return vector4(p->vec[0], p->vec[1], p->vec[2], p->vec[3]);
}

color4 CObjectProperties::GetValColor(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || p->type != PROPERTY_COLOR) return color4(0.0f, 0.0f, 0.0f, 1.0f);
    return color4(p->vec[0], p->vec[1], p->vec[2], p->vec[3]);
}

vector3 CObjectProperties::GetValRot(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || p->type != PROPERTY_ROT) return vector3();
    return vector3(p->vec[0], p->vec[1], p->vec[2]);
}

const char* CObjectProperties::GetValEnum(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return nullptr;
    if (p->type != PROPERTY_ENUM) return "Invalid Type";
    return p->choices.Get(p->intValue);
}

int CObjectProperties::GetValEnumI(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return 0;
    return p->type == PROPERTY_ENUM ? p->intValue : -1;
}

void CObjectProperties::SetValS(const char* category, const char* name, const char* text) {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || !text || p->type != PROPERTY_STRING) return;
    CObjectProperty probe;
    // The probe holds the text as it would be stored. Compared uncut, a 300-character text would
    // differ from its stored 256 characters and mark a change on each call. Copying first also
    // lets text point into the property itself.
    probe.SetText(text);
    if (strcmp(p->text, probe.text) == 0) return;
    memcpy(p->text, probe.text, sizeof(p->text));
    p->modified = true;
}

static void SetInt(CObjectProperty* p, int v) {
    if (p->intValue == v) return;
    p->intValue = v;
    p->modified = true;
}

static void SetFloat(CObjectProperty* p, float v) {
    // NaN equals nothing, itself included, so storing it sets the mark each time; 0.0 and -0.0
    // compare equal, so the old sign stays.
    if (p->floatValue == v) return;
    p->floatValue = v;
    p->modified = true;
}

void CObjectProperties::SetValB(const char* category, const char* name, bool value) {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return;
    if (p->type == PROPERTY_BOOL || p->type == PROPERTY_INT) SetInt(p, value ? 1 : 0);
    if (p->type == PROPERTY_FLOAT) SetFloat(p, value ? 1.0f : 0.0f);
}

void CObjectProperties::SetValI(const char* category, const char* name, int value) {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return;
    if (p->type == PROPERTY_BOOL || p->type == PROPERTY_INT) SetInt(p, value);
    if (p->type == PROPERTY_FLOAT) SetFloat(p, static_cast<float>(value));
}

void CObjectProperties::SetValF(const char* category, const char* name, float value) {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return;
    if (p->type == PROPERTY_BOOL || p->type == PROPERTY_INT) SetInt(p, TruncToInt(value));
    if (p->type == PROPERTY_FLOAT) SetFloat(p, value);
}

// Stores the first `width` components and zeroes the rest, when any stored one differs.
void CObjectProperties::SetVector(CObjectProperty* p, const float* v, int width) {
    bool differs = false;
    // Only the first width components decide. With (1, 2, 3, 4) stored and width 2, the values (1,
    // 2) change nothing, while (1, 5) gives (1, 5, 0, 0).
    for (int i = 0; i < width; ++i) differs = differs || p->vec[i] != v[i];
    if (!differs) return;
    for (int i = 0; i < 4; ++i) p->vec[i] = i < width ? v[i] : 0.0f;
    p->modified = true;
}

void CObjectProperties::SetValVec2(const char* category, const char* name, const vector2& v) {
    CObjectProperty* p = FindProperty(category, name);
    // Takes vec2, vec3, vec4 and color but not rot; a property with more than two components loses
    // the others when x or y changes.
    if (!p || !IsVectorType(p->type, PROPERTY_COLOR)) return;
    const float f[2] = {v.x, v.y};
    SetVector(p, f, 2);
}

void CObjectProperties::SetValVec3(const char* category, const char* name, const vector3& v) {
    CObjectProperty* p = FindProperty(category, name);
    // The wider limit lets rot in as a three-component vector. A vec2 property stores z as well,
    // although GetValVec2 does not return it.
    if (!p || !IsVectorType(p->type, PROPERTY_ROT)) return;
    const float f[3] = {v.x, v.y, v.z};
    SetVector(p, f, 3);
}

void CObjectProperties::SetValVec4(const char* category, const char* name, const vector4& v) {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || !IsVectorType(p->type, PROPERTY_COLOR)) return;
    vector4 old(p->vec[0], p->vec[1], p->vec[2], p->vec[3]);
    if (old.isequal(v, 0.0f)) return;
    const float f[4] = {v.x, v.y, v.z, v.w};
    SetVector(p, f, 4);
}

void CObjectProperties::SetValColor(const char* category, const char* name, const color4& c) {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || !IsVectorType(p->type, PROPERTY_COLOR)) return;
    const float f[4] = {c.r, c.g, c.b, c.a};
    SetVector(p, f, 4);
}

void CObjectProperties::SetValRot(const char* category, const char* name, const vector3& v) {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || !IsVectorType(p->type, PROPERTY_ROT)) return;
    const float f[3] = {v.x, v.y, v.z};
    SetVector(p, f, 3);
}

void CObjectProperties::SetValEnum(const char* category, const char* name, const char* text) {
    CObjectProperty* p = FindProperty(category, name);
    if (!p || !text) return;
    if (p->type == PROPERTY_STRING) SetValS(category, name, text);
    if (p->type == PROPERTY_ENUM) SetInt(p, p->choices.GetIndex(text));
}

void CObjectProperties::SetValEnum(const char* category, const char* name, int index) {
    CObjectProperty* p = FindProperty(category, name);
    if (!p) return;
    if (p->type == PROPERTY_INT) SetInt(p, index);
    // Compared by whole part: 2.7 given index 2 stays 2.7, while index 3 makes it 3.0 and sets the
    // mark.
    if (p->type == PROPERTY_FLOAT && TruncToInt(p->floatValue) != index) {
        p->floatValue = static_cast<float>(index);
        p->modified = true;
    }
    if (p->type == PROPERTY_ENUM && index >= 0 && index < p->choices.Count()) SetInt(p, index);
}

void CObjectProperties::Remove(const char* category, const char* name) {
    int index = -1;
    CObjectProperty* p = Find(category, name, &index);
    if (!p) return;
    // The array stores just the pointer, so the object needs its own delete. Find has set index
    // whenever it returns a property.
    delete p;
    properties.DeleteIndexKeepingOrder(index);
}

bool CObjectProperties::IsModified(const char* category, const char* name) const {
    CObjectProperty* p = FindProperty(category, name);
    return p && p->modified;
}

bool CObjectProperties::IsModified(int index) const {
    CObjectProperty* p = GetProperty(index);
    return p && p->modified;
}

bool CObjectProperties::IsValid(const char* category, const char* name) const {
    return FindProperty(category, name) != nullptr;
}

bool CObjectProperties::IsValid(const char* category) const {
    if (!category) return false;
    for (int i = 0; i < properties.count; ++i)
        if (strcasecmp(properties.items[i]->category, category) == 0) return true;
    return false;
}

CObjectProperty* CObjectProperties::GetProperty(int index) const {
    return index >= 0 && index < properties.count ? properties.items[index] : nullptr;
}

const char* CObjectProperties::GetPropertyName(int index) const {
    CObjectProperty* p = GetProperty(index);
    return p ? p->name : nullptr;
}

const char* CObjectProperties::GetPropertyCategory(int index) const {
    CObjectProperty* p = GetProperty(index);
    return p ? p->category : nullptr;
}

int CObjectProperties::GetPropertyType(int index) const {
    CObjectProperty* p = GetProperty(index);
    return p ? p->type : -1;
}

int CObjectProperties::GetPropertyFlags(int index) const {
    CObjectProperty* p = GetProperty(index);
    return p ? p->flags : -1;
}

// The pointer is non-null for types other than enum as well, so check the type to learn whether
// the choices apply.
CPropertyEnum* CObjectProperties::GetPropertyEnum(int index) const {
    CObjectProperty* p = GetProperty(index);
    return p ? &p->choices : nullptr;
}

bool CObjectProperties::Load(CStoreBuffer& buf) {
    // The old contents go first and do not return on failure; a failure midway leaves the records
    // read before it in the table.
    RemoveAll();
    int count;
    if (!buf.GetLong(count)) return false;
    // The count is held against the bytes left before memory is asked for. With 54 bytes left, 54
    // / 11 allows 4 records and a count of 5 is refused. Dividing avoids the overflow that count
    // times 11 could cause.
    if (count < 0 || count > buf.BytesLeft() / kMinRecordBytes) return false;
    if (count > 0 && !properties.Resize(count)) return false;
    for (int i = 0; i < count; ++i) {
        CObjectProperty* p = new CObjectProperty;
        if (!p->Load(buf)) {
            delete p;
            return false;
        }
        properties.Append(p);
    }
    return true;
}

bool CObjectProperties::Save(CStoreBuffer& buf) const {
    // The count precedes the records, so it needs a pass of its own. Both passes must use the same
    // test, or the count would not match the records that follow. Flags of 0, 1 and 3 give a count
    // of 2.
    int count = 0;
    for (int i = 0; i < properties.count; ++i)
        if (properties.items[i]->flags & 1) ++count;
    if (!buf.StoreLong(count)) return false;
    for (int i = 0; i < properties.count; ++i)
        if ((properties.items[i]->flags & 1) && !properties.items[i]->Save(buf)) return false;
    return true;
}
