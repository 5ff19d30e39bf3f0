#pragma once

#include <sys/types.h>

#include <cstdint>

#include "platform/gl/GLHeaders.h"
#include "platform/math/Mat4.h"
#include "platform/renderer/BlendFunc.h"
#include "platform/renderer/RenderCommand.h"
#include "platform/renderer/VertexTypes.h"

namespace eng {

class GLProgramState;

// Draws `count` quads that its owner keeps in its own memory: the command stores the
// POINTER, never a copy, and reads the quads when the renderer executes it. The owner
// must keep them alive (and may still change them) until Renderer::render() has run.
// The quads are in the transform's local space; the program state's MVP becomes
// projection x transform.
class QuadCommand : public RenderCommand {
  public:
    QuadCommand() : RenderCommand(Type::Quad) {}

    void init(float globalZ, GLuint textureName, GLProgramState* programState, BlendFunc blend,
              const Quad* quads, ssize_t count, const Mat4& transform, uint32_t flags);

    GLuint getTextureName() const { return textureName_; }
    GLProgramState* getGLProgramState() const { return programState_; }
    BlendFunc getBlendType() const { return blend_; }
    const Quad* getQuads() const { return quads_; }
    ssize_t getQuadCount() const { return count_; }
    const Mat4& getModelView() const { return transform_; }
    uint32_t getFlags() const { return flags_; }

    void execute(Renderer& renderer) override;

  protected:
    QuadCommand(Type type) : RenderCommand(type) {}

  private:
    GLuint textureName_ = 0;
    GLProgramState* programState_ = nullptr;
    BlendFunc blend_ = BlendFunc::DISABLE;
    const Quad* quads_ = nullptr;
    ssize_t count_ = 0;
    Mat4 transform_;
    uint32_t flags_ = 0;
};

// The sprite's per-draw command. Like QuadCommand it keeps the quads pointer, but the
// renderer merges consecutive BatchCommands with the same texture, program state and
// blend function into ONE draw call: their vertices are transformed to world space on
// the CPU into a streamed vertex buffer drawn with a shared index buffer.
class BatchCommand : public QuadCommand {
  public:
    BatchCommand() : QuadCommand(Type::Batch) {}

    // True when both can be drawn in the same call.
    bool canBatchWith(const BatchCommand& o) const {
        return getTextureName() == o.getTextureName() &&
               getGLProgramState() == o.getGLProgramState() && getBlendType() == o.getBlendType();
    }

    // Drawn alone (the renderer normally merges it instead).
    void execute(Renderer& renderer) override;
};

}  // namespace eng
