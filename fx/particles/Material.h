#pragma once

#include "fx/core/Ipol.h"
#include "fx/core/Vector3.h"

class CStoreBuffer;

namespace eng {
class Sprite;
}

// One texture layer of a material.
struct CTextureLayer {
    bool bEnabled = false;
    bool bUsed = false;  // textures loaded and curves evaluated
    int layerType = 0;
    char textureName[64] = {};
    char description[64] = {};
    eng::Sprite* sprite = nullptr;  // retained
    CIpol* translateCurve = nullptr;
    CIpol* rotateCurve = nullptr;
    CIpol* scaleCurve = nullptr;
    int wrapModes[3] = {-1, -1, -1};
    vector3 rotationCenter;
    bool translateCurveExternal = false;
    bool rotateCurveExternal = false;
    bool scaleCurveExternal = false;
    float textureParams[3] = {0.0f, 0.0f, 0.0f};
    bool imageFlags[3] = {true, false, false};
};

// Surface description of a visual effects object: up to 32 texture layers and an optional
// transparency curve. Drawing uses layer 0's texture and the curve's current value.
class CMaterial {
  public:
    static constexpr int kLayerCount = 32;

    CMaterial();
    virtual ~CMaterial();
    CMaterial(const CMaterial&) = delete;
    CMaterial& operator=(const CMaterial&) = delete;

    bool EnableTextureLayer(int i, int layerType, const char* textureName, const char* description,
                            float p1, float p2, float p3);
    void DisableTextureLayer(int i);
    bool UseTextureLayer(int i, bool use);
    bool SetTexMatrixTranslate(int i, CIpol* curve, bool external);
    bool SetTexMatrixRotate(int i, CIpol* curve, bool external);
    bool SetTexMatrixScale(int i, CIpol* curve, bool external);
    bool SetTexMatrixRotationCenter(int i, const vector3& c);
    bool SetTexWrapMode(int i, int s, int t, int r);
    bool LoadTextureAtLayer(int i);
    void UnloadTextureAtLayer(int i);
    bool LoadUsedTextureLayers();
    bool RecreateTextureAtLayer(int) { return false; }
    bool UpdateTextureName(int i, const char* name);
    bool UpdateTextureNameByDesc(const char* name, const char* description);
    bool UpdateTextureParams(int i, float p1, float p2, float p3);
    bool UpdateTextureImageParams(int i, bool a, bool b, bool c);
    bool UpdateTexture(int i, const char* name, float p1, float p2, float p3);
    int GetTextureLayerIndexByDesc(const char* description) const;
    const char* GetTextureDesc(int i) const;
    int GetEnabledTextureLayersNum() const;
    CTextureLayer* GetTextureLayer(int i) { return Valid(i) ? &layers[i] : nullptr; }

    void Tick(float dt);
    void Restart(bool all);
    void SetTransparencyIpolTime(float t);
    void SetTransparencyIpolValue(float v);
    // The opacity factor the drawing uses: the curve's current value, or 1 when it is off.
    float GetTransparencyValue() const {
        return bTransparencyCurve ? transparencyCurve.result[0] : 1.0f;
    }
    void Clone(CMaterial* target) const;
    void Destroy();
    bool Load(CStoreBuffer& buf);
    bool Save(CStoreBuffer& buf);

    char name[64] = {};
    CTextureLayer layers[kLayerCount];
    float time = 0.0f;      // seconds
    float lastStep = 0.0f;  // seconds
    bool bTransparencyCurve = false;
    CIpol transparencyCurve;
    float transparencyTime = 0.0f;  // seconds
    int usedLayerCount = 0;

  private:
    static bool Valid(int i) { return i >= 0 && i < kLayerCount; }
    bool SetCurve(int i, CIpol* CTextureLayer::*curve, bool CTextureLayer::*external, CIpol* value,
                  bool isExternal);
    void ReleaseSprite(CTextureLayer& layer);
    bool ReloadIfLoaded(int i, bool hadSprite);
};

// Replaces the last three characters of the name by "pvr" in place ("a.png" becomes "a.pvr",
// "tex_png" becomes "tex_pvr"); a name of fewer than three characters is left alone.
void ReplaceTextureExtension(char* name);
