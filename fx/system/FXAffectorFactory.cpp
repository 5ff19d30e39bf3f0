/*
 * Turns an affector type number into a new object of the matching class, or into its base name.
 * The two functions share no table, so a new type needs both a case in the switch and an entry in
 * the name list.
 */
#include "fx/system/FXBounceAffectors.h"
#include "fx/system/FXMotionAffectors.h"
#include "fx/system/FXOrbitAffectors.h"
#include "fx/system/FXSinkAffectors.h"

// The caller owns the returned object. An unknown type gives null, so a type read from outside has
// to be checked through the result before use.
CFXObjectAffector* CreateFXObjectAffector(int type) {
    switch (type) {
        case FX_AFFECTOR_LINEAR_FORCE:
            return new CFXLinearForceAffector;
        case FX_AFFECTOR_ROTATION:
            return new CFXRotationAffector;
        case FX_AFFECTOR_RANDOM_DISPLACE:
            return new CFXRandomDisplaceAffector;
        case FX_AFFECTOR_PLANE_BOUNCE:
            return new CFXPlaneBounceAffector;
        case FX_AFFECTOR_RECTANGLE_BOUNCE:
            return new CFXRectangleBounceAffector;
        case FX_AFFECTOR_SPHERE_BOUNCE:
            return new CFXSphereBounceAffector;
        case FX_AFFECTOR_PLANE_SINK:
            return new CFXPlaneSinkAffector;
        case FX_AFFECTOR_BOX_SINK:
            return new CFXBoxSinkAffector;
        case FX_AFFECTOR_SPHERE_SINK:
            return new CFXSphereSinkAffector;
        case FX_AFFECTOR_ORBIT_POINT:
            return new CFXOrbitPointAffector;
        case FX_AFFECTOR_ORBIT_LINE:
            return new CFXOrbitLineAffector;
        case FX_AFFECTOR_VORTEX:
            return new CFXVortexAffector;
        default:
            return nullptr;
    }
}

// The names are indexed by type, so their order must follow the values of the type constants. Out
// of range, including negative, gives an empty string instead of null; the strings are static and
// must not be freed.
const char* FXObjectAffectorBaseName(int type) {
    static const char* const kNames[FX_AFFECTOR_TYPE_COUNT] = {
        "LinearForce",     "Rotation",     "RandomDisplace", "PlaneBounce",
        "RectangleBounce", "SphereBounce", "PlaneSink",      "BoxSink",
        "SphereSink",      "OrbitPoint",   "OrbitLine",      "Vortex"};
    return type >= 0 && type < FX_AFFECTOR_TYPE_COUNT ? kNames[type] : "";
}
