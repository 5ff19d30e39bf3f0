#pragma once

class CStoreBuffer;

// One key of a curve: time in seconds (before the curve's time scale), the number of values
// its maker set (1-4) and four values (those beyond the count are 0).
struct CIpolKey {
    float time;
    int count;
    float value[4];
};

enum EIpolMode { IPOL_STEP = 0, IPOL_LINEAR = 1, IPOL_SLERP = 2, IPOL_SMOOTH = 3, IPOL_CUBIC = 4 };
enum EIpolLoop { IPOL_ONCE = 0, IPOL_LOOP = 1, IPOL_PINGPONG = 2 };

// Keyframe curve of one to four floats over time. Keys are appended in ascending time order
// and the first key's time must be 0 or less.
class CIpol {
  public:
    float result[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // written by Compute
    int dimension = 0;
    int capacity = 0;
    int numKeys = 0;
    CIpolKey* keys = nullptr;
    int ipolMode = IPOL_LINEAR;
    int loopMode = IPOL_LOOP;
    float timeScale = 1.0f;    // factor on every key time
    float elapsedTime = 0.0f;  // curve-local time of the last evaluation (seconds)
    float timeOffset = 0.0f;   // start offset as a fraction 0-1 of the curve
    bool reverse = false;      // ping-pong direction of the last evaluation

    CIpol() = default;
    CIpol(const CIpol&) = delete;
    CIpol& operator=(const CIpol&) = delete;
    ~CIpol();

    void Destroy();
    // Replaces the keys by `count` zeroed keys for the caller to fill in place.
    void BeginKeys(int count, int dim);
    // Appends a zeroed key (capacity 8, then doubling) and returns it.
    CIpolKey* GetKey();
    CIpolKey* AddKey1f(float time, float a);
    CIpolKey* AddKey2f(float time, float a, float b);
    CIpolKey* AddKey3f(float time, float a, float b, float c);
    CIpolKey* AddKey4f(float time, float a, float b, float c, float d);
    void DeleteKey(int index);

    // Evaluates the curve at `time` (seconds) into result. False only when the first key lies
    // after time 0.
    bool Compute(float time);
    void ComputeElapsedTime(float time, float start, float end);
    void SetTimeOffset(float offset);
    bool Clone(CIpol* target) const;

    // Record: long mode, long loop, float scale, long N, long D, N x (float time, D floats).
    // Load refuses a negative N, a D outside 1-4 and more keys than the bytes left can hold.
    bool Load(CStoreBuffer& buf);
    bool Save(CStoreBuffer& buf) const;

  private:
    CIpolKey* AddKey(float time, int count, const float* values);
};
