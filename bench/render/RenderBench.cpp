// 2000 sprite quads per frame through the batching path into the headless framebuffer.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/GLView.h"
#include "platform/gl/Texture2D.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Director.h"

namespace {

// (x, y) is the bottom-left corner. The top vertices get v = 0 and the bottom ones v = 1, so the
// first texture row lands on the upper edge.
eng::Quad quadAt(float x, float y, float size) {
    const eng::Color4B c(255, 255, 255, 200);
    eng::Quad q;
    q.tl = {{x, y + size, 0}, c, {0, 0}};
    q.bl = {{x, y, 0}, c, {0, 1}};
    q.tr = {{x + size, y + size, 0}, c, {1, 0}};
    q.br = {{x + size, y, 0}, c, {1, 1}};
    return q;
}

// With alternateTextures false every command uses textures[0]; with true no two neighbouring
// commands share a texture, so the two runs differ only in how well the quads can be merged.
void BM_BatchedQuads(benchmark::State& state, bool alternateTextures) {
    eng::GLView* view = eng::GLView::createHeadless();
    if (!view) {
        state.SkipWithError("no headless GL context");
        return;
    }
    // This reference is dropped by the release() at the end, so the pointer stays valid through
    // end().
    view->retain();
    view->attachToDirector();
    view->makeCurrent();

    std::vector<unsigned char> px(32 * 32 * 4, 255);
    eng::Texture2D* textures[2];
    for (auto*& t : textures) {
        t = new eng::Texture2D();
        t->initWithData(px.data(), px.size(), eng::Texture2D::PixelFormat::RGBA8888, 32, 32,
                        eng::Size(32, 32));
    }
    eng::GLProgramState* program = eng::GLProgramState::getOrCreateWithGLProgramName(
        eng::GLProgramCache::POSITION_TEXTURE_COLOR);

    const int n = static_cast<int>(state.range(0));
    // Centred on the origin, so each transform's translation is the quad's centre. All commands
    // point at this one quad.
    eng::Quad quad = quadAt(-16, -16, 32);
    // Sized once before the loop: the renderer is handed the addresses of elements, which a
    // growing vector would move.
    std::vector<eng::BatchCommand> commands(static_cast<std::size_t>(n));
    std::vector<eng::Mat4> transforms(static_cast<std::size_t>(n));
    // Scatters the centres repeatably: i = 20 gives x = 16 + 740 % 736 = 20 and y = 16 + 1060 %
    // 992 = 84. Centres stay within 16..751 by 16..1007, so whole quads fit in 768 by 1024.
    for (int i = 0; i < n; ++i)
        transforms[i] = eng::Mat4::translation(16.0f + (i * 37) % 736, 16.0f + (i * 53) % 992);

    eng::Renderer& renderer = *eng::Director::getInstance().getRenderer();
    for (auto _ : state) {
        renderer.clearFrame();
        for (int i = 0; i < n; ++i) {
            GLuint tex = textures[alternateTextures ? (i & 1) : 0]->getName();
            commands[i].init(0, tex, program, eng::BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1,
                             transforms[i], 0);
            renderer.addCommand(&commands[i]);
        }
        renderer.render();
        view->swapBuffers();  // glFinish: the frame is really drawn
    }
    state.counters["batches"] = static_cast<double>(renderer.getDrawnBatches());
    // An item is one quad, so the reported rate is quads per second.
    state.SetItemsProcessed(state.iterations() * n);

    // The textures go before view->end(), while the view they were created under is still up.
    for (auto* t : textures) t->release();
    view->end();
    view->release();
}

BENCHMARK_CAPTURE(BM_BatchedQuads, one_texture, false)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BatchedQuads, alternating_textures, true)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
