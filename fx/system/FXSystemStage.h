#pragma once

#include <cstdint>

#include "fx/core/DynArray.h"
#include "fx/core/Node.h"

class CFXObjectAffector;
class CFXStageObject;
class CFXSystemObject;
class CObjectProperties;
class CStoreBuffer;

namespace eng {
class Node;
class Renderer;
struct Mat4;
}  // namespace eng

// One stage of an FX system: a span of time (Delay, then Duration seconds; Duration -1 is
// endless) with stage objects switched on and off by their own delays and events, and object
// affectors that move them. Sits in its system's stage list through its CNode links. An ended
// stage keeps being ticked until none of its objects is on.
class CFXSystemStage : public CNode {
  public:
    CFXSystemStage() = default;
    // Frees the objects and affectors still held (Destroy has normally released them).
    virtual ~CFXSystemStage();
    CFXSystemStage(const CFXSystemStage&) = delete;
    CFXSystemStage& operator=(const CFXSystemStage&) = delete;

    // 1 while the stage is alive, 0 once it has ended and none of its objects is on.
    int Tick(float dt);
    void BeginPlay();
    void EndPlay(bool immediate);
    void Enable(bool b);
    void ApplyMotion(float dt);
    void TriggerEvent(CFXStageObject* source);
    void TriggerAffectors(float dt);
    void TriggerDisableObject(CFXStageObject* object);
    void Render();
    void Render(eng::Node* node, eng::Renderer* renderer, const eng::Mat4& transform,
                uint32_t flags);

    // A stage object holding a new particle system of 100 particles (the flag is unused).
    CFXStageObject* AddParticleSystem(bool unused = false);
    // A new affector of the given type, sized from the owner's box and named after its base
    // name and the stage's running counter; null for an unknown type.
    CFXObjectAffector* AddAffector(int type);
    // Destroys the object and moves the last one into its slot.
    void DestroyObject(CFXStageObject* object);

    int GetObjectCount() const { return objects.count; }
    CFXStageObject* GetObject(int index) const {
        return index >= 0 && index < objects.count ? objects[index] : nullptr;
    }
    int GetAffectorCount() const { return affectors.count; }
    CFXObjectAffector* GetAffector(int index) const {
        return index >= 0 && index < affectors.count ? affectors[index] : nullptr;
    }
    CFXObjectAffector* GetAffectorByID(unsigned int id) const;
    void RemoveAffector(int index);
    void RemoveAllAffectors();
    bool GetAffectorProperties(int index, CObjectProperties* props);
    bool SetAffectorProperties(int index, CObjectProperties* props);

    void Destroy();
    void GetObjectProperties(CObjectProperties* props);
    void SetObjectProperties(CObjectProperties* props, bool all);
    bool Load(CStoreBuffer& buf);
    // False, after writing what it could, for an object whose record could not be read back.
    bool Save(CStoreBuffer& buf);

    int affectorCounter = 0;
    float elapsed = 0.0f;
    bool enabled = false;
    float Duration = 1.0f;
    float Delay = 0.0f;
    bool ending = false;
    CFXSystemObject* owner = nullptr;  // not owned
    CDynArray<CFXStageObject*> objects;
    CDynArray<CFXObjectAffector*> affectors;

  private:
    void RecalcOwnerBBox();
};
