#include "fx/particles/Material.h"

#include <strings.h>

#include <cstring>

#include "fx/core/FixedName.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/Record.h"
#include "platform/gl/GLStateCache.h"
#include "platform/sprites/Sprite.h"

namespace {

void DeleteCurve(CIpol*& curve, bool external) {
    if (!curve) return;
    curve->Destroy();
    if (!external) delete curve;
    curve = nullptr;
}

// Reads an optional curve (a Bool, then the record when true) into a new CIpol.
bool GetOptionalCurve(CStoreBuffer& b, CIpol*& out) {
    bool present = false;
    if (!b.GetBool(present)) return false;
    if (!present) return true;
    out = new CIpol;
    return out->Load(b);
}

bool StoreOptionalCurve(CStoreBuffer& b, const CIpol* curve) {
    const bool present = curve != nullptr;
    return b.StoreBool(present) && (!present || curve->Save(b));
}

}  // namespace

void ReplaceTextureExtension(char* name) {
    // The last three characters become "pvr", whatever they are; a shorter name has no
    // ending to replace and is left alone.
    const size_t len = std::strlen(name);
    if (len < 3) return;
    std::memcpy(name + len - 3, "pvr", 3);
}

CMaterial::CMaterial() { transparencyCurve.dimension = 1; }

CMaterial::~CMaterial() { Destroy(); }

void CMaterial::ReleaseSprite(CTextureLayer& layer) {
    if (layer.sprite) {
        layer.sprite->release();
        layer.sprite = nullptr;
    }
}

bool CMaterial::EnableTextureLayer(int i, int layerType, const char* textureName,
                                   const char* description, float p1, float p2, float p3) {
    if (!Valid(i) || !textureName || !description) return false;
    CTextureLayer& L = layers[i];
    if (L.bEnabled && strcasecmp(L.description, description) != 0) DisableTextureLayer(i);
    if (L.bEnabled && textureName[0] == '\0' && L.layerType == layerType) {
        L.textureParams[0] = p1;
        L.textureParams[1] = p2;
        L.textureParams[2] = p3;
        return true;
    }
    L.layerType = layerType;
    CopyFixedName(L.textureName, textureName);
    CopyFixedName(L.description, description);
    L.textureParams[0] = p1;
    L.textureParams[1] = p2;
    L.textureParams[2] = p3;
    L.bEnabled = true;
    L.imageFlags[0] = true;
    L.imageFlags[1] = false;
    L.imageFlags[2] = strcasecmp(description, "Normal Map") == 0;
    return true;
}

void CMaterial::DisableTextureLayer(int i) {
    if (!Valid(i) || !layers[i].bEnabled) return;
    CTextureLayer& L = layers[i];
    DeleteCurve(L.translateCurve, L.translateCurveExternal);
    DeleteCurve(L.rotateCurve, L.rotateCurveExternal);
    DeleteCurve(L.scaleCurve, L.scaleCurveExternal);
    ReleaseSprite(L);
    L = CTextureLayer();
}

bool CMaterial::UseTextureLayer(int i, bool use) {
    if (!Valid(i)) return false;
    CTextureLayer& L = layers[i];
    if (!use && L.bUsed) {
        ReleaseSprite(L);
        SetTexMatrixTranslate(i, nullptr, false);
        SetTexMatrixRotate(i, nullptr, false);
        SetTexMatrixScale(i, nullptr, false);
    }
    L.bUsed = use;
    return true;
}

bool CMaterial::SetCurve(int i, CIpol* CTextureLayer::*curve, bool CTextureLayer::*external,
                         CIpol* value, bool isExternal) {
    if (!Valid(i) || !layers[i].bUsed) return false;
    CTextureLayer& L = layers[i];
    if (L.*curve != value) DeleteCurve(L.*curve, L.*external);
    L.*curve = value;
    L.*external = isExternal;
    return true;
}

bool CMaterial::SetTexMatrixTranslate(int i, CIpol* c, bool ext) {
    return SetCurve(i, &CTextureLayer::translateCurve, &CTextureLayer::translateCurveExternal, c,
                    ext);
}
bool CMaterial::SetTexMatrixRotate(int i, CIpol* c, bool ext) {
    return SetCurve(i, &CTextureLayer::rotateCurve, &CTextureLayer::rotateCurveExternal, c, ext);
}
bool CMaterial::SetTexMatrixScale(int i, CIpol* c, bool ext) {
    return SetCurve(i, &CTextureLayer::scaleCurve, &CTextureLayer::scaleCurveExternal, c, ext);
}

bool CMaterial::SetTexMatrixRotationCenter(int i, const vector3& c) {
    if (!Valid(i) || !layers[i].bUsed) return false;
    layers[i].rotationCenter = c;
    return true;
}

bool CMaterial::SetTexWrapMode(int i, int s, int t, int r) {
    if (!Valid(i) || !layers[i].bUsed) return false;
    layers[i].wrapModes[0] = s;
    layers[i].wrapModes[1] = t;
    layers[i].wrapModes[2] = r;
    return true;
}

bool CMaterial::LoadTextureAtLayer(int i) {
    if (!Valid(i) || !layers[i].bUsed) return false;
    CTextureLayer& L = layers[i];
    if (L.sprite || L.textureName[0] == '\0') return true;
    ReplaceTextureExtension(L.textureName);
    // Textures are made on the GL thread only; without a context the next draw tries again.
    if (!eng::gl::isContextReady()) return true;
    eng::Sprite* s = eng::Sprite::create(L.textureName);
    if (s) {
        s->retain();
        L.sprite = s;
    }
    return true;
}

void CMaterial::UnloadTextureAtLayer(int i) {
    if (Valid(i) && layers[i].bUsed) ReleaseSprite(layers[i]);
}

bool CMaterial::LoadUsedTextureLayers() {
    usedLayerCount = 0;
    for (int i = 0; i < kLayerCount; ++i) {
        if (!layers[i].bUsed) continue;
        LoadTextureAtLayer(i);
        usedLayerCount = i + 1;
    }
    return true;
}

bool CMaterial::ReloadIfLoaded(int i, bool hadSprite) {
    if (!hadSprite) return true;
    UnloadTextureAtLayer(i);
    return LoadTextureAtLayer(i);
}

bool CMaterial::UpdateTextureName(int i, const char* newName) {
    if (!Valid(i) || !layers[i].bEnabled || !newName) return false;
    CTextureLayer& L = layers[i];
    if (strcasecmp(L.textureName, newName) == 0) return true;
    CopyFixedName(L.textureName, newName);
    return ReloadIfLoaded(i, L.sprite != nullptr);
}

bool CMaterial::UpdateTextureNameByDesc(const char* newName, const char* description) {
    const int i = GetTextureLayerIndexByDesc(description);
    return i >= 0 && UpdateTextureName(i, newName);
}

bool CMaterial::UpdateTextureParams(int i, float p1, float p2, float p3) {
    if (!Valid(i) || !layers[i].bEnabled) return false;
    layers[i].textureParams[0] = p1;
    layers[i].textureParams[1] = p2;
    layers[i].textureParams[2] = p3;
    return ReloadIfLoaded(i, layers[i].sprite != nullptr);
}

bool CMaterial::UpdateTextureImageParams(int i, bool a, bool b, bool c) {
    if (!Valid(i) || !layers[i].bEnabled) return false;
    layers[i].imageFlags[0] = a;
    layers[i].imageFlags[1] = b;
    layers[i].imageFlags[2] = c;
    return ReloadIfLoaded(i, layers[i].sprite != nullptr);
}

bool CMaterial::UpdateTexture(int i, const char* newName, float p1, float p2, float p3) {
    if (!Valid(i) || !layers[i].bEnabled || !newName) return false;
    CopyFixedName(layers[i].textureName, newName);
    layers[i].textureParams[0] = p1;
    layers[i].textureParams[1] = p2;
    layers[i].textureParams[2] = p3;
    return ReloadIfLoaded(i, layers[i].sprite != nullptr);
}

int CMaterial::GetTextureLayerIndexByDesc(const char* description) const {
    if (!description) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layers[i].bEnabled && strcasecmp(layers[i].description, description) == 0) return i;
    return -1;
}

const char* CMaterial::GetTextureDesc(int i) const {
    return Valid(i) && layers[i].bEnabled ? layers[i].description : nullptr;
}

int CMaterial::GetEnabledTextureLayersNum() const {
    int n = 0;
    for (const CTextureLayer& L : layers) n += L.bEnabled ? 1 : 0;
    return n;
}

void CMaterial::Tick(float dt) {
    time += dt;
    lastStep = dt;
    for (int i = 0; i < usedLayerCount && i < kLayerCount; ++i) {
        CTextureLayer& L = layers[i];
        if (!L.bUsed) continue;
        if (L.translateCurve) L.translateCurve->Compute(time);
        if (L.rotateCurve) L.rotateCurve->Compute(time);
        if (L.scaleCurve) L.scaleCurve->Compute(time);
    }
    if (bTransparencyCurve) {
        transparencyTime += dt;
        transparencyCurve.Compute(transparencyTime);
    }
}

void CMaterial::Restart(bool) { time = lastStep = transparencyTime = 0.0f; }

void CMaterial::SetTransparencyIpolTime(float t) {
    transparencyTime = t;
    if (bTransparencyCurve) transparencyCurve.Compute(t);
}

void CMaterial::SetTransparencyIpolValue(float v) {
    if (bTransparencyCurve) transparencyCurve.result[0] = v;
}

void CMaterial::Clone(CMaterial* target) const {
    if (!target || target == this) return;
    for (int i = 0; i < kLayerCount; ++i) target->DisableTextureLayer(i);
    target->usedLayerCount = 0;
    std::memcpy(target->name, name, sizeof(name));
    target->bTransparencyCurve = bTransparencyCurve;
    if (bTransparencyCurve) {
        transparencyCurve.Clone(&target->transparencyCurve);
        target->transparencyTime = transparencyTime;
        target->transparencyCurve.Compute(transparencyTime);
    }
    for (int i = 0; i < kLayerCount; ++i) {
        const CTextureLayer& L = layers[i];
        if (!L.bEnabled) continue;
        target->EnableTextureLayer(i, L.layerType, L.textureName, L.description, L.textureParams[0],
                                   L.textureParams[1], L.textureParams[2]);
        if (!L.bUsed) continue;
        target->UseTextureLayer(i, true);
        CIpol* const src[3] = {L.translateCurve, L.rotateCurve, L.scaleCurve};
        CIpol* copy[3] = {nullptr, nullptr, nullptr};
        for (int k = 0; k < 3; ++k) {
            if (!src[k]) continue;
            copy[k] = new CIpol;
            src[k]->Clone(copy[k]);
        }
        target->SetTexMatrixTranslate(i, copy[0], false);
        target->SetTexMatrixRotate(i, copy[1], false);
        target->SetTexMatrixScale(i, copy[2], false);
    }
    target->LoadUsedTextureLayers();
}

void CMaterial::Destroy() {
    for (int i = 0; i < kLayerCount; ++i) DisableTextureLayer(i);
    usedLayerCount = 0;
}

bool CMaterial::Load(CStoreBuffer& b) {
    bool reserved = false;
    if (!b.GetString(name, sizeof(name) - 1) || !b.GetBool(bTransparencyCurve)) return false;
    if (bTransparencyCurve && !transparencyCurve.Load(b)) return false;
    if (!b.GetBool(reserved)) return false;
    for (int i = 0; i < kLayerCount; ++i) {
        bool enabled = false;
        if (!b.GetBool(enabled)) return false;
        if (!enabled) {
            DisableTextureLayer(i);
            continue;
        }
        int layerType = 0;
        char texName[64] = {};
        char desc[64] = {};
        float params[3];
        bool flags[3];
        vector3 centre;
        CIpol* curves[3] = {nullptr, nullptr, nullptr};
        bool ok = b.GetLong(layerType) && b.GetString(texName, 63) && b.GetString(desc, 63) &&
                  b.GetFloat(params[0]) && b.GetFloat(params[1]) && b.GetFloat(params[2]) &&
                  b.GetBool(flags[0]) && b.GetBool(flags[1]) && b.GetBool(flags[2]) &&
                  GetOptionalCurve(b, curves[0]) && GetOptionalCurve(b, curves[1]) &&
                  (!curves[1] || GetVec3(b, centre)) && GetOptionalCurve(b, curves[2]);
        ok = ok && EnableTextureLayer(i, layerType, texName, desc, params[0], params[1], params[2]);
        if (!ok) {
            // The curves of a half-read entry belong to nobody yet.
            for (CIpol* c : curves) delete c;
            return false;
        }
        // The curve setters need a used layer; the used flags are not stored.
        CTextureLayer& L = layers[i];
        const bool wasUsed = L.bUsed;
        L.bUsed = true;
        if (curves[0]) SetTexMatrixTranslate(i, curves[0], false);
        if (curves[1]) {
            SetTexMatrixRotate(i, curves[1], false);
            L.rotationCenter = centre;
        }
        if (curves[2]) SetTexMatrixScale(i, curves[2], false);
        L.bUsed = wasUsed;
        for (int k = 0; k < 3; ++k) L.imageFlags[k] = flags[k];
    }
    layers[0].bUsed = true;
    LoadUsedTextureLayers();
    return true;
}

bool CMaterial::Save(CStoreBuffer& b) {
    const bool no = false;
    if (!b.StoreString(name) || !b.StoreBool(bTransparencyCurve)) return false;
    if (bTransparencyCurve && !transparencyCurve.Save(b)) return false;
    if (!b.StoreBool(no)) return false;
    for (const CTextureLayer& L : layers) {
        if (!b.StoreBool(L.bEnabled)) return false;
        if (!L.bEnabled) continue;
        const bool ok = b.StoreLong(L.layerType) && b.StoreString(L.textureName) &&
                        b.StoreString(L.description) && b.StoreFloat(L.textureParams[0]) &&
                        b.StoreFloat(L.textureParams[1]) && b.StoreFloat(L.textureParams[2]) &&
                        b.StoreBool(L.imageFlags[0]) && b.StoreBool(L.imageFlags[1]) &&
                        b.StoreBool(L.imageFlags[2]) && StoreOptionalCurve(b, L.translateCurve) &&
                        StoreOptionalCurve(b, L.rotateCurve) &&
                        (!L.rotateCurve || StoreVec3(b, L.rotationCenter)) &&
                        StoreOptionalCurve(b, L.scaleCurve);
        if (!ok) return false;
    }
    return true;
}
