/*
 * Cuts incoming text to the field sizes and moves one property to and from a CStoreBuffer. Both
 * directions handle a fixed header first and then a value whose layout depends on the type, so
 * Load and Save must change together. The type is read first because it decides how the value is
 * read.
 */
#include "fx/core/ObjectProperty.h"

#include <cstring>

#include "fx/core/StoreBuffer.h"

namespace {

// dst needs max + 1 bytes: a 70-character source with max 64 fills dst[0] to dst[63] and ends at
// dst[64]. A null source gives an empty string.
void CopyCut(char* dst, const char* src, int max) {
    size_t n = src ? strnlen(src, max) : 0;
    if (n) memcpy(dst, src, n);
    dst[n] = 0;
}

// Number of vector components the record carries for a type.
int VectorWidth(int type) {
    switch (type) {
        case PROPERTY_VEC2:
            return 2;
        case PROPERTY_VEC3:
        case PROPERTY_ROT:
            return 3;
        case PROPERTY_VEC4:
        case PROPERTY_COLOR:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

void CObjectProperty::SetName(const char* s) { CopyCut(name, s, kMaxName); }
void CObjectProperty::SetCategory(const char* s) { CopyCut(category, s, kMaxName); }
void CObjectProperty::SetText(const char* s) { CopyCut(text, s, kMaxText); }

bool CObjectProperty::Load(CStoreBuffer& buf) {
    // A failed read leaves the fields before it already changed; the table's Load deletes such a
    // property.
    if (!buf.GetLong(type) || !buf.GetString(name, kMaxName) ||
        !buf.GetString(category, kMaxName) || !buf.GetLong(flags) || !buf.GetBool(modified))
        return false;
    switch (type) {
        case PROPERTY_STRING:
            return buf.GetString(text, kMaxText);
        case PROPERTY_BOOL:
        case PROPERTY_INT:
            return buf.GetLong(intValue);
        case PROPERTY_FLOAT:
            return buf.GetFloat(floatValue);
        case PROPERTY_ENUM:
            return buf.GetLong(intValue) && choices.Load(buf);
        default:
            // Width 0, as for abstract, reads no value.
            for (int i = 0; i < VectorWidth(type); ++i)
                if (!buf.GetFloat(vec[i])) return false;
            return true;
    }
}

bool CObjectProperty::Save(CStoreBuffer& buf) const {
    if (!buf.StoreLong(type) || !buf.StoreString(name) || !buf.StoreString(category) ||
        !buf.StoreLong(flags) || !buf.StoreBool(modified))
        return false;
    switch (type) {
        case PROPERTY_STRING:
            return buf.StoreString(text);
        case PROPERTY_BOOL:
        case PROPERTY_INT:
            return buf.StoreLong(intValue);
        case PROPERTY_FLOAT:
            return buf.StoreFloat(floatValue);
        case PROPERTY_ENUM:
            return buf.StoreLong(intValue) && choices.Save(buf);
        default:
            for (int i = 0; i < VectorWidth(type); ++i)
                if (!buf.StoreFloat(vec[i])) return false;
            return true;
    }
}
