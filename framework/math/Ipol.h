#pragma once

#include "framework/math/MyQuaternion.h"
#include "fx/core/Ipol.h"

// The framework's keyframe curve: one to four floats over time (seconds). It runs on the
// effects engine's curve, so every mode (step, linear, slerp with MyQuaternion, smooth, cubic)
// and loop mode computes bit-identically; it only leaves out the binary record (Load/Save).
class Ipol : private CIpol {
  public:
    using CIpol::capacity;
    using CIpol::dimension;
    using CIpol::elapsedTime;
    using CIpol::ipolMode;
    using CIpol::keys;
    using CIpol::loopMode;
    using CIpol::numKeys;
    using CIpol::result;
    using CIpol::reverse;
    using CIpol::timeOffset;
    using CIpol::timeScale;

    Ipol() = default;
    Ipol(const Ipol&) = delete;
    Ipol& operator=(const Ipol&) = delete;
    ~Ipol() = default;

    using CIpol::AddKey1f;
    using CIpol::AddKey2f;
    using CIpol::AddKey3f;
    using CIpol::AddKey4f;
    using CIpol::BeginKeys;
    using CIpol::Compute;
    using CIpol::ComputeElapsedTime;
    using CIpol::DeleteKey;
    using CIpol::Destroy;
    using CIpol::GetKey;
    using CIpol::SetTimeOffset;

    // Copies mode, loop, time scale and keys into target; false for a null target.
    bool Clone(Ipol* target) const { return target && CIpol::Clone(target); }
};
