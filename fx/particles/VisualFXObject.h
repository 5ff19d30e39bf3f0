/*
 * Embeds a material in the renderable object, so the pointer GetMaterial returns lives exactly as
 * long as the object.
 */
#pragma once

#include "fx/particles/Material.h"
#include "fx/particles/WorldObject.h"

// A renderable object with one embedded material.
class CVisualFXObject : public CRenderableObject {
  public:
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    CMaterial* GetMaterial() override { return &material; }
    virtual bool Initialize() { return true; }

    CMaterial material;
};
