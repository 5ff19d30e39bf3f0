// Merging of consecutive sprite commands into draw calls; counted without a GL context.
#include <gtest/gtest.h>

#include <vector>

#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "tests/render/RenderTestSupport.h"

namespace {

using eng::BatchCommand;
using eng::BlendFunc;
using eng::CustomCommand;
using eng::Quad;
using eng::Renderer;

// Made-up addresses that serve only as two distinct identities to compare. No object lies behind
// them, so nothing run by these tests may dereference them.
eng::GLProgramState* const kStateA = reinterpret_cast<eng::GLProgramState*>(0x10);
eng::GLProgramState* const kStateB = reinterpret_cast<eng::GLProgramState*>(0x20);

// Texture, state and blend decide whether neighbouring commands can share a draw call; z only
// decides which commands become neighbours.
struct SpriteKey {
    GLuint texture;
    eng::GLProgramState* state;
    BlendFunc blend;
    float z = 0.0f;
};

// Queues one batching command per key (one quad each) and renders.
std::size_t batchesFor(const std::vector<SpriteKey>& keys, Renderer& renderer) {
    // One quad serves every command, since its contents have no bearing on how the commands are
    // merged.
    static Quad quad = rendertest::makeQuad(0, 0, 1, 1, eng::Color4B::WHITE);
    // Given its full size before the loop, as the renderer gets the address of each element. The
    // commands die on return, so render() has to run in here.
    std::vector<BatchCommand> commands(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        commands[i].init(keys[i].z, keys[i].texture, keys[i].state, keys[i].blend, &quad, 1,
                         eng::Mat4(), 0);
        renderer.addCommand(&commands[i]);
    }
    renderer.render();
    return renderer.getDrawnBatches();
}

TEST(Batching, SameTextureProgramBlendIsOneDrawCall) {
    Renderer r;
    std::vector<SpriteKey> keys(50, {1, kStateA, BlendFunc::ALPHA_PREMULTIPLIED});
    EXPECT_EQ(batchesFor(keys, r), 1u);
    EXPECT_EQ(r.getDrawnVertices(), 50u * 4u);
}

TEST(Batching, AlternatingTexturesAreOneCallEach) {
    Renderer r;
    std::vector<SpriteKey> keys;
    // The textures go 1, 2, 1, 2 and so on: no two neighbours match, so the ten commands stay ten
    // calls although only two textures are used.
    for (int i = 0; i < 10; ++i)
        keys.push_back({GLuint(1 + i % 2), kStateA, BlendFunc::ALPHA_PREMULTIPLIED});
    EXPECT_EQ(batchesFor(keys, r), 10u);
}

TEST(Batching, ProgramStateOrBlendChangeSplitsTheRun) {
    Renderer r;
    // The last command has the same key as the first two but still costs a call of its own: only
    // consecutive commands merge, since joining it to the earlier run would change the draw order.
    const BlendFunc P = BlendFunc::ALPHA_PREMULTIPLIED, A = BlendFunc::ADDITIVE;
    // runs: [A,A] [B] [A additive, A additive] [A]
    EXPECT_EQ(batchesFor({{1, kStateA, P},
                          {1, kStateA, P},
                          {1, kStateB, P},
                          {1, kStateA, A},
                          {1, kStateA, A},
                          {1, kStateA, P}},
                         r),
              4u);
}

TEST(Batching, RunsFollowDrawOrderNotArrival) {
    Renderer r;
    const BlendFunc P = BlendFunc::ALPHA_PREMULTIPLIED;
    // Arrival alternates textures, but z sorts all texture-1 sprites first: 2 runs.
    EXPECT_EQ(
        batchesFor({{1, kStateA, P, 0}, {2, kStateA, P, 1}, {1, kStateA, P, 0}, {2, kStateA, P, 1}},
                   r),
        2u);
}

TEST(Batching, OtherCommandsBreakABatch) {
    Renderer r;
    Quad quad = rendertest::makeQuad(0, 0, 1, 1, eng::Color4B::WHITE);
    BatchCommand a, b;
    CustomCommand between;
    int ran = 0;
    // The two sprites match in every key and would be one call if adjacent. The custom command
    // splits them and adds nothing to the count itself, hence 2 and not 3; `ran` shows it was
    // executed exactly once.
    between.func = [&ran] { ++ran; };
    a.init(0, 1, kStateA, BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1, eng::Mat4(), 0);
    b.init(0, 1, kStateA, BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1, eng::Mat4(), 0);
    r.addCommand(&a);
    r.addCommand(&between);
    r.addCommand(&b);
    r.render();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(r.getDrawnBatches(), 2u);
}

TEST(Batching, RecordsTellWhichDrawCallEachCommandJoined) {
    Renderer r;
    // Set before batchesFor, because the render inside it is what makes the records.
    r.setRecording(true);
    EXPECT_EQ(batchesFor({{1, kStateA, BlendFunc::ALPHA_PREMULTIPLIED},
                          {1, kStateA, BlendFunc::ALPHA_PREMULTIPLIED},
                          {2, kStateA, BlendFunc::ALPHA_PREMULTIPLIED}},
                         r),
              2u);
    ASSERT_EQ(r.getRecords().size(), 3u);
    // Batches are numbered from 0 in draw order: the two commands with texture 1 share batch 0,
    // and the change to texture 2 opens batch 1.
    EXPECT_EQ(r.getRecords()[0].batch, 0u);
    EXPECT_EQ(r.getRecords()[1].batch, 0u);
    EXPECT_EQ(r.getRecords()[2].batch, 1u);
}

TEST(Batching, MoreQuadsThanOneCallHoldsAreSplit) {
    Renderer r;
    // Five quads over the limit: one full call and a second with the remaining 5. The vertex count
    // then shows that none was lost or drawn twice at the split.
    const std::size_t n = Renderer::kMaxQuadsPerBatch + 5;
    std::vector<Quad> quads(n, rendertest::makeQuad(0, 0, 1, 1, eng::Color4B::WHITE));
    BatchCommand big;
    big.init(0, 1, kStateA, BlendFunc::ALPHA_PREMULTIPLIED, quads.data(), ssize_t(n), eng::Mat4(),
             0);
    r.addCommand(&big);
    r.render();
    EXPECT_EQ(r.getDrawnBatches(), 2u);
    EXPECT_EQ(r.getDrawnVertices(), n * 4);
}

TEST(Batching, EmptyOrNullQuadsDrawNothing) {
    Renderer r;
    Quad quad;
    BatchCommand none, empty;
    // Each command is empty in one way only: a null pointer with a count of 4, then a valid
    // pointer with a count of 0. Either condition alone must be enough to draw nothing.
    none.init(0, 1, kStateA, BlendFunc::ALPHA_PREMULTIPLIED, nullptr, 4, eng::Mat4(), 0);
    empty.init(0, 1, kStateA, BlendFunc::ALPHA_PREMULTIPLIED, &quad, 0, eng::Mat4(), 0);
    r.addCommand(&none);
    r.addCommand(&empty);
    r.render();
    EXPECT_EQ(r.getDrawnBatches(), 0u);
}

}  // namespace
