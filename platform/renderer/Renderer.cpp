/*
 * Collects draw commands, sorts them and issues the GL calls. addCommand() queues pointers, and
 * render() walks them in order: Batch commands are copied into batchVertices_ and wait there,
 * while a command of another type first forces flushBatch() so that the drawing order holds.
 * Batches and plain quads meet in submit(), which creates the GL buffers when needed, sets the
 * state and draws. Commands are not owned and must live, with their quads, until render() has run.
 * Without a GL context the queue is still walked and counted.
 */
#include "platform/renderer/Renderer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/GLStateCache.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/scene/Director.h"

namespace eng {

namespace {

// World-space copy of one vertex: position through the matrix, colour and texture as is.
inline void transformVertex(const Mat4& m, const QuadVertex& in, QuadVertex& out) {
    // The matrix is column-major: the translation sits in elements 12 to 14, and w is taken as 1,
    // so the bottom row is not used.
    const float* a = m.m;
    const float x = in.vertices.x, y = in.vertices.y, z = in.vertices.z;
    out.vertices.x = a[0] * x + a[4] * y + a[8] * z + a[12];
    out.vertices.y = a[1] * x + a[5] * y + a[9] * z + a[13];
    out.vertices.z = a[2] * x + a[6] * y + a[10] * z + a[14];
    out.colors = in.colors;
    out.texCoords = in.texCoords;
}

// Built once: a per-draw std::string would allocate.
const std::string kDefaultProgram = GLProgramCache::POSITION_TEXTURE_COLOR;

}  // namespace

Renderer::Renderer() { batchVertices_.reserve(4 * 512); }

Renderer::~Renderer() {
    // Buffers of a context that is still current are given back; otherwise they went with
    // their context.
    if (gl::isContextReady() && glGeneration_ == gl::contextGeneration()) {
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
    }
}

void Renderer::addCommand(RenderCommand* command) {
    // The queue length serves as the arrival number, which restarts at 0 once the queue is
    // cleared.
    if (command) queue_.push_back({command, queue_.size()});
}

void Renderer::setClearColor(float r, float g, float b, float a) {
    clearColor_[0] = r;
    clearColor_[1] = g;
    clearColor_[2] = b;
    clearColor_[3] = a;
}

void Renderer::clearFrame() {
    if (!gl::isContextReady()) return;
    glClearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::setProjection(const Mat4& projection) {
    projection_ = projection;
    hasProjection_ = true;
}

const Mat4& Renderer::getProjection() const {
    return hasProjection_ ? projection_ : Director::getInstance().getProjectionMatrix();
}

void Renderer::setRecording(bool on, bool snapshotQuads) {
    recording_ = on;
    snapshots_ = on && snapshotQuads;
    records_.clear();
}

void Renderer::render() {
    // Stable order: global z ascending, then order of arrival.
    std::sort(queue_.begin(), queue_.end(), [](const Entry& a, const Entry& b) {
        // std::sort does not keep equal elements in order; comparing the arrival number does that.
        float za = a.command->getGlobalZOrder(), zb = b.command->getGlobalZOrder();
        return za < zb || (za == zb && a.arrival < b.arrival);
    });
    ++frames_;
    if (recording_) records_.clear();
    drawnBatches_ = 0;
    drawnVertices_ = 0;
    gl::setProjectionMatrix(getProjection());
    if (gl::isContextReady()) {
        // Sprites and particles are flat: no culling, no depth writes.
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
    // By index: a callback that adds a command must not invalidate the walk. Commands
    // added while drawing are dropped with the rest of the queue.
    const std::size_t count = queue_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RenderCommand* c = queue_[i].command;
        switch (c->getType()) {
            case RenderCommand::Type::Batch: {
                // The type tag alone justifies this cast, so only a BatchCommand may carry
                // Type::Batch.
                auto* batch = static_cast<BatchCommand*>(c);
                // Recorded first, because appendToBatch() writes the batch number into the newest
                // record.
                record(*c, batch);
                appendToBatch(*batch);
                break;
            }
            case RenderCommand::Type::Quad: {
                // Sprites that sort earlier must be drawn before this command, which may cover
                // them.
                flushBatch();
                auto* quad = static_cast<QuadCommand*>(c);
                record(*c, quad);
                if (recording_) records_.back().batch = drawnBatches_;
                c->execute(*this);
                break;
            }
            default:
                flushBatch();
                record(*c, nullptr);
                if (recording_) records_.back().batch = drawnBatches_;
                c->execute(*this);
                break;
        }
    }
    // The last run of sprites has no later command to push it out.
    flushBatch();
    // Kept aside, so that the totals of the finished frame outlast clear().
    lastBatches_ = drawnBatches_;
    lastVertices_ = drawnVertices_;
    queue_.clear();
}

void Renderer::clear() {
    queue_.clear();
    batchKey_ = nullptr;
    batchQuads_ = 0;
    drawnBatches_ = drawnVertices_ = 0;
}

void Renderer::record(const RenderCommand& command, const QuadCommand* quad) {
    if (!recording_) return;
    records_.emplace_back();
    RenderRecord& r = records_.back();
    r.type = command.getType();
    r.globalZ = command.getGlobalZOrder();
    if (quad) {
        r.textureName = quad->getTextureName();
        r.programState = quad->getGLProgramState();
        r.blend = quad->getBlendType();
        r.quads = quad->getQuads();
        r.count = quad->getQuadCount();
        r.transform = quad->getModelView();
        r.flags = quad->getFlags();
        // r.quads still points at the owner's memory, which may change later; the snapshot keeps
        // the quads as they are at this moment.
        if (snapshots_ && r.quads && r.count > 0) r.snapshot.assign(r.quads, r.quads + r.count);
    }
}

void Renderer::appendToBatch(const BatchCommand& command) {
    const Quad* quads = command.getQuads();
    const ssize_t count = command.getQuadCount();
    // An empty command leaves the pending batch open, even when its texture differs.
    if (!quads || count <= 0) return;
    if (batchKey_ && !batchKey_->canBatchWith(command)) flushBatch();
    // The first command of a run stands for its texture, program state and blend function; the
    // pointer is read again at the flush.
    if (!batchKey_) batchKey_ = &command;
    const Mat4& m = command.getModelView();
    const bool identity = m.isIdentity();
    for (ssize_t i = 0; i < count; ++i) {
        if (batchQuads_ == kMaxQuadsPerBatch) {
            // flushBatch() forgets the key, so it is saved and put back for the rest of this
            // command's quads.
            const BatchCommand* key = batchKey_;
            flushBatch();
            batchKey_ = key;
        }
        // A quad is treated as four consecutive vertices in the order tl, bl, tr, br, which the
        // index buffer relies on.
        const QuadVertex* in = &quads[i].tl;
        std::size_t base = batchVertices_.size();
        batchVertices_.resize(base + 4);
        // Taken after the resize, which may have moved the storage.
        QuadVertex* out = &batchVertices_[base];
        if (identity) {
            std::memcpy(out, in, sizeof(Quad));
        } else {
            for (int k = 0; k < 4; ++k) transformVertex(m, in[k], out[k]);
        }
        ++batchQuads_;
    }
    // Read after the loop: a command split over several batches is recorded under the last one.
    if (recording_) records_.back().batch = drawnBatches_;
}

void Renderer::flushBatch() {
    if (!batchKey_) return;
    if (batchQuads_ > 0) {
        // The vertices are already in world space, so a model-view would move them twice.
        static const Mat4 kIdentity;
        submit(batchKey_->getTextureName(), batchKey_->getGLProgramState(),
               batchKey_->getBlendType(), kIdentity, batchVertices_.data(), batchQuads_);
    }
    batchKey_ = nullptr;
    batchQuads_ = 0;
    batchVertices_.clear();  // keeps its capacity
}

void Renderer::drawQuads(GLuint textureName, GLProgramState* state, BlendFunc blend,
                         const Quad* quads, ssize_t count, const Mat4& modelView) {
    if (!quads || count <= 0) return;
    std::size_t left = static_cast<std::size_t>(count);
    const QuadVertex* v = &quads[0].tl;
    while (left > 0) {
        // A count of two and a half times the limit goes out as three draws: two full ones and a
        // half one.
        std::size_t n = std::min(left, kMaxQuadsPerBatch);
        submit(textureName, state, blend, modelView, v, n);
        v += 4 * n;
        left -= n;
    }
}

bool Renderer::ensureGLObjects() {
    if (!gl::isContextReady()) return false;
    if (glGeneration_ != gl::contextGeneration()) {
        // Zeroed and not deleted: in the new context the same numbers could belong to other
        // objects.
        vbo_ = ibo_ = 0;  // made in a context that is gone
        glGeneration_ = gl::contextGeneration();
    }
    if (vbo_ && ibo_) return true;
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // One index buffer for every batch: quad q uses vertices 4q..4q+3 as the triangles
    // (tl, bl, tr) and (tr, bl, br).
    std::vector<GLushort> indices(kMaxQuadsPerBatch * 6);
    for (std::size_t q = 0; q < kMaxQuadsPerBatch; ++q) {
        // Quad 1 starts at vertex 4 and gets the indices 4, 5, 6, 6, 5, 7. Indices have 16 bits,
        // so kMaxQuadsPerBatch must not exceed 16384 (65536 / 4).
        GLushort b = static_cast<GLushort>(q * 4);
        GLushort* o = &indices[q * 6];
        o[0] = b;
        o[1] = static_cast<GLushort>(b + 1);
        o[2] = static_cast<GLushort>(b + 2);
        o[3] = static_cast<GLushort>(b + 2);
        o[4] = static_cast<GLushort>(b + 1);
        o[5] = static_cast<GLushort>(b + 3);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuadsPerBatch * sizeof(Quad)),
                 nullptr, GL_STREAM_DRAW);
    return true;
}

void Renderer::submit(GLuint textureName, GLProgramState* state, BlendFunc blend,
                      const Mat4& modelView, const QuadVertex* vertices, std::size_t quadCount) {
    // Counted before the context check, so the statistics also work where nothing can be drawn.
    addDrawnBatches(1);
    addDrawnVertices(quadCount * 4);
    if (!ensureGLObjects()) return;
    if (state) {
        state->apply(modelView);
    } else if (GLProgram* p = GLProgramCache::getInstance().getGLProgram(kDefaultProgram)) {
        p->use();
        p->setUniformsForBuiltins(modelView);
    }
    gl::bindTexture2D(textureName);
    gl::blendFunc(blend.src, blend.dst);
    // Someone else's raw GL may have changed the bindings: set them every time.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // Orphan the storage, then fill: the driver need not wait for the previous draw.
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(quadCount * sizeof(Quad));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices);
    gl::enableVertexAttribs(gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    const GLsizei stride = sizeof(QuadVertex);
    // GL ties each attribute to the buffer bound at this moment, so these offsets refer to vbo_.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, vertices)));
    // GL_TRUE scales the colour bytes from 0..255 to 0..1.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, colors)));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, texCoords)));
    // Six indices per quad; the null pointer means offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    // Unbound again, since code that passes client memory to GL would otherwise have its pointers
    // read as buffer offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Renderer::resetGLObjects() {
    if (gl::isContextReady() && glGeneration_ == gl::contextGeneration()) {
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
    }
    // With the names at zero, the next submit() that has a context builds both buffers afresh.
    vbo_ = ibo_ = 0;
    glGeneration_ = 0;
}

}  // namespace eng
