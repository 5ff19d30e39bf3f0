/*
 * Tests how reference counts, the autorelease pool and retained assignment decide when an object
 * is deleted. Counted raises g_alive in its constructor and lowers it in its destructor, so the
 * tests read lifetimes from that number. The number is shared by the whole process, so each test
 * sets it to zero first. The pool is drained either by running a frame through the fixture or by
 * calling clear directly.
 */
#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Create.h"
#include "platform/base/Ref.h"
#include "tests/platform_core/CoreFixture.h"

namespace eng::test {
namespace {

int g_alive = 0;

struct Counted : Ref {
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
    // A false result makes create() fail. The flag is static, so a test that lowers it must raise
    // it again for the tests after it.
    bool init() { return initResult; }
    static bool initResult;
    ENG_CREATE_FUNC(Counted)
};
bool Counted::initResult = true;

// Autoreleases another object while it is being destroyed by the pool.
struct Chain : Ref {
    ~Chain() override {
        auto* next = new Counted();
        next->autorelease();
    }
};

using CoreRefTest = CoreTest;

TEST_F(CoreRefTest, CountsStartAtOneAndDeleteAtZero) {
    g_alive = 0;
    auto* r = new Counted();
    EXPECT_EQ(r->getReferenceCount(), 1u);
    r->retain();
    EXPECT_EQ(r->getReferenceCount(), 2u);
    r->release();
    EXPECT_EQ(g_alive, 1);
    r->release();
    EXPECT_EQ(g_alive, 0);
}

TEST_F(CoreRefTest, CreateAutoreleasesOnSuccessAndDeletesOnFailure) {
    g_alive = 0;
    Counted::initResult = true;
    Counted* ok = Counted::create();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(ok));

    Counted::initResult = false;
    EXPECT_EQ(Counted::create(), nullptr);
    EXPECT_EQ(g_alive, 1);  // The failed one is gone at once.
    Counted::initResult = true;

    frames(1);
    EXPECT_EQ(g_alive, 0);
}

TEST_F(CoreRefTest, PoolDrainsAtTheEndOfEachFrameAndRetainedObjectsSurvive) {
    g_alive = 0;
    Counted* kept = Counted::create();
    // The count is now 2, so the drain takes it back to 1 and does not delete the object.
    kept->retain();
    Counted::create();
    EXPECT_EQ(g_alive, 2);
    frames(1);
    EXPECT_EQ(g_alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(g_alive, 0);
}

TEST_F(CoreRefTest, ObjectsAutoreleasedDuringADrainWaitForTheNext) {
    g_alive = 0;
    (new Chain())->autorelease();
    AutoreleasePool::getInstance().clear();
    // Chain is gone, and the Counted that its destructor added is still held by the pool.
    EXPECT_EQ(g_alive, 1);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 1u);
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(g_alive, 0);
}

TEST_F(CoreRefTest, AssignRetainedSwapsOwnership) {
    g_alive = 0;
    Ref* slot = nullptr;
    auto* a = new Counted();
    assignRetained(slot, static_cast<Ref*>(a));
    // Drops the reference from creation, which leaves slot as the only owner.
    a->release();
    EXPECT_EQ(g_alive, 1);
    assignRetained(slot, slot);  // Same object: must not free it.
    EXPECT_EQ(slot->getReferenceCount(), 1u);
    assignRetained(slot, static_cast<Ref*>(nullptr));
    EXPECT_EQ(g_alive, 0);
}

}  // namespace
}  // namespace eng::test
