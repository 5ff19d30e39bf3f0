#pragma once

#include <cstdint>

#include "fx/core/DynPtrArray.h"
#include "fx/core/Node.h"
#include "fx/particles/WorldObject.h"
#include "fx/system/Line3.h"

class CFXSystemStage;

namespace eng {
class Node;
class Renderer;
struct Mat4;
}  // namespace eng

// A playable effect: an ordered list of stages played one after another. The queue holds the
// stages still to play (the running one first); stages that ended softly wind down in the
// finishing list while later ones already run. The owner writes the camera vectors every frame
// and moves the effect with SetPosWorldSpace. Times in seconds.
class CFXSystemObject : public CWorldObject {
  public:
    CFXSystemObject();
    ~CFXSystemObject() override;
    CFXSystemObject(const CFXSystemObject&) = delete;
    CFXSystemObject& operator=(const CFXSystemObject&) = delete;

    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void Destroy() override;
    void Tick(float dt) override;
    void Restart(bool all) override;
    void Render() override;
    void SetEnabled(bool b) override;
    // Never hit: -1.
    virtual float GetLineHitDistance(line3& line);

    void Render(eng::Node* node, eng::Renderer* renderer, const eng::Mat4& transform,
                uint32_t flags);

    void Play();
    void PlayStage(int index);
    void Stop(bool immediate);
    void UpdateFXSystem(float dt);
    // Plays from the start and advances total seconds in steps of step (at most
    // kMaxFastForwardSteps steps; nothing for a step that is not positive).
    void FastForward(float total, float step);
    bool IsPlaying() const { return queuedStages.count > 0 || finishingStages.count > 0; }
    // The sum of every stage's Delay plus Duration (-1 for an endless one).
    float GetPlayLength() const;

    void SetScaleParticleSize(const char* name, float x, float y);
    void SetScaleParticleSize(float x, float y);
    void ScaleFXSystem(float factor);

    CFXSystemStage* NewFXStage();
    void DestroyFXStage(CFXSystemStage* stage);
    void DestroyAllFXStages();
    int GetStageCount() const { return stageList.Count(); }
    CFXSystemStage* GetStage(int index) const;
    void RecalcBBox();

    void InsertFXStageObjectsIntoWorld() {}
    void MoveFXStageObjectsInWorld() {}
    void RemoveFXStageObjectsFromWorld() {}

    static constexpr int kMaxFastForwardSteps = 100000;

    CFXSystemStage* QueuedStage(int i) const {
        return static_cast<CFXSystemStage*>(queuedStages[i]);
    }
    CFXSystemStage* FinishingStage(int i) const {
        return static_cast<CFXSystemStage*>(finishingStages[i]);
    }

    CNodeList stageList;  // owned
    bool stopped = true;
    float stageTime = 0.0f;
    float delayTime = 0.0f;
    CFXSystemStage* currentStage = nullptr;
    CDynPtrArray queuedStages;     // of CFXSystemStage*, running one first; not owning
    CDynPtrArray finishingStages;  // of CFXSystemStage*, winding down; not owning
    int selectedStageIndex = -1;
    CFXSystemStage* selectedStage = nullptr;
    int reselectStageIndex = -1;
    vector3 cameraRight, cameraUp, cameraView;

  private:
    void ClearSelection();
    void RestoreSelection();
    void StartQueue();
    void TickFinishing(float dt);
    void FreeStages();
};
