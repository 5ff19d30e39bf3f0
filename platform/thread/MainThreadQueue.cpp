#include "platform/thread/MainThreadQueue.h"

namespace eng {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

MainThreadQueue::MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}

void MainThreadQueue::bindToCurrentThread() {
    std::lock_guard<std::mutex> lock(mutex_);
    mainThread_ = std::this_thread::get_id();
}

bool MainThreadQueue::isMainThread() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::this_thread::get_id() == mainThread_;
}

void MainThreadQueue::perform(std::function<void()> call) {
    if (isMainThread()) {
        call();
    } else {
        post(std::move(call));
    }
}

void MainThreadQueue::post(std::function<void()> call) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(call));
}

void MainThreadQueue::runPending() {
    // A queued call that runs the queue itself would walk the list being walked.
    if (runningNow_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_.swap(pending_);
    }
    runningNow_ = true;
    // Calls may post more work; that waits for the next frame.
    for (auto& call : running_) call();
    running_.clear();
    runningNow_ = false;
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

}  // namespace eng
