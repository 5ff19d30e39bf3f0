/*
 * Turns convex polygons into coloured triangles and draws them with the position-colour program.
 * The node's shapes pile up in vertices_ until clear(), and draw() merely queues a command whose
 * callback, onDraw(), issues the GL call later. The free drawSolidPoly() builds a temporary list
 * and draws at once. Both paths end in drawTriangles(), which reads the vertices straight from
 * client memory.
 */
#include "platform/gl/DrawNode.h"

#include <string>

#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLStateCache.h"
#include "platform/renderer/Renderer.h"

namespace eng {

namespace {

// Built once: a per-draw std::string would allocate.
const std::string kProgramName = GLProgramCache::POSITION_COLOR;

void drawTriangles(const V2F_C4F* vertices, std::size_t count, const BlendFunc& blend,
                   const Mat4& modelView) {
    if (!gl::isContextReady() || count < 3) return;
    GLProgram* p = GLProgramCache::getInstance().getGLProgram(kProgramName);
    if (!p) return;
    p->use();
    p->setUniformsForBuiltins(modelView);
    gl::blendFunc(blend.src, blend.dst);
    // With buffer 0 bound, GL takes the pointers below as memory addresses; with another buffer
    // bound it would read them as offsets into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POSITION | gl::VERTEX_ATTRIB_FLAG_COLOR);
    const GLsizei stride = sizeof(V2F_C4F);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          &vertices[0].x);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                          &vertices[0].color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

}  // namespace

void DrawNode::drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color) {
    if (!points || count < 3) return;
    // A fan around the first point (convex polygons).
    for (unsigned i = 1; i + 1 < count; ++i) {
        // Five points run i from 1 to 3 and give the triangles (0,1,2), (0,2,3) and (0,3,4).
        vertices_.push_back({points[0].x, points[0].y, color});
        vertices_.push_back({points[i].x, points[i].y, color});
        vertices_.push_back({points[i + 1].x, points[i + 1].y, color});
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // The corners go round the rectangle in order; swapping two neighbours would make the fan
    // cross itself.
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination,
                             Vec2(origin.x, destination.y)};
    drawSolidPoly(corners, 4, color);
}

void DrawNode::clear() { vertices_.clear(); }

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || vertices_.empty()) return;
    transform_ = transform;
    command_.init(getGlobalZOrder());
    // The callback captures this and reads vertices_, blend_ and transform_ when it runs, so the
    // node must outlive the queued command, and shapes added or cleared in between change what is
    // drawn.
    command_.func = [this, renderer] { onDraw(renderer); };
    renderer->addCommand(&command_);
}

void DrawNode::onDraw(Renderer* renderer) {
    drawTriangles(vertices_.data(), vertices_.size(), blend_, transform_);
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(vertices_.size());
}

void drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color,
                   const Mat4& modelView) {
    if (!points || count < 3) return;
    std::vector<V2F_C4F> tris;
    // A fan of n points has n - 2 triangles, so 5 points reserve 9 vertices. The check above keeps
    // the unsigned subtraction from wrapping.
    tris.reserve((count - 2) * 3);
    for (unsigned i = 1; i + 1 < count; ++i) {
        tris.push_back({points[0].x, points[0].y, color});
        tris.push_back({points[i].x, points[i].y, color});
        tris.push_back({points[i + 1].x, points[i + 1].y, color});
    }
    drawTriangles(tris.data(), tris.size(), BlendFunc::ALPHA_NON_PREMULTIPLIED, modelView);
}

}  // namespace eng
