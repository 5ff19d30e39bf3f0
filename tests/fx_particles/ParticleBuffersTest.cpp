#include <gtest/gtest.h>

#include <vector>

#include "fx/particles/ParticleBuffers.h"
#include "platform/gl/GLShim.h"

namespace {

// A GL stand-in that hands out buffer names and records uploads.
struct FakeGL {
    static GLuint next;
    static std::vector<GLsizeiptr> subDataSizes;
    static std::vector<GLsizeiptr> dataSizes;
    static int binds;
    static int attribs;
    static void genBuffers(GLsizei n, GLuint* b) {
        for (GLsizei i = 0; i < n; ++i) b[i] = ++next;
    }
    static void bindBuffer(GLenum, GLuint) { ++binds; }
    static void vertexAttribPointer(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*) {
        ++attribs;
    }
    static void bufferData(GLenum, GLsizeiptr size, const void*, GLenum) {
        dataSizes.push_back(size);
    }
    static void bufferSubData(GLenum, GLintptr, GLsizeiptr size, const void*) {
        subDataSizes.push_back(size);
    }
};
GLuint FakeGL::next = 0;
int FakeGL::binds = 0;
int FakeGL::attribs = 0;
std::vector<GLsizeiptr> FakeGL::subDataSizes;
std::vector<GLsizeiptr> FakeGL::dataSizes;

class ParticleBuffers : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::gl::GLApi fake = eng::gl::realApi();
        fake.genBuffers = FakeGL::genBuffers;
        fake.bindBuffer = FakeGL::bindBuffer;
        fake.bufferData = FakeGL::bufferData;
        fake.bufferSubData = FakeGL::bufferSubData;
        fake.vertexAttribPointer = FakeGL::vertexAttribPointer;
        eng::gl::setApi(fake);
        FakeGL::binds = FakeGL::attribs = 0;
        FakeGL::subDataSizes.clear();
        FakeGL::dataSizes.clear();
        // Names made by an earlier test (in a real context) would keep the ring from
        // making its buffers in the fake.
        for (auto& pair : g_pBuffersVBO) pair[0] = pair[1] = 0;
        g_iCurBuffer = -1;
    }
    void TearDown() override {
        eng::gl::setApi(eng::gl::realApi());
        // Forget the fake names so later tests (and real contexts) make their own.
        for (auto& pair : g_pBuffersVBO) pair[0] = pair[1] = 0;
        g_iCurBuffer = -1;
    }
};

TEST_F(ParticleBuffers, RingWrapsAfterTenSlots) {
    EXPECT_EQ(BindNextParticleBufferIndex(), 0);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(BindNextParticleBufferIndex(), i);
    EXPECT_EQ(BindNextParticleBufferIndex(), 0);  // the eleventh
    EXPECT_EQ(GetParticleQuadBuffer(), g_pQuads[0]);
    BindNextParticleBufferIndex();
    EXPECT_EQ(reinterpret_cast<char*>(GetParticleQuad(3)) - reinterpret_cast<char*>(g_pQuads[1]),
              3 * 96);
}

TEST_F(ParticleBuffers, IndexPatternAndBufferSizes) {
    InitParticleBuffers();
    const uint16_t first[12] = {0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5};
    const uint16_t last[6] = {796, 797, 798, 799, 798, 797};
    for (int slot = 0; slot < 10; ++slot) {
        for (int i = 0; i < 12; ++i) EXPECT_EQ(g_pIndices[slot][i], first[i]);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(g_pIndices[slot][1194 + i], last[i]);
        EXPECT_NE(g_pBuffersVBO[slot][0], 0u);
        EXPECT_NE(g_pBuffersVBO[slot][1], g_pBuffersVBO[slot][0]);
    }
    ASSERT_EQ(FakeGL::dataSizes.size(), 20u);
    EXPECT_EQ(FakeGL::dataSizes[0], 19200);
    EXPECT_EQ(FakeGL::dataSizes[1], 2400);
}

TEST_F(ParticleBuffers, UploadsNQuadsAndNeverPastTheSlot) {
    InitParticleBuffers();
    BindNextParticleBufferIndex();
    MapParticleBufferData(3);
    MapParticleBufferData(500);
    MapParticleBufferData(0);
    MapParticleBufferData(-4);
    ASSERT_EQ(FakeGL::subDataSizes.size(), 2u);
    EXPECT_EQ(FakeGL::subDataSizes[0], 288);
    EXPECT_EQ(FakeGL::subDataSizes[1], 19200);
    EXPECT_EQ(GetParticleQuad(1000), g_pQuads[0] + 199);
}

// Before the buffers are made, uploads and binds reach no GL call at all; once made, the
// same calls upload and bind.
TEST_F(ParticleBuffers, WithoutBuffersUploadAndBindCallNoGL) {
    MapParticleBufferData(10);
    BindParticleBuffers();
    EXPECT_EQ(FakeGL::binds, 0);
    EXPECT_EQ(FakeGL::attribs, 0);
    EXPECT_TRUE(FakeGL::subDataSizes.empty());

    InitParticleBuffers();
    FakeGL::binds = 0;
    MapParticleBufferData(10);
    BindParticleBuffers();
    EXPECT_EQ(FakeGL::subDataSizes, (std::vector<GLsizeiptr>{960}));
    EXPECT_EQ(FakeGL::binds, 4);  // upload: bind and unbind; then vertex and index buffers
    EXPECT_EQ(FakeGL::attribs, 3);
}

}  // namespace
