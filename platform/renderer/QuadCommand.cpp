/*
 * Fills a quad command with the state of one draw and passes it back to Renderer::drawQuads() when
 * executed.
 */
#include "platform/renderer/QuadCommand.h"

#include "platform/renderer/Renderer.h"

namespace eng {

void QuadCommand::init(float globalZ, GLuint textureName, GLProgramState* programState,
                       BlendFunc blend, const Quad* quads, ssize_t count, const Mat4& transform,
                       uint32_t flags) {
    setGlobalZOrder(globalZ);
    textureName_ = textureName;
    programState_ = programState;
    blend_ = blend;
    quads_ = quads;
    // A null array is given a count of zero, so the pointer and the count stay consistent.
    count_ = quads ? count : 0;
    transform_ = transform;
    flags_ = flags;
}

void QuadCommand::execute(Renderer& renderer) {
    renderer.drawQuads(textureName_, programState_, blend_, quads_, count_, transform_);
}

void BatchCommand::execute(Renderer& renderer) { QuadCommand::execute(renderer); }

}  // namespace eng
