// Order and recording of the renderer's commands; no GL context needed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "tests/render/RenderTestSupport.h"

namespace {

using eng::BlendFunc;
using eng::CustomCommand;
using eng::Quad;
using eng::QuadCommand;
using eng::Renderer;

// One sorting case. For zs 3, 1, 2 the command that arrived second has the lowest z and runs
// first, so expected is 1, 2, 0.
struct OrderCase {
    std::vector<float> zs;      // in order of arrival
    std::vector<int> expected;  // arrival indices in execution order
};

// GoogleTest finds this by argument type and prints a failing case as "z 3 1 2" instead of raw
// bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << "z";
    for (float z : c.zs) *os << ' ' << z;
}

class RendererOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RendererOrder, GlobalZThenArrival) {
    const OrderCase& c = GetParam();
    Renderer renderer;
    // Sized in full at the start because the renderer is given pointers to the elements; growing
    // the vector later would move them.
    std::vector<CustomCommand> commands(c.zs.size());
    std::vector<int> ran;
    for (std::size_t i = 0; i < c.zs.size(); ++i) {
        commands[i].init(c.zs[i]);
        // i is captured by value so that each command reports its own arrival index, while ran is
        // shared by reference.
        commands[i].func = [&ran, i] { ran.push_back(static_cast<int>(i)); };
        renderer.addCommand(&commands[i]);
    }
    renderer.render();
    EXPECT_EQ(ran, c.expected);
    EXPECT_EQ(renderer.getQueuedCommandCount(), 0u);
}

// Equal z must keep the order of arrival. In the third case the two -1 entries, 1 and 4, run
// first, then the 0 at index 3, then the two 1 entries, 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RendererOrder,
    ::testing::Values(OrderCase{{0, 0, 0}, {0, 1, 2}},                 // arrival only
                      OrderCase{{3, 1, 2}, {1, 2, 0}},                 // z only
                      OrderCase{{1, -1, 1, 0, -1}, {1, 4, 3, 0, 2}},   // both, negative z
                      OrderCase{{-0.5f, -0.25f, -1e9f}, {2, 0, 1}}));  // fractional z

TEST(RendererRecording, RecordsEveryCommandWithItsData) {
    Renderer renderer;
    renderer.setRecording(true);
    Quad quads[3];
    eng::Mat4 t = eng::Mat4::translation(5.0f, 6.0f);
    QuadCommand q;
    auto* state = reinterpret_cast<eng::GLProgramState*>(0x1234);  // opaque, never touched
    q.init(2.0f, 77, state, BlendFunc::ADDITIVE, quads, 3, t, 9);
    CustomCommand c;
    // No func is set, so render also has to accept a custom command that has nothing to call.
    c.init(1.0f);
    // The quad is added first but has the higher z, so it is expected second: records follow the
    // order of execution, not of arrival.
    renderer.addCommand(&q);
    renderer.addCommand(&c);
    renderer.render();
    const auto& rec = renderer.getRecords();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].type, eng::RenderCommand::Type::Custom);
    EXPECT_EQ(rec[0].globalZ, 1.0f);
    EXPECT_EQ(rec[1].type, eng::RenderCommand::Type::Quad);
    EXPECT_EQ(rec[1].globalZ, 2.0f);
    EXPECT_EQ(rec[1].textureName, 77u);
    EXPECT_EQ(rec[1].programState, state);
    EXPECT_EQ(rec[1].blend, BlendFunc::ADDITIVE);
    // Compares addresses: the record refers to the caller's array and does not copy the quads.
    EXPECT_EQ(rec[1].quads, quads);
    EXPECT_EQ(rec[1].count, 3);
    EXPECT_EQ(rec[1].transform, t);
    EXPECT_EQ(rec[1].flags, 9u);
    EXPECT_TRUE(rec[1].snapshot.empty());  // snapshots are off
}

TEST(RendererRecording, SnapshotShowsQuadsAsTheyAreAtDrawTime) {
    // The command keeps the pointer: a slot rewritten after addCommand and before render is
    // drawn with the new data, which is what the snapshot sees.
    Renderer renderer;
    // The second argument turns on snapshots, which copy the quads during render.
    renderer.setRecording(true, true);
    Quad slot = rendertest::makeQuad(0, 0, 10, 10, eng::Color4B(255, 0, 0, 255));
    QuadCommand q;
    q.init(0.0f, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, &slot, 1, eng::Mat4(), 0);
    renderer.addCommand(&q);
    // Assigning in place changes the contents but not the address that the command was given.
    slot = rendertest::makeQuad(20, 30, 10, 10, eng::Color4B(0, 255, 0, 255));
    renderer.render();
    ASSERT_EQ(renderer.getRecords().size(), 1u);
    const auto& r = renderer.getRecords()[0];
    // The pointer alone could not tell old data from new, so the corners and colour are checked in
    // the snapshot.
    EXPECT_EQ(r.quads, &slot);
    ASSERT_EQ(r.snapshot.size(), 1u);
    EXPECT_EQ(r.snapshot[0].bl.vertices.x, 20.0f);
    EXPECT_EQ(r.snapshot[0].bl.vertices.y, 30.0f);
    EXPECT_EQ(r.snapshot[0].tl.colors, eng::Color4B(0, 255, 0, 255));
}

TEST(RendererRecording, ClearDropsQueueAndRecordsRestartEachFrame) {
    Renderer renderer;
    renderer.setRecording(true);
    CustomCommand c;
    int runs = 0;
    c.func = [&runs] { ++runs; };
    renderer.addCommand(&c);
    // Empties the queue before anything runs, so the render that follows is a frame without
    // commands.
    renderer.clear();
    renderer.render();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(renderer.getRecords().empty());
    // Rendering empties the queue, so the same command has to be added again for every frame.
    renderer.addCommand(&c);
    renderer.render();
    renderer.addCommand(&c);
    renderer.render();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(renderer.getRecords().size(), 1u);  // only the last frame's
    // The empty frame counts as well: three renders, two runs of the command, and one record left
    // from the last render.
    EXPECT_EQ(renderer.getFrameCount(), 3u);
}

TEST(RendererQueue, ACommandAddedWhileDrawingIsDroppedSafely) {
    Renderer renderer;
    std::vector<CustomCommand> late(64);  // enough to make the queue grow mid-walk
    int lateRuns = 0;
    // Taken by reference, as the functions must be set on the elements themselves and not on
    // copies.
    for (auto& c : late) c.func = [&lateRuns] { ++lateRuns; };
    CustomCommand adder;
    adder.func = [&] {
        // Runs inside render and adds 64 pointers to the queue being walked. If that makes the
        // storage move, iterators or references held across the call would no longer be valid.
        for (auto& c : late) renderer.addCommand(&c);
    };
    CustomCommand after;
    int afterRuns = 0;
    after.func = [&afterRuns] { ++afterRuns; };
    renderer.addCommand(&adder);
    // Has the same z as adder and arrives later, so it runs after the queue has grown and shows
    // that the walk goes on correctly.
    renderer.addCommand(&after);
    renderer.render();
    EXPECT_EQ(afterRuns, 1);
    EXPECT_EQ(lateRuns, 0);
    // The late commands are not kept for the next frame either; whoever adds them must do so
    // again.
    EXPECT_EQ(renderer.getQueuedCommandCount(), 0u);
}

}  // namespace
