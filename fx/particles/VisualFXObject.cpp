/*
 * Loads and saves the base object's fields first and the material after them, stopping at the
 * first failure.
 */
#include "fx/particles/VisualFXObject.h"

bool CVisualFXObject::Load(CStoreBuffer& b) {
    return CRenderableObject::Load(b) && material.Load(b);
}

bool CVisualFXObject::Save(CStoreBuffer& b) {
    return CRenderableObject::Save(b) && material.Save(b);
}
