/*
 * Turns a type number into a newly allocated affector of the matching class, so a caller that
 * holds only the number needs none of the concrete headers. Nothing is kept or shared between
 * calls: each successful one gives a separate object through the base pointer, and the caller has
 * to take charge of it.
 */
#include "fx/particles/affectors/AffectorFactory.h"

#include "fx/particles/affectors/AvoidAffectors.h"
#include "fx/particles/affectors/BounceAffectors.h"
#include "fx/particles/affectors/ColorSizeAffectors.h"
#include "fx/particles/affectors/ForceFieldAffectors.h"
#include "fx/particles/affectors/PairwiseAffectors.h"
#include "fx/particles/affectors/RandomAffectors.h"
#include "fx/particles/affectors/SinkAffectors.h"
#include "fx/particles/affectors/SpeedAffectors.h"

// The result must be tested for null before use, because an unknown number gives no substitute
// class. A new type needs its own case here and the include that declares its class; without the
// case its number falls through to the default and yields null. The order of the cases has no
// effect, since the choice goes by value.
CParticleAffector* NewParticleAffectorOfType(int type) {
    switch (type) {
        case PARTICLE_AFFECTOR_COLOR_FADER:
            return new CColorFaderAffector();
        case PARTICLE_AFFECTOR_LINEAR_FORCE:
            return new CLinearForceAffector();
        case PARTICLE_AFFECTOR_PLANE_SINK:
            return new CPlaneSinkAffector();
        case PARTICLE_AFFECTOR_BOX_SINK:
            return new CBoxSinkAffector();
        case PARTICLE_AFFECTOR_SPHERE_SINK:
            return new CSphereSinkAffector();
        case PARTICLE_AFFECTOR_PLANE_BOUNCE:
            return new CPlaneBounceAffector();
        case PARTICLE_AFFECTOR_RECTANGLE_BOUNCE:
            return new CRectangleBounceAffector();
        case PARTICLE_AFFECTOR_SPHERE_BOUNCE:
            return new CSphereBounceAffector();
        // Starts with the avoid family's own defaults: magnitude 5, epsilon 2 and look-ahead 10.
        case PARTICLE_AFFECTOR_PLANE_AVOID:
            return new CPlaneAvoidAffector();
        // Derives from the plane avoid but cannot be replaced by it: its Load reads two more
        // floats for the rectangle's size, so the wrong class would leave them unread in the
        // buffer. Its constructor also sets other defaults, a magnitude of 500 and an epsilon of
        // 5.
        case PARTICLE_AFFECTOR_RECTANGLE_AVOID:
            return new CRectangleAvoidAffector();
        case PARTICLE_AFFECTOR_SPHERE_AVOID:
            return new CSphereAvoidAffector();
        case PARTICLE_AFFECTOR_PARTICLE_SIZE:
            return new CParticleSizeAffector();
        case PARTICLE_AFFECTOR_ORBIT_POINT:
            return new COrbitPointAffector();
        case PARTICLE_AFFECTOR_ORBIT_LINE:
            return new COrbitLineAffector();
        case PARTICLE_AFFECTOR_SPEED_LIMIT:
            return new CSpeedLimitAffector();
        case PARTICLE_AFFECTOR_VORTEX:
            return new CVortexAffector();
        case PARTICLE_AFFECTOR_FOLLOW_PARTICLE:
            return new CFollowParticleAffector();
        case PARTICLE_AFFECTOR_PARTICLE_GRAVITATE:
            return new CParticleGravitateAffector();
        case PARTICLE_AFFECTOR_MATCH_VELOCITY:
            return new CMatchVelocityAffector();
        case PARTICLE_AFFECTOR_RANDOM_DISPLACE:
            return new CRandomDisplaceAffector();
        case PARTICLE_AFFECTOR_RANDOM_ACCEL:
            return new CRandomAccelAffector();
        case PARTICLE_AFFECTOR_RANDOM_VELOCITY:
            return new CRandomVelocityAffector();
        case PARTICLE_AFFECTOR_JET:
            return new CJetAffector();
        case PARTICLE_AFFECTOR_TARGET_VELOCITY:
            return new CTargetVelocityAffector();
        case PARTICLE_AFFECTOR_TARGET_COLOR:
            return new CTargetColorAffector();
        case PARTICLE_AFFECTOR_DAMP_VELOCITY:
            return new CDampVelocityAffector();
        case PARTICLE_AFFECTOR_ROTATION:
            return new CParticleRotationAffector();
        case PARTICLE_AFFECTOR_PARTICLE_SPEED:
            return new CParticleSpeedAffector();
        case PARTICLE_AFFECTOR_EXPLOSION:
            return new CExplosionAffector();
        default:
            return nullptr;  // negative and too large alike
    }
}
