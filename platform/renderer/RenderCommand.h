#pragma once

#include <cstdint>
#include <functional>

namespace eng {

class Renderer;

// A unit of drawing queued during the scene visit and executed later by the Renderer,
// in ascending global z, then in the order the commands were added.
class RenderCommand {
  public:
    // Batch: sprite quads the renderer merges with their neighbours of the same texture,
    // program state and blend function into one draw call.
    enum class Type { Custom, Quad, Triangles, Batch, Other };

    explicit RenderCommand(Type type) : type_(type) {}
    virtual ~RenderCommand() = default;

    Type getType() const { return type_; }
    float getGlobalZOrder() const { return globalZ_; }

    // Runs the command's GL work. Called by Renderer::render() at draw time.
    virtual void execute(Renderer& renderer) = 0;

  protected:
    void setGlobalZOrder(float z) { globalZ_ = z; }

  private:
    Type type_;
    float globalZ_ = 0.0f;
};

// A command whose work is a callback run at draw time.
class CustomCommand : public RenderCommand {
  public:
    CustomCommand() : RenderCommand(Type::Custom) {}

    void init(float globalZ) { setGlobalZOrder(globalZ); }
    void execute(Renderer&) override {
        if (func) func();
    }

    std::function<void()> func;
};

}  // namespace eng
