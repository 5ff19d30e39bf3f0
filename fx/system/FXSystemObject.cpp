/*
 * Plays a list of stages one after another. stageList owns the stages; queuedStages and
 * finishingStages merely point into it, the first holding the running stage at index 0 and those
 * waiting behind it, the second those past their duration whose objects are still running. Play or
 * PlayStage fills the queue, Tick advances its front and moves it on when its time is up, and
 * finishing stages leave once their Tick returns 0. A selected stage is switched off for a run and
 * selected again by Stop.
 */
#include "fx/system/FXSystemObject.h"

#include <cmath>
#include <cstring>

#include "fx/core/StoreBuffer.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemStage.h"

namespace {

template <typename F>
void ForEachStage(const CNodeList& list, F f) {
    // The loop ends at the closing node, whose next is null, so an empty list is never visited.
    // The next node is fetched before the call, so f may remove the current one.
    for (CNode* n = list.First(); n->next;) {
        CNode* next = n->next;
        f(static_cast<CFXSystemStage*>(n));
        n = next;
    }
}

template <typename F>
void ForEachStageObject(const CNodeList& list, F f) {
    ForEachStage(list, [&](CFXSystemStage* s) {
        for (int i = 0; i < s->objects.count; ++i) f(s->objects[i]);
    });
}

}  // namespace

CFXSystemObject::CFXSystemObject() {
    objectType = kTypeFXSystem;
    bCullInFogOfWar = true;
    bbox = bbox3(vector3(-5.0f, -5.0f, -5.0f), vector3(5.0f, 5.0f, 5.0f));
}

CFXSystemObject::~CFXSystemObject() { FreeStages(); }

void CFXSystemObject::FreeStages() {
    // Each stage is taken off the list before it is deleted, so the list never holds a freed node.
    while (CNode* n = stageList.RemHead()) {
        CFXSystemStage* s = static_cast<CFXSystemStage*>(n);
        s->Destroy();
        delete s;
    }
}

CFXSystemStage* CFXSystemObject::GetStage(int index) const {
    return static_cast<CFXSystemStage*>(stageList.At(index));
}

void CFXSystemObject::ClearSelection() {
    if (selectedStage) selectedStage->Enable(false);
    selectedStageIndex = -1;
    selectedStage = nullptr;
}

void CFXSystemObject::RestoreSelection() {
    // A negative saved index, or one with no stage, leaves nothing selected.
    CFXSystemStage* found = reselectStageIndex >= 0 ? GetStage(reselectStageIndex) : nullptr;
    if (!found) {
        ClearSelection();
        return;
    }
    if (selectedStage) selectedStage->Enable(false);
    selectedStageIndex = reselectStageIndex;
    selectedStage = found;
    found->Enable(true);
}

// Needs at least one queued stage; Play checks the list and PlayStage the index before coming
// here.
void CFXSystemObject::StartQueue() {
    stageTime = delayTime = 0.0f;
    currentStage = QueuedStage(0);
    currentStage->BeginPlay();
    stopped = false;
}

void CFXSystemObject::Play() {
    if (stageList.IsEmpty()) return;
    // Must be saved before Stop, which ends in RestoreSelection and reads it. ClearSelection then
    // switches the restored stage off again for the run.
    reselectStageIndex = selectedStageIndex;
    Stop(true);
    ClearSelection();
    ForEachStage(stageList, [this](CFXSystemStage* s) { queuedStages.Add(s); });
    StartQueue();
}

void CFXSystemObject::PlayStage(int index) {
    CFXSystemStage* s = GetStage(index);
    if (!s) return;
    reselectStageIndex = selectedStageIndex;
    Stop(true);
    ClearSelection();
    queuedStages.Add(s);
    StartQueue();
}

void CFXSystemObject::Stop(bool immediate) {
    stopped = true;
    if (immediate) {
        currentStage = nullptr;
        // A hard stop disables and ends queued and finishing stages alike, so nothing is left
        // running.
        for (int i = 0; i < queuedStages.count; ++i) {
            QueuedStage(i)->Enable(false);
            QueuedStage(i)->EndPlay(true);
        }
        for (int i = 0; i < finishingStages.count; ++i) {
            FinishingStage(i)->Enable(false);
            FinishingStage(i)->EndPlay(true);
        }
        queuedStages.count = 0;
        finishingStages.count = 0;
    } else {
        // A soft stop moves just the current stage to the finishing list, where its objects can
        // run out. Stages still waiting are dropped without an EndPlay.
        for (int i = 0; i < queuedStages.count; ++i) {
            if (QueuedStage(i) != currentStage) continue;
            currentStage->EndPlay(false);
            finishingStages.Add(currentStage);
        }
        queuedStages.count = 0;
    }
    RestoreSelection();
}

void CFXSystemObject::Restart(bool all) {
    CWorldObject::Restart(all);
    Stop(true);
}

void CFXSystemObject::UpdateFXSystem(float dt) {
    if (queuedStages.count == 0) return;
    CFXSystemStage* s = QueuedStage(0);
    delayTime += dt;
    // The delay is counted first and stageTime starts once it has passed. With Delay 1, Duration 2
    // and steps of 0.5, the second call starts stageTime at 0.5, the fifth reaches 2.0 and still
    // ticks, and the sixth reaches 2.5 and ends the stage.
    if (delayTime < s->Delay) return;
    stageTime += dt;
    // A Duration of -1 keeps the stage at the front until it is stopped.
    if (stageTime > s->Duration && s->Duration != -1.0f) {
        s->EndPlay(false);
        // Within Tick, TickFinishing runs straight after this and ticks the stage, so it misses no
        // frame. The next stage gets its first tick on the following call.
        finishingStages.Add(s);
        queuedStages.RemoveAt(0);
        if (queuedStages.count > 0) {
            stageTime = delayTime = 0.0f;
            currentStage = QueuedStage(0);
            currentStage->BeginPlay();
        }
        return;
    }
    s->Tick(dt);
}

void CFXSystemObject::TickFinishing(float dt) {
    // The count is fixed at the start, and i advances only past stages that stay. If the second of
    // three ends, the third slides into index 1 and is handled there on the last pass.
    const int n = finishingStages.count;
    int i = 0;
    for (int k = 0; k < n; ++k) {
        CFXSystemStage* s = FinishingStage(i);
        if (s->Tick(dt) != 0) {
            ++i;
        } else {
            s->EndPlay(true);
            finishingStages.RemoveAt(i);
        }
    }
}

void CFXSystemObject::Tick(float dt) {
    if (!bEnabled) return;
    CWorldObject::Tick(dt);
    if (queuedStages.count > 0) UpdateFXSystem(dt);
    TickFinishing(dt);
}

void CFXSystemObject::FastForward(float total, float step) {
    Play();
    // Written as a negation so that NaN is refused as well. The system has already been started by
    // then.
    if (!(step > 0.0f) || !std::isfinite(step)) return;
    for (int i = 0; i < kMaxFastForwardSteps; ++i) {
        // Multiplying in double avoids the rounding that repeated adding would build up. A total
        // of 1 with steps of 0.25 gives times 0, 0.25, 0.5 and 0.75, so four steps.
        const double t = static_cast<double>(i) * step;
        if (!(t < total)) break;
        if (queuedStages.count > 0) UpdateFXSystem(step);
        TickFinishing(step);
    }
}

float CFXSystemObject::GetPlayLength() const {
    float sum = 0.0f;
    ForEachStage(stageList, [&sum](CFXSystemStage* s) { sum += s->Delay + s->Duration; });
    return sum;
}

void CFXSystemObject::Render() {
    for (int i = 0; i < queuedStages.count; ++i) QueuedStage(i)->Render();
    for (int i = 0; i < finishingStages.count; ++i) FinishingStage(i)->Render();
}

void CFXSystemObject::Render(eng::Node* node, eng::Renderer* renderer, const eng::Mat4& transform,
                             uint32_t flags) {
    for (int i = 0; i < queuedStages.count; ++i)
        QueuedStage(i)->Render(node, renderer, transform, flags);
    for (int i = 0; i < finishingStages.count; ++i)
        FinishingStage(i)->Render(node, renderer, transform, flags);
}

void CFXSystemObject::SetEnabled(bool b) {
    bEnabled = b;
    // Enabling sets just the flag; stages are not switched back on here.
    if (!b) ForEachStage(stageList, [](CFXSystemStage* s) { s->Enable(false); });
}

float CFXSystemObject::GetLineHitDistance(line3&) { return -1.0f; }

void CFXSystemObject::SetScaleParticleSize(const char* name, float x, float y) {
    if (!name) return;
    ForEachStageObject(stageList, [&](CFXStageObject* o) {
        // Names are compared exactly, and every object bearing the name is scaled.
        if (std::strcmp(o->Name, name) == 0) o->SetScaleParticleSize(x, y);
    });
}

void CFXSystemObject::SetScaleParticleSize(float x, float y) {
    ForEachStageObject(stageList, [&](CFXStageObject* o) { o->SetScaleParticleSize(x, y); });
}

void CFXSystemObject::ScaleFXSystem(float factor) {
    ForEachStageObject(stageList, [&](CFXStageObject* o) { o->ScaleFXSystem(factor); });
}

CFXSystemStage* CFXSystemObject::NewFXStage() {
    CFXSystemStage* s = new CFXSystemStage;
    // The owner has to be set before objects are added, since they find their system through the
    // stage.
    s->owner = this;
    stageList.AddTail(s);
    return s;
}

void CFXSystemObject::DestroyFXStage(CFXSystemStage* stage) {
    ClearSelection();
    // A stage that is not in this list is left untouched, though the selection has been cleared by
    // then.
    if (!stage || !stageList.Contains(stage)) return;
    // A stage still queued or finishing must not be reached after it is gone.
    for (int i = queuedStages.count - 1; i >= 0; --i)
        if (QueuedStage(i) == stage) queuedStages.RemoveAt(i);
    for (int i = finishingStages.count - 1; i >= 0; --i)
        if (FinishingStage(i) == stage) finishingStages.RemoveAt(i);
    if (currentStage == stage) currentStage = nullptr;
    stage->Unlink();
    stage->Destroy();
    delete stage;
}

void CFXSystemObject::DestroyAllFXStages() {
    ClearSelection();
    // The pointers are dropped before the stages are freed, so neither queue refers to deleted
    // memory.
    queuedStages.count = 0;
    finishingStages.count = 0;
    currentStage = nullptr;
    FreeStages();
}

void CFXSystemObject::RecalcBBox() {
    // Starts from a box around the origin, so with stages present the result covers at least -5 to
    // 5 on each axis after padding. A type 3 object at x = 10 reaches 13, and the padding of 2
    // makes it 15.
    bbox3 acc(vector3(-3.0f, -3.0f, -3.0f), vector3(3.0f, 3.0f, 3.0f));
    ForEachStageObject(stageList, [&acc](CFXStageObject* o) {
        CWorldObject* w = o->worldObject;
        if (!w) return;
        const vector3& p = w->objectPosition;
        if (w->objectType == 3) {
            acc.grow(bbox3(p - vector3(3.0f, 3.0f, 3.0f), p + vector3(3.0f, 3.0f, 3.0f)));
        } else {
            acc.grow(bbox3(w->bbox.vMin + p, w->bbox.vMax + p));
        }
    });
    if (stageList.IsEmpty()) {
        bbox = bbox3(vector3(-5.0f, -5.0f, -5.0f), vector3(5.0f, 5.0f, 5.0f));
    } else {
        const vector3 two(2.0f, 2.0f, 2.0f);
        bbox = bbox3(acc.vMin - two, acc.vMax + two);
    }
}

void CFXSystemObject::Destroy() {
    // Has to come while the stages still exist, because it ends their play. The selection it may
    // restore is cleared by the next call.
    Stop(true);
    DestroyAllFXStages();
    stageTime = delayTime = 0.0f;
    currentStage = nullptr;
    selectedStageIndex = -1;
    selectedStage = nullptr;
    reselectStageIndex = -1;
    CWorldObject::Destroy();
}

bool CFXSystemObject::Load(CStoreBuffer& b) {
    ClearSelection();
    int count = 0;
    // A negative count is damage, not "no stages".
    if (!CWorldObject::Load(b) || !b.GetLong(count) || count < 0) return false;
    for (int i = 0; i < count; ++i) {
        // The stage joins the list before it is read, so one that fails is still owned and is
        // freed with the others.
        if (!NewFXStage()->Load(b)) return false;
    }
    RecalcBBox();
    ForEachStage(stageList, [](CFXSystemStage* s) { s->Enable(false); });
    return true;
}

bool CFXSystemObject::Save(CStoreBuffer& b) {
    if (!CWorldObject::Save(b) || !b.StoreLong(stageList.Count())) return false;
    bool ok = true;
    // The walk cannot stop early, so ok keeps later stages from being written after a failure.
    ForEachStage(stageList, [&](CFXSystemStage* s) { ok = ok && s->Save(b); });
    return ok;
}
