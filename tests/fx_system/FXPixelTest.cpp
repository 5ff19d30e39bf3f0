// An effect saved to a ".fx" file, loaded through the loader on the headless GL context with
// its texture, played and drawn: its particles show on the frame where the effect stands.
// The frame is 768x1024 pixels for the 768x1024-point design, so a point is a pixel (y up).
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleBuffers.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/system/EffectFileLoader.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"
#include "tests/fx_system/FXTestSupport.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/SavedSearchPaths.h"

namespace {

class FXPixels : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        if (HasFatalFailure()) return;
        InitParticleBuffers();
        node_ = rendertest::newTexturedQuadNode();
        paths_.emplace(std::vector<std::string>{dir_.path()});
    }
    void TearDown() override {
        paths_.reset();
        if (node_) node_->release();
        GLTest::TearDown();
    }

    rendertest::TempDir dir_;
    eng::Node* node_ = nullptr;
    std::optional<testsupport::SavedSearchPaths> paths_;
};

TEST_F(FXPixels, LoadedEffectDrawsWhereItStands) {
    const unsigned char white[4] = {255, 255, 255, 255};
    ASSERT_TRUE(rendertest::writeSolidPvr(dir_.file("dot.pvr"), 4, 4, white));

    // One endless stage holding a particle system that keeps a red blob at its centre.
    CFXSystemObject built;
    CFXSystemStage* stage = built.NewFXStage();
    stage->Duration = -1.0f;
    CFXStageObject* obj = stage->AddParticleSystem(false);
    CParticleSystem* ps = obj->GetParticleSystem();
    ps->Initialize();
    ps->material.UpdateTextureName(0, "dot.png");  // drawn with dot.pvr
    ps->SetMaxParticles(50, true);
    CParticleEmitter* e = ps->AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetEmissionRate(100.0f);
    e->SetParticleVelocity(0.0f);
    e->SetParticleSize(20.0f);
    e->SetTimeToLive(10.0f);
    e->SetColor(color4(1.0f, 0.0f, 0.0f, 1.0f));
    CStoreBuffer out;
    ASSERT_TRUE(out.StoreStringLine("pixel test"));
    ASSERT_TRUE(built.Save(out));
    FILE* f = std::fopen(dir_.file("blob.fx").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(out.data, 1, out.length, f), static_cast<size_t>(out.length));
    std::fclose(f);

    CFXSystemObject* fx = LoadFXSystemFile("blob.fx");
    ASSERT_NE(fx, nullptr);
    CParticleSystem* loaded = fx->GetStage(0)->GetObject(0)->GetParticleSystem();
    ASSERT_NE(loaded->material.layers[0].sprite, nullptr);
    fx->SetPosWorldSpace(vector3(300.0f, 600.0f, 0.0f));
    fxtest::PlayFacingTheScreen(*fx);
    srand48(2);
    for (int i = 0; i < 4; ++i) fx->Tick(1.0f / 60.0f);
    ASSERT_GT(loaded->GetNumParticles(), 0);

    clearTo(0, 0, 0);
    eng::Renderer r;
    fx->Render(node_, &r, eng::Mat4(), 0);
    r.render();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_RGBA_NEAR(pixelAt(300, 600), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(310, 590), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(330, 600), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(100, 100), 0, 0, 0, 255);

    // Stopped at once: nothing more is drawn.
    fx->Stop(true);
    clearTo(0, 0, 0);
    eng::Renderer r2;
    fx->Render(node_, &r2, eng::Mat4(), 0);
    r2.render();
    EXPECT_RGBA_NEAR(pixelAt(300, 600), 0, 0, 0, 255);

    eng::TextureCache::getInstance().removeTexture(loaded->material.layers[0].sprite->getTexture());
    delete fx;
    built.Destroy();
}

}  // namespace
