#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// Calls that arrive from other threads (the plug-in kit, the Java side) are queued here
// and run on the main thread at the start of the next frame. A call made on the main
// thread runs at once.
class MainThreadQueue {
  public:
    static MainThreadQueue& instance();

    // The thread that calls this becomes the main thread (the launch does it once).
    void bindToCurrentThread();
    bool isMainThread() const;

    // Runs `call` now on the main thread, else queues it for the next frame.
    void perform(std::function<void()> call);
    // Always queues, even on the main thread.
    void post(std::function<void()> call);
    // Runs what is queued, in order. The director calls it at the start of each frame.
    // A call made from inside a queued call does nothing.
    void runPending();
    std::size_t pendingCount() const;

  private:
    MainThreadQueue();

    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
    bool runningNow_ = false;  // main thread only
};

}  // namespace eng
