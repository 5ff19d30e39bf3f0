#include "platform/renderer/Renderer.h"

#include <algorithm>

namespace eng {

void Renderer::addCommand(RenderCommand* command) {
    if (command) queue_.push_back({command, queue_.size()});
}

void Renderer::render() {
    // Stable order: global z ascending, then order of arrival.
    std::sort(queue_.begin(), queue_.end(), [](const Entry& a, const Entry& b) {
        float za = a.command->getGlobalZOrder(), zb = b.command->getGlobalZOrder();
        return za < zb || (za == zb && a.arrival < b.arrival);
    });
    drawnBatches_ = 0;
    drawnVertices_ = 0;
    for (const Entry& e : queue_) e.command->execute(*this);
    lastBatches_ = drawnBatches_;
    lastVertices_ = drawnVertices_;
    queue_.clear();
}

void Renderer::clear() {
    queue_.clear();
    drawnBatches_ = drawnVertices_ = 0;
}

}  // namespace eng
