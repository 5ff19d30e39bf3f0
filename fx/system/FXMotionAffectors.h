#pragma once

#include "fx/system/FXObjectAffector.h"

// ForceApplication values of the linear force.
enum EForceApplication { FORCE_APPLICATION_AVERAGE = 0, FORCE_APPLICATION_ADD = 1 };

// RandomSpace values of the random affectors.
enum EAffectorRandomSpace {
    AFFECTOR_RANDOM_LINE = 0,
    AFFECTOR_RANDOM_BOX = 1,
    AFFECTOR_RANDOM_RECTANGLE = 2,
    AFFECTOR_RANDOM_SPHERE = 3,
};

// Pushes the objects: ADD accelerates by ForceVector (points/s^2); AVERAGE moves the velocity
// halfway towards ForceVector each frame, whatever the frame time.
class CFXLinearForceAffector : public CFXObjectAffector {
  public:
    CFXLinearForceAffector() : CFXObjectAffector(FX_AFFECTOR_LINEAR_FORCE) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void AffectFXObjects(CFXSystemStage* stage, float dt) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetForceVector(const vector3& v) { ForceVector = v; }
    vector3 GetForceVector() const { return ForceVector; }
    void SetForceApplication(int a) { ForceApplication = a; }
    int GetForceApplication() const { return ForceApplication; }

    vector3 ForceVector{0.0f, -10.0f, 0.0f};
    int ForceApplication = FORCE_APPLICATION_ADD;
};

// Spins the objects: each gets random angles (degrees) and a random angular velocity
// (degrees/s) between the range bounds when it begins; while active its angles advance.
class CFXRotationAffector : public CFXObjectAffector {
  public:
    CFXRotationAffector() : CFXObjectAffector(FX_AFFECTOR_ROTATION) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void AffectFXObjects(CFXSystemStage* stage, float dt) override;
    void InitFXObject(CFXStageObject* object) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    vector3 SpeedRangeStart, SpeedRangeEnd;
    vector3 RangeStart, RangeEnd;
};

// Draws random vectors from a line, box, rectangle (x-z plane) or sphere given by P1 and P2.
class CFXRandomAffector : public CFXObjectAffector {
  public:
    explicit CFXRandomAffector(int affectorType) : CFXObjectAffector(affectorType) {}
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    virtual void RandomAffectObject(CFXStageObject* object) = 0;

    // Stores the space and, for the four known ones, its default P1 and P2.
    void SetRandomSpace(int s);
    int GetRandomSpace() const { return RandomSpace; }
    void SetP1(const vector3& p) { P1 = p; }
    vector3 GetP1() const { return P1; }
    void SetP2(const vector3& p) { P2 = p; }
    vector3 GetP2() const { return P2; }
    // Leaves v unchanged for an unknown space.
    void GenerateRandomVector(vector3& v) const;

    int RandomSpace = AFFECTOR_RANDOM_BOX;
    vector3 P1{-5.0f, -5.0f, -5.0f};
    vector3 P2{5.0f, 5.0f, 5.0f};
};

// Adds a random vector times the frame time to each object's displacement.
class CFXRandomDisplaceAffector : public CFXRandomAffector {
  public:
    CFXRandomDisplaceAffector() : CFXRandomAffector(FX_AFFECTOR_RANDOM_DISPLACE) {}
    void AffectFXObjects(CFXSystemStage* stage, float dt) override;
    void RandomAffectObject(CFXStageObject* object) override;
};
