#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gl/GLHeaders.h"
#include "platform/math/Mat4.h"
#include "platform/renderer/BlendFunc.h"
#include "platform/renderer/RenderCommand.h"
#include "platform/renderer/VertexTypes.h"

namespace eng {

class BatchCommand;
class GLProgramState;
class QuadCommand;

// What one executed command did, kept in recording mode for tests.
struct RenderRecord {
    RenderCommand::Type type = RenderCommand::Type::Other;
    float globalZ = 0.0f;
    GLuint textureName = 0;
    GLProgramState* programState = nullptr;
    BlendFunc blend = BlendFunc::DISABLE;
    const Quad* quads = nullptr;
    ssize_t count = 0;
    Mat4 transform;
    uint32_t flags = 0;
    // Index of the draw call (batch) this command went into, within the frame.
    std::size_t batch = 0;
    // The quads as they were at draw time (only when snapshots are on).
    std::vector<Quad> snapshot;
};

// Collects the commands of one frame and draws them in global-z order, then arrival.
// Commands are not owned and must stay alive until render() has run.
//
// GL work happens only while a GL context is ready (gl::isContextReady()); without one the
// commands still run their bookkeeping (statistics, records) and custom callbacks, so
// scene tests run without GL.
class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void addCommand(RenderCommand* command);

    // Draws every queued command and empties the queue. Commands added from inside a
    // command's callback are not drawn.
    void render();
    // Drops the queued commands without drawing (and resets the statistics).
    void clear();

    // The projection every program's MVP uses during render(): the director's (ortho over
    // the design window size) unless one is set here.
    void setProjection(const Mat4& projection);
    void useDirectorProjection() { hasProjection_ = false; }
    const Mat4& getProjection() const;

    // Background colour glClear uses in clearFrame() (0..1 channels).
    void setClearColor(float r, float g, float b, float a);
    // Clears the colour buffer of the current framebuffer (when a context is ready).
    void clearFrame();

    void addDrawnBatches(std::size_t n) { drawnBatches_ += n; }
    void addDrawnVertices(std::size_t n) { drawnVertices_ += n; }
    // Statistics of the last render() call. Vertices count 4 per quad.
    std::size_t getDrawnBatches() const { return lastBatches_; }
    std::size_t getDrawnVertices() const { return lastVertices_; }
    std::size_t getQueuedCommandCount() const { return queue_.size(); }
    // Frames rendered so far.
    uint64_t getFrameCount() const { return frames_; }

    // Recording (tests): each executed command leaves a RenderRecord, kept until the next
    // render() starts or clearRecords(). With snapshots, the quads are copied at draw time.
    void setRecording(bool on, bool snapshotQuads = false);
    bool isRecording() const { return recording_; }
    const std::vector<RenderRecord>& getRecords() const { return records_; }
    void clearRecords() { records_.clear(); }

    // Draws quads now through the streamed vertex buffer, with MVP = projection x
    // modelView; one draw call (and one counted batch) per kMaxQuadsPerBatch quads.
    void drawQuads(GLuint textureName, GLProgramState* state, BlendFunc blend, const Quad* quads,
                   ssize_t count, const Mat4& modelView);

    // Quads per draw call at most (16-bit indices).
    static constexpr std::size_t kMaxQuadsPerBatch = 8192;

    // Forgets the GL objects (their context is gone); they are made again when needed.
    void resetGLObjects();

  private:
    struct Entry {
        RenderCommand* command;
        std::size_t arrival;
    };
    void record(const RenderCommand& command, const QuadCommand* quad);
    void appendToBatch(const BatchCommand& command);
    void flushBatch();
    bool ensureGLObjects();
    void submit(GLuint textureName, GLProgramState* state, BlendFunc blend, const Mat4& modelView,
                const QuadVertex* vertices, std::size_t quadCount);

    std::vector<Entry> queue_;
    std::size_t drawnBatches_ = 0;
    std::size_t drawnVertices_ = 0;
    std::size_t lastBatches_ = 0;
    std::size_t lastVertices_ = 0;
    uint64_t frames_ = 0;
    Mat4 projection_;
    bool hasProjection_ = false;
    float clearColor_[4] = {0.0f, 0.0f, 0.0f, 1.0f};

    // The pending merged batch: the first command's key and the world-space vertices.
    const BatchCommand* batchKey_ = nullptr;
    std::vector<QuadVertex> batchVertices_;  // capacity kept across frames
    std::size_t batchQuads_ = 0;

    bool recording_ = false;
    bool snapshots_ = false;
    std::vector<RenderRecord> records_;

    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    uint64_t glGeneration_ = 0;
};

}  // namespace eng
