/*
 * Checks which thread runs a call handed to the queue, and when. The tests share one queue
 * instance, so each binds it to its own thread before use; runPending() then stands for one frame,
 * running on that thread what was queued before it began.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/thread/MainThreadQueue.h"

using eng::MainThreadQueue;

namespace {

TEST(MainThreadQueueTest, CallsFromOtherThreadsWaitForTheNextFrame) {
    MainThreadQueue& queue = MainThreadQueue::instance();
    queue.bindToCurrentThread();
    // Empties whatever earlier use left queued, so that the count of 3 below is exact.
    queue.runPending();
    const std::thread::id main = std::this_thread::get_id();

    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        EXPECT_FALSE(queue.isMainThread());
        for (int i = 0; i < 3; ++i) {
            queue.perform([&order, &ranOn, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(queue.pendingCount(), 3u);

    queue.runPending();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto id : ranOn) EXPECT_EQ(id, main);
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(MainThreadQueueTest, OnTheMainThreadPerformRunsAtOnceAndPostWaits) {
    MainThreadQueue& queue = MainThreadQueue::instance();
    queue.bindToCurrentThread();
    int ran = 0;
    queue.perform([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    queue.post([&] {
        ++ran;
        // Work queued while the queue runs waits for the frame after.
        queue.post([&] { ran += 10; });
    });
    EXPECT_EQ(ran, 1);
    queue.runPending();
    EXPECT_EQ(ran, 2);
    queue.runPending();
    EXPECT_EQ(ran, 12);

    // A queued call that runs the queue does not run it again inside itself.
    queue.post([&] {
        // This call is queued while the outer one runs, and the nested runPending() leaves it
        // alone, so ran stays 12 until the next frame makes it 112.
        queue.post([&] { ran += 100; });
        queue.runPending();
        EXPECT_EQ(ran, 12);
    });
    queue.runPending();
    EXPECT_EQ(ran, 12);
    queue.runPending();
    EXPECT_EQ(ran, 112);
}

TEST(MainThreadQueueTest, ManyThreadsLoseNothing) {
    MainThreadQueue& queue = MainThreadQueue::instance();
    queue.bindToCurrentThread();
    std::atomic<bool> done{false};
    // A plain int is enough, since the increments run on the main thread.
    int total = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) queue.perform([&] { ++total; });
        });
    }
    // Joining happens on a thread of its own so that this one can keep running frames.
    std::thread joiner([&] {
        for (auto& w : workers) w.join();
        done = true;
    });
    while (!done) queue.runPending();  // frames run while the workers post
    joiner.join();
    // Picks up calls queued after the loop's last run.
    queue.runPending();
    EXPECT_EQ(total, 4000);
}

}  // namespace
