/*
 * Keeps a growable array of timed keys and evaluates it as a curve. Compute maps a time to
 * elapsedTime through ComputeElapsedTime, picks the two keys around it and writes their blend into
 * result. The keys are plain data owned by the curve, so growing and deleting copy them bytewise
 * into a new array. Load and Save share one field order and must change together.
 */
#include "fx/core/Ipol.h"

#include <cmath>
#include <cstring>

#include "fx/core/Quaternion.h"
#include "fx/core/StoreBuffer.h"

CIpol::~CIpol() { delete[] keys; }

// Besides freeing the keys this puts the modes and the scale back to their defaults, so callers
// set those afterwards. dimension, timeOffset and reverse keep their values.
void CIpol::Destroy() {
    delete[] keys;
    keys = nullptr;
    capacity = numKeys = 0;
    ipolMode = IPOL_LINEAR;
    loopMode = IPOL_LOOP;
    timeScale = 1.0f;
    elapsedTime = 0.0f;
    for (float& r : result) r = 0.0f;
}

void CIpol::BeginKeys(int count, int dim) {
    delete[] keys;
    keys = count > 0 ? new CIpolKey[count]() : nullptr;
    capacity = numKeys = count > 0 ? count : 0;
    dimension = dim;
}

// Growing moves the array, so a key pointer from an earlier call is valid only until the next
// append or delete.
CIpolKey* CIpol::GetKey() {
    if (numKeys >= capacity) {
        int grown = capacity == 0 ? 8 : capacity * 2;
        CIpolKey* fresh = new CIpolKey[grown]();
        if (numKeys > 0) memcpy(fresh, keys, sizeof(CIpolKey) * numKeys);
        delete[] keys;
        keys = fresh;
        capacity = grown;
    }
    CIpolKey* k = &keys[numKeys++];
    memset(k, 0, sizeof(*k));
    return k;
}

// The curve's dimension follows the key added last. Unused values become 0, which lets Compute
// blend all four without looking at the count.
CIpolKey* CIpol::AddKey(float time, int count, const float* values) {
    CIpolKey* k = GetKey();
    dimension = count;
    k->time = time;
    k->count = count;
    for (int i = 0; i < 4; ++i) k->value[i] = i < count ? values[i] : 0.0f;
    return k;
}

CIpolKey* CIpol::AddKey1f(float time, float a) {
    const float v[1] = {a};
    return AddKey(time, 1, v);
}

CIpolKey* CIpol::AddKey2f(float time, float a, float b) {
    const float v[2] = {a, b};
    return AddKey(time, 2, v);
}

CIpolKey* CIpol::AddKey3f(float time, float a, float b, float c) {
    const float v[3] = {a, b, c};
    return AddKey(time, 3, v);
}

CIpolKey* CIpol::AddKey4f(float time, float a, float b, float c, float d) {
    const float v[4] = {a, b, c, d};
    return AddKey(time, 4, v);
}

void CIpol::DeleteKey(int index) {
    if (index < 0 || index >= numKeys) return;
    // Removing the only key goes through Destroy and so resets the modes and the scale as well.
    if (numKeys == 1) {
        Destroy();
        return;
    }
    CIpolKey* fresh = new CIpolKey[capacity - 1]();
    if (index > 0) memcpy(fresh, keys, sizeof(CIpolKey) * index);
    if (index < numKeys - 1)
        memcpy(fresh + index, keys + index + 1, sizeof(CIpolKey) * (numKeys - 1 - index));
    delete[] keys;
    keys = fresh;
    --capacity;
    --numKeys;
    // Compute refuses a curve that starts after 0, so the new first key is pulled to 0. Deleting
    // the first of keys at 0, 2 and 5 leaves keys at 0 and 5.
    if (index == 0) keys[0].time = 0.0f;
}

void CIpol::ComputeElapsedTime(float time, float start, float end) {
    // The offset shifts the time by a fraction of the key span: with keys from 0 to 4 and an
    // offset of 0.25, time 1 becomes 2.
    float e = (end - start) * timeOffset + time;
    elapsedTime = e;
    // The period is end itself, not end - start.
    if (loopMode == IPOL_LOOP) {
        // floorf also wraps negative times upwards: with end 4, time 9 gives 1 and time -1 gives
        // 3.
        elapsedTime = e - floorf(e / end) * end;
    } else if (loopMode == IPOL_PINGPONG) {
        float r = e - floorf(e / end) * end;
        // The rounded-up quotient numbers the pass, and even passes run backwards. With end 4,
        // time 3 is in pass 1 and gives 3; time 5 is in pass 2, where r is 1 and the result is 3.
        float n = ceilf(e / end);
        bool odd = fabsf(fmodf(n, 2.0f)) == 1.0f;
        elapsedTime = odd ? r : end - r;
        reverse = !odd;
    }
}

bool CIpol::Compute(float time) {
    // A segment needs two keys. With fewer, result keeps what it held and the call still counts as
    // a success.
    if (numKeys < 2) return true;
    float start = keys[0].time * timeScale;
    float end = keys[numKeys - 1].time * timeScale;
    ComputeElapsedTime(time, start, end);
    if (!(end > 0.0f)) return true;
    // Keeps the time inside the keyed span, so that h stays between 0 and 1 in the chosen segment.
    // An end of 2 clamps to about 1.9999.
    if (elapsedTime < start)
        elapsedTime = start;
    else if (elapsedTime >= end)
        elapsedTime = end - 0.0001f;
    if (keys[0].time > 0.0f) return false;

    // The search stops at the last key, also when end - 0.0001 rounds back to end.
    int i = 1;
    while (i < numKeys - 1 && !(keys[i].time * timeScale > elapsedTime)) ++i;
    const CIpolKey& p1 = keys[i - 1];
    const CIpolKey& p2 = keys[i];
    float s1 = p1.time * timeScale, s2 = p2.time * timeScale;
    // Two keys at the same time would divide by zero; h = 1 takes the later key instead.
    float h = s2 > s1 ? (elapsedTime - s1) / (s2 - s1) : 1.0f;

    switch (ipolMode) {
        case IPOL_STEP:
            for (int k = 0; k < 4; ++k) result[k] = p1.value[k];
            break;
        case IPOL_LINEAR:
            for (int k = 0; k < 4; ++k) result[k] = p1.value[k] + h * (p2.value[k] - p1.value[k]);
            break;
        case IPOL_SLERP: {
            // Values are (x, y, z, w).
            quaternion a(p1.value[3], p1.value[0], p1.value[1], p1.value[2]);
            quaternion b(p2.value[3], p2.value[0], p2.value[1], p2.value[2]);
            quaternion q;
            q.Slerp(h, a, b);
            result[0] = q.x;
            result[1] = q.y;
            result[2] = q.z;
            result[3] = q.w;
            break;
        }
        case IPOL_SMOOTH: {
            float h2 = h * h, h3 = h2 * h;
            // The two weights add up to 1 and have zero slope at both keys. At h = 0.25 they are
            // 0.84375 and 0.15625.
            float h00 = 2.0f * h3 - 3.0f * h2 + 1.0f, h01 = 3.0f * h2 - 2.0f * h3;
            for (int k = 0; k < 4; ++k) result[k] = h00 * p1.value[k] + h01 * p2.value[k];
            break;
        }
        case IPOL_CUBIC: {
            float t1 = p1.time, t2 = p2.time;
            // At either end of the curve the missing neighbour is replaced by the end key itself,
            // placed one segment length further out. The times stay unscaled because only their
            // ratios are used below.
            const CIpolKey& p0 = i >= 2 ? keys[i - 2] : p1;
            float t0 = i >= 2 ? p0.time : t1 - (t2 - t1);
            const CIpolKey& p3 = i + 1 < numKeys ? keys[i + 1] : p2;
            float t3 = i + 1 < numKeys ? p3.time : t2 + (t2 - t1);
            float h2 = h * h, h3 = h2 * h;
            float h00 = 2.0f * h3 - 3.0f * h2 + 1.0f, h01 = 3.0f * h2 - 2.0f * h3;
            // Both tangent weights are 0 at h = 0 and h = 1, so the curve passes through its keys
            // whatever the tangents are.
            float h10 = h3 - 2.0f * h2 + h, h11 = h3 - h2;
            for (int k = 0; k < 4; ++k) {
                float a = p0.value[k], b = p1.value[k], c = p2.value[k], d = p3.value[k];
                // Keys at equal times give no tangent rather than a division by zero.
                float T1 =
                    t1 != t0 ? (t2 - t1) * ((b - a) * 0.5f + (c - b) * 0.5f) / (t1 - t0) : 0.0f;
                float T2 =
                    t2 != t1 ? (t3 - t2) * ((c - b) * 0.5f + (d - c) * 0.5f) / (t2 - t1) : 0.0f;
                result[k] = h00 * b + h01 * c + h10 * T1 + h11 * T2;
            }
            break;
        }
        default:
            break;
    }
    return true;
}

void CIpol::SetTimeOffset(float offset) {
    if (offset >= 0.0f && offset <= 1.0f) timeOffset = offset;
}

bool CIpol::Clone(CIpol* target) const {
    // The target is emptied first, so it must not be this curve.
    target->Destroy();
    target->ipolMode = ipolMode;
    target->loopMode = loopMode;
    target->timeScale = timeScale;
    for (int i = 0; i < numKeys; ++i) {
        const CIpolKey& k = keys[i];
        if (k.count >= 1 && k.count <= 4) target->AddKey(k.time, k.count, k.value);
    }
    return true;
}

bool CIpol::Load(CStoreBuffer& buf) {
    int mode, loop, n, d;
    float scale;
    if (!buf.GetLong(mode) || !buf.GetLong(loop) || !buf.GetFloat(scale)) return false;
    ipolMode = mode;
    loopMode = loop;
    timeScale = scale;
    if (!buf.GetLong(n) || !buf.GetLong(d)) return false;
    // Validate against the bytes that remain before allocating anything. A curve that never
    // had keys is saved with dimension 0; that record is accepted.
    if (n < 0 || d < 0 || d > 4 || (d == 0 && n > 0)) return false;
    // A key takes one time and d values of 4 bytes each, so 3 keys of dimension 2 need 36 bytes.
    // The long long product cannot overflow for a large n.
    if (static_cast<long long>(n) * (1 + d) * 4 > buf.BytesLeft()) return false;
    BeginKeys(n, d);
    for (int i = 0; i < n; ++i) {
        CIpolKey& k = keys[i];
        if (!buf.GetFloat(k.time)) return false;
        k.count = d;
        for (int j = 0; j < d; ++j)
            if (!buf.GetFloat(k.value[j])) return false;
    }
    return true;
}

// The curve's dimension, not the key's own count, sets how many values are written, because Load
// reads the same number for each key.
bool CIpol::Save(CStoreBuffer& buf) const {
    if (!buf.StoreLong(ipolMode) || !buf.StoreLong(loopMode) || !buf.StoreFloat(timeScale) ||
        !buf.StoreLong(numKeys) || !buf.StoreLong(dimension))
        return false;
    for (int i = 0; i < numKeys; ++i) {
        const CIpolKey& k = keys[i];
        if (!buf.StoreFloat(k.time) || !buf.StoreFloat(k.value[0])) return false;
        for (int j = 1; j < 4 && j < dimension; ++j)
            if (!buf.StoreFloat(k.value[j])) return false;
    }
    return true;
}
