#pragma once

#include <cstddef>
#include <vector>

#include "platform/renderer/RenderCommand.h"

namespace eng {

// Collects the commands of one frame and draws them in global-z order, then arrival.
// Commands are not owned and must stay alive until render() has run.
class Renderer {
public:
    void addCommand(RenderCommand* command);

    // Draws every queued command and empties the queue.
    void render();
    // Drops the queued commands without drawing (and resets the statistics).
    void clear();

    void addDrawnBatches(std::size_t n) { drawnBatches_ += n; }
    void addDrawnVertices(std::size_t n) { drawnVertices_ += n; }
    // Statistics of the last render() call.
    std::size_t getDrawnBatches() const { return lastBatches_; }
    std::size_t getDrawnVertices() const { return lastVertices_; }
    std::size_t getQueuedCommandCount() const { return queue_.size(); }

private:
    struct Entry {
        RenderCommand* command;
        std::size_t arrival;
    };
    std::vector<Entry> queue_;
    std::size_t drawnBatches_ = 0;
    std::size_t drawnVertices_ = 0;
    std::size_t lastBatches_ = 0;
    std::size_t lastVertices_ = 0;
};

}  // namespace eng
