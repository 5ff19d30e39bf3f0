/*
 * Tests material records, texture layers, the curves that layers own and the transparency curve.
 * Records are written field by field with the recordtest helpers, so their order in the tests is
 * the order Load expects. Layers are first enabled, then marked as used, and only then accept
 * curves, which the material owns from that point. Clone and system restart are checked for what
 * must be copied and what must carry on.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/Material.h"
#include "fx/particles/ParticleSystem.h"
#include "tests/fx_particles/RecordWriter.h"

namespace {

using namespace recordtest;

TEST(Material, AllLayersDisabledLoadsWithLayerZeroUsedAndNoTexture) {
    CStoreBuffer b;
    MaterialRecord(b);
    CMaterial m;
    ASSERT_TRUE(m.Load(b));
    EXPECT_EQ(b.BytesLeft(), 0);
    EXPECT_STREQ(m.name, "mat");
    // Layer 0 becomes used even though its record says disabled, so used and enabled have to be
    // treated as separate states.
    EXPECT_TRUE(m.layers[0].bUsed);
    EXPECT_FALSE(m.layers[0].bEnabled);
    EXPECT_EQ(m.layers[0].sprite, nullptr);
    EXPECT_EQ(m.usedLayerCount, 1);
    EXPECT_EQ(m.GetEnabledTextureLayersNum(), 0);
}

TEST(Material, PngNameBecomesPvrAndIsSavedSo) {
    CStoreBuffer b;
    MaterialRecord(b, "spark.png");
    CMaterial m;
    ASSERT_TRUE(m.Load(b));
    EXPECT_STREQ(m.layers[0].textureName, "spark.pvr");
    CStoreBuffer out;
    ASSERT_TRUE(m.Save(out));
    // name "mat\0", curve flag, reserved, layer-0 flag, type: the texture name follows.
    const int at = 4 + 1 + 1 + 1 + 4;
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data + at), "spark.pvr");
    // Both extensions have three characters, so the rewritten name leaves the record length
    // unchanged.
    EXPECT_EQ(out.length, b.length);
}

TEST(Material, LastThreeCharactersBecomePvr) {
    // The last three characters are replaced without looking for a dot, so "noext" becomes "nopvr"
    // and "dir.v/tex" keeps its directory. Names shorter than three characters stay as they are,
    // because a write at length - 3 would begin before the buffer.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"a.png", "a.pvr"},
                 {"ab", "ab"},
                 {"x", "x"},
                 {"", ""},
                 {"png", "pvr"},
                 {"tex_png", "tex_pvr"},
                 {"dir.v/tex", "dir.v/pvr"},
                 {"t.pvr", "t.pvr"},
                 {"noext", "nopvr"}};
    for (const Case& c : cases) {
        char name[64] = {};
        std::strcpy(name, c.in);
        char guard[8] = "GUARD";
        ReplaceTextureExtension(name);
        EXPECT_STREQ(name, c.out) << c.in;
        EXPECT_STREQ(guard, "GUARD");
    }
}

TEST(Material, ShortTextureNameLoadsWithoutTouchingTheLayer) {
    CStoreBuffer b;
    MaterialRecord(b, "ab");
    CMaterial m;
    ASSERT_TRUE(m.Load(b));
    EXPECT_STREQ(m.layers[0].textureName, "ab");
    EXPECT_EQ(m.layers[0].layerType, 0);
}

TEST(Material, ReservedFlagAfterTheCurveIsIgnored) {
    CStoreBuffer b;
    S(b, "m");
    B(b, true);
    // curve: linear, loop, scale 1, 2 keys of 1 value
    L(b, 1);
    L(b, 1);
    F(b, 1.0f);
    L(b, 2);
    L(b, 1);
    // Two keys follow, at (0, 0) and (1, 1), so at time 0.5 the linear curve must give 0.5.
    F(b, 0.0f);
    F(b, 0.0f);
    F(b, 1.0f);
    F(b, 1.0f);
    B(b, true);  // reserved
    // One flag for each of the 32 layers, all disabled. If the reserved flag were not consumed,
    // the layer flags would be read one byte out of step.
    for (int i = 0; i < 32; ++i) B(b, false);
    CMaterial m;
    ASSERT_TRUE(m.Load(b));
    EXPECT_TRUE(m.bTransparencyCurve);
    m.Tick(0.5f);
    EXPECT_NEAR(m.GetTransparencyValue(), 0.5f, 1e-5f);
}

TEST(Material, SameDescriptionInOtherCaseOnlyChangesParameters) {
    CMaterial m;
    ASSERT_TRUE(m.EnableTextureLayer(0, 0, "tex.pvr", "base texture", 0, 0, 0));
    // Set by hand as a marker: it survives the next call only if the layer is updated in place and
    // not built anew.
    m.layers[0].imageFlags[1] = true;
    // The description is matched without regard to case. On a match the three parameters are
    // updated, while the empty texture name and the new spelling are ignored.
    ASSERT_TRUE(m.EnableTextureLayer(0, 0, "", "Base Texture", 1, 2, 3));
    EXPECT_STREQ(m.layers[0].textureName, "tex.pvr");
    EXPECT_STREQ(m.layers[0].description, "base texture");
    EXPECT_FLOAT_EQ(m.layers[0].textureParams[2], 3.0f);
    EXPECT_TRUE(m.layers[0].imageFlags[1]);
    // Another description replaces the layer.
    ASSERT_TRUE(m.EnableTextureLayer(0, 1, "n.pvr", "normal map", 0, 0, 0));
    EXPECT_STREQ(m.layers[0].textureName, "n.pvr");
    EXPECT_TRUE(m.layers[0].imageFlags[2]);
    EXPECT_EQ(m.GetTextureLayerIndexByDesc("NORMAL MAP"), 0);
    EXPECT_EQ(m.GetTextureLayerIndexByDesc("Base Texture"), -1);
    EXPECT_EQ(m.GetTextureLayerIndexByDesc(nullptr), -1);
    // Valid layer indices run from 0 to 31, so 32 and -1 are the nearest values outside. A null
    // texture name is refused as well, unlike an empty one.
    EXPECT_FALSE(m.EnableTextureLayer(32, 0, "", "", 0, 0, 0));
    EXPECT_FALSE(m.EnableTextureLayer(-1, 0, "", "", 0, 0, 0));
    EXPECT_FALSE(m.EnableTextureLayer(1, 0, nullptr, "", 0, 0, 0));
}

TEST(Material, FailedReadInsideALayerFreesItsCurves) {
    // Layer 0 with a translate curve, then the data ends inside the rotate curve: the load
    // fails and (under the leak checker) nothing read stays allocated.
    CStoreBuffer b;
    S(b, "m");
    B(b, false);
    B(b, false);
    B(b, true);
    L(b, 0);
    S(b, "t.png");
    S(b, "Base Texture");
    F3(b, 0, 0, 0);
    B(b, true);
    B(b, false);
    B(b, false);
    B(b, true);  // translate curve
    L(b, 1);
    L(b, 1);
    F(b, 1.0f);
    // One key with two values, so three floats follow: the key's time and its two values.
    L(b, 1);
    L(b, 2);
    F(b, 0.0f);
    F(b, 0.0f);
    F(b, 0.0f);
    B(b, true);  // rotate curve, cut short
    L(b, 1);
    CMaterial m;
    EXPECT_FALSE(m.Load(b));
    // The translate curve had been read completely before the failure, so the layer must not keep
    // a pointer to it.
    EXPECT_EQ(m.layers[0].translateCurve, nullptr);
}

TEST(Material, CurvesOfAUsedLayerAreOwnedAndEvaluated) {
    CMaterial m;
    ASSERT_TRUE(m.EnableTextureLayer(2, 0, "", "Detail", 0, 0, 0));
    // A stack object will do here only because the call is refused. An accepted curve belongs to
    // the material, which would later delete it.
    CIpol unused;
    EXPECT_FALSE(m.SetTexMatrixTranslate(2, &unused, true));  // the layer is not used yet
    // Allocated with new because the layer takes ownership below. Once the layer is no longer
    // used, c must not be touched.
    CIpol* c = new CIpol;
    c->AddKey1f(0.0f, 0.0f);
    c->AddKey1f(2.0f, 4.0f);
    ASSERT_TRUE(m.UseTextureLayer(2, true));
    ASSERT_TRUE(m.SetTexMatrixScale(2, c, false));
    m.LoadUsedTextureLayers();
    // The count is the highest used index plus one, not the number of used layers: layer 2 gives
    // 3.
    EXPECT_EQ(m.usedLayerCount, 3);
    m.Tick(1.0f);
    // Time 1 is halfway between the keys at 0 and 2, so the value is half of 4.
    EXPECT_NEAR(c->result[0], 2.0f, 1e-5f);
    m.UseTextureLayer(2, false);
    EXPECT_EQ(m.layers[2].scaleCurve, nullptr);
}

TEST(Material, CloneCopiesLayersAndOwnsCopiesOfTheCurves) {
    CMaterial src;
    std::strcpy(src.name, "src");
    src.bTransparencyCurve = true;
    // Both keys hold 0.25, so the clone's value can be checked without depending on the curve
    // time.
    src.transparencyCurve.AddKey1f(0.0f, 0.25f);
    src.transparencyCurve.AddKey1f(1.0f, 0.25f);
    src.transparencyTime = 0.5f;
    ASSERT_TRUE(src.EnableTextureLayer(1, 3, "a.pvr", "Detail", 1, 2, 3));
    ASSERT_TRUE(src.UseTextureLayer(1, true));
    auto* curve = new CIpol;
    curve->AddKey2f(0.0f, 1.0f, 2.0f);
    ASSERT_TRUE(src.SetTexMatrixTranslate(1, curve, false));
    CMaterial dst;
    // The target starts with a layer that the source lacks, to check that Clone clears it and does
    // not merge the two sets.
    ASSERT_TRUE(dst.EnableTextureLayer(5, 0, "old.pvr", "Old", 0, 0, 0));
    src.Clone(&dst);
    EXPECT_STREQ(dst.name, "src");
    EXPECT_FALSE(dst.layers[5].bEnabled);
    EXPECT_EQ(dst.layers[1].layerType, 3);
    EXPECT_TRUE(dst.layers[1].bUsed);
    ASSERT_NE(dst.layers[1].translateCurve, nullptr);
    // The copy must be a separate object: both materials delete their curves, so a shared pointer
    // would be freed twice.
    EXPECT_NE(dst.layers[1].translateCurve, curve);
    EXPECT_EQ(dst.layers[1].translateCurve->numKeys, 1);
    EXPECT_FLOAT_EQ(dst.GetTransparencyValue(), 0.25f);
    EXPECT_EQ(dst.usedLayerCount, 2);
}

TEST(Material, SystemInitializeSetsUpTheBaseLayer) {
    CParticleSystem ps;
    EXPECT_TRUE(ps.Initialize());
    EXPECT_TRUE(ps.material.layers[0].bEnabled);
    EXPECT_TRUE(ps.material.layers[0].bUsed);
    EXPECT_EQ(ps.material.GetTextureLayerIndexByDesc("base texture"), 0);
}

TEST(Material, TransparencyCurveRunsOnAcrossASystemRestart) {
    CParticleSystem ps;
    ps.material.bTransparencyCurve = true;
    ps.material.transparencyCurve.loopMode = IPOL_ONCE;
    ps.material.transparencyCurve.AddKey1f(0.0f, 0.0f);
    ps.material.transparencyCurve.AddKey1f(10.0f, 1.0f);
    ps.Tick(2.0f);
    ps.Restart(true);
    ps.Tick(2.0f);
    // Two ticks of 2 seconds add up to 4 across the restart, and 4 / 10 gives 0.4. A restart that
    // reset the time would leave 2 and 0.2.
    EXPECT_NEAR(ps.material.transparencyTime, 4.0f, 1e-5f);
    EXPECT_NEAR(ps.material.GetTransparencyValue(), 0.4f, 1e-5f);
}

}  // namespace
