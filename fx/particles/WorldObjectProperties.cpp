// The editable property rows of world and renderable objects.
#include "fx/core/ObjectProperties.h"
#include "fx/particles/WorldObject.h"

namespace {
// Marks the rows that SetObjectProperties takes back into the object.
constexpr int kReadBack = 1;
// Used for the name and the id, which the setter never reads, so an edit in the table does not
// reach them.
constexpr int kShown = 2;
}  // namespace

// Category and row name together are the key by which SetObjectProperties finds a value again, so
// a renamed row has to be renamed in both methods.
void CWorldObject::GetObjectProperties(CObjectProperties* props) {
    if (!props) return;
    props->AddS("Object", "Name", name, kShown);
    // An id above 2147483647 comes out negative after this cast.
    props->AddI("Object", "ID", static_cast<int>(id), kShown);
    props->AddB("Object", "bEnabled", bEnabled, kReadBack);
    props->AddB("Object", "bHiddenEd", bHiddenEd, kReadBack);
    props->AddB("Object", "bIgnorePickObjEd", bIgnorePickObjEd, kReadBack);
    props->AddVec3("Movement", "Position", position, kReadBack);
    float yaw = 0.0f, pitch = 0.0f, roll = 0.0f;
    objectRotation.ToYawPitchRoll(yaw, pitch, roll, true, true);
    // The angles are reordered to pitch, yaw, roll so that they line up with the x, y and z that
    // SetRotObjectSpace expects on the way back.
    props->AddRot("Movement", "Rotation", vector3(pitch, yaw, roll), kReadBack);
    props->AddB("Display", "bCullByDistance", bCullByDistance, kReadBack);
    props->AddF("Display", "CullDistance", cullDistance, kReadBack);
    props->AddB("Display", "bCullInFogOfWar", bCullInFogOfWar, kReadBack);
}

void CWorldObject::SetObjectProperties(CObjectProperties* props, bool all) {
    if (!props) return;
    // With `all` set the table is not asked about changes, and every row below is taken.
    auto want = [&](const char* c, const char* n) { return all || props->IsModified(c, n); };
    // SetEnabled is virtual; a plain assignment would bypass a subclass that reacts to the change.
    if (want("Object", "bEnabled")) SetEnabled(props->GetValB("Object", "bEnabled"));
    if (want("Object", "bHiddenEd")) bHiddenEd = props->GetValB("Object", "bHiddenEd");
    if (want("Object", "bIgnorePickObjEd"))
        bIgnorePickObjEd = props->GetValB("Object", "bIgnorePickObjEd");
    if (want("Movement", "Position")) {
        position = props->GetValVec3("Movement", "Position");
        objectMatrixDirty = true;
    }
    // The setter wraps the angles, builds the quaternion and raises the dirty flag: an entry of
    // -90 is applied as 270 degrees.
    if (want("Movement", "Rotation")) SetRotObjectSpace(props->GetValRot("Movement", "Rotation"));
    if (want("Display", "bCullByDistance"))
        bCullByDistance = props->GetValB("Display", "bCullByDistance");
    if (want("Display", "CullDistance")) {
        const float d = props->GetValF("Display", "CullDistance");
        // The comparison is false for NaN as well, so a negative and a NaN entry both become 0.
        cullDistance = d > 0.0f ? d : 0.0f;
    }
    if (want("Display", "bCullInFogOfWar"))
        bCullInFogOfWar = props->GetValB("Display", "bCullInFogOfWar");
}

void CRenderableObject::GetObjectProperties(CObjectProperties* props) {
    if (!props) return;
    CWorldObject::GetObjectProperties(props);
    props->AddB("Display", "bCastShadows", bCastShadows, kReadBack);
    props->AddB("Display", "bUnlit", bUnlit, kReadBack);
    props->AddB("Display", "bFullBright", bFullBright, kReadBack);
    props->AddB("Display", "bTransparent", bTransparent, kReadBack);
    props->AddF("Display", "Transparency", transparency, kReadBack);
}

// The inherited rows are applied first, with the same `all`, and the display rows of this class
// follow.
void CRenderableObject::SetObjectProperties(CObjectProperties* props, bool all) {
    if (!props) return;
    CWorldObject::SetObjectProperties(props, all);
    auto want = [&](const char* c, const char* n) { return all || props->IsModified(c, n); };
    if (want("Display", "bCastShadows")) bCastShadows = props->GetValB("Display", "bCastShadows");
    if (want("Display", "bUnlit")) bUnlit = props->GetValB("Display", "bUnlit");
    if (want("Display", "bFullBright")) bFullBright = props->GetValB("Display", "bFullBright");
    if (want("Display", "bTransparent")) bTransparent = props->GetValB("Display", "bTransparent");
    // The setter clamps the entry: 1.5 becomes 1 and -0.2 becomes 0.
    if (want("Display", "Transparency")) SetTransparency(props->GetValF("Display", "Transparency"));
}
