// Once warmed up, a frame of sprites, particles and overlays allocates nothing on the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/gl/DrawNode.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Texture2D.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "tests/render/RenderTestSupport.h"

namespace {
// Constant-initialised, so allocations made by static constructors before main can already count.
// It only ever rises and is never reset, so a test compares two readings. Atomic, since any thread
// of the process may allocate.
std::atomic<long> allocations{0};
}

// Counting replacements of the global allocation functions (this test binary only).
void* operator new(std::size_t n) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // takes one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(n ? n : 1);
}
// Every form of new above takes its memory from malloc, so every form of delete must hand it back
// to free. Frees are not counted.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using eng::BatchCommand;
using eng::BlendFunc;
using eng::Quad;

class SteadyFrame : public rendertest::GLTest {};

TEST_F(SteadyFrame, NoHeapAllocationPerFrameOnceWarmedUp) {
    eng::Texture2D* a = rendertest::makeSolidTexture(eng::Color4B(255, 0, 0, 255));
    eng::Texture2D* b = rendertest::makeSolidTexture(eng::Color4B(0, 255, 0, 255));
    eng::GLProgramState* state = eng::GLProgramState::getOrCreateWithGLProgramName(
        eng::GLProgramCache::POSITION_TEXTURE_COLOR);
    ASSERT_TRUE(a && b && state);

    const int n = 300;
    std::vector<Quad> quads(n);
    for (int i = 0; i < n; ++i)
        quads[i] = rendertest::makeQuad(float(i % 30) * 20, float(i / 30) * 20, 16, 16,
                                        eng::Color4B::WHITE);
    // Sized once, outside the frame: the renderer is handed pointers to these commands, and
    // growing the vector inside the frame would both move them and count as allocations.
    std::vector<BatchCommand> sprites(n);
    eng::QuadCommand particles;
    eng::DrawNode* overlay = eng::DrawNode::create();
    overlay->retain();
    overlay->drawSolidRect({0, 0}, {50, 50}, eng::Color4F(0, 0, 1, 0.5f));

    eng::Renderer renderer;
    auto frame = [&] {
        for (int i = 0; i < n; ++i) {
            // Runs of 50 sprites per texture.
            sprites[i].init(0, (i / 50) % 2 ? b->getName() : a->getName(), state,
                            BlendFunc::ALPHA_PREMULTIPLIED, &quads[i], 1,
                            eng::Mat4::translation(1, 2), 0);
            renderer.addCommand(&sprites[i]);
        }
        // Depth 1 sorts the particles after the sprites at depth 0. They borrow the first 40
        // sprite quads, so no storage of their own is needed.
        particles.init(1, a->getName(), state, BlendFunc::ADDITIVE, quads.data(), 40, eng::Mat4(),
                       0);
        renderer.addCommand(&particles);
        overlay->draw(&renderer, eng::Mat4(), 0);
        renderer.render();
    };
    // The first frames build the GL objects (and the driver its shader variants).
    for (int k = 0; k < 5; ++k) frame();
    // Read only after the warm-up, so that what the first five frames allocate stays out of the
    // difference.
    const long before = allocations.load();
    for (int k = 0; k < 10; ++k) frame();
    EXPECT_EQ(allocations.load() - before, 0);
    // The 300 sprites make 300 / 50 = 6 runs of alternating texture, then one call for the
    // particles and one for the overlay: 8. This also proves that the measured frames really drew,
    // as an empty frame would pass the allocation check too.
    EXPECT_EQ(renderer.getDrawnBatches(), 6u + 1u + 1u);
    overlay->release();
    a->release();
    b->release();
}

}  // namespace
