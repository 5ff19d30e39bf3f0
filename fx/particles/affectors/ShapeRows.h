#pragma once

#include "fx/core/ObjectProperties.h"

// The editable rows the bounce and sink shapes of both affector families show, the particle
// affectors and the effect-object affectors. They work on any shape with the named Get/Set
// accessors; the setters read back only the rows the table reports modified.
namespace shaperows {

constexpr int kReadBack = 1;

// "Bounce": friction, resilience, cutoff (points per second) and the shape's position.
template <class Bounce>
void AddBounce(CObjectProperties* props, const Bounce& shape) {
    props->AddF("Bounce", "Friction", shape.GetFriction(), kReadBack);
    props->AddF("Bounce", "Resilience", shape.GetResilience(), kReadBack);
    props->AddF("Bounce", "Cutoff", shape.GetCutoff(), kReadBack);
    props->AddVec3("Bounce", "Position", shape.GetPosition(), kReadBack);
}

template <class Bounce>
void ReadBounce(CObjectProperties* props, Bounce& shape) {
    if (props->IsModified("Bounce", "Friction"))
        shape.SetFriction(props->GetValF("Bounce", "Friction"));
    if (props->IsModified("Bounce", "Resilience"))
        shape.SetResilience(props->GetValF("Bounce", "Resilience"));
    if (props->IsModified("Bounce", "Cutoff")) shape.SetCutoff(props->GetValF("Bounce", "Cutoff"));
    if (props->IsModified("Bounce", "Position"))
        shape.SetPosition(props->GetValVec3("Bounce", "Position"));
}

// "Sink": which side is killed and the shape's position.
template <class Sink>
void AddSink(CObjectProperties* props, const Sink& shape) {
    props->AddB("Sink", "bKillInside", shape.GetKillInside(), kReadBack);
    props->AddVec3("Sink", "Position", shape.GetPosition(), kReadBack);
}

template <class Sink>
void ReadSink(CObjectProperties* props, Sink& shape) {
    if (props->IsModified("Sink", "bKillInside"))
        shape.SetKillInside(props->GetValB("Sink", "bKillInside"));
    if (props->IsModified("Sink", "Position"))
        shape.SetPosition(props->GetValVec3("Sink", "Position"));
}

}  // namespace shaperows
