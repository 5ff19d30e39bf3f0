/*
 * Holds the table of GL calls the effects engine goes through: a constant one whose entries
 * forward to the driver, and one process-wide mutable copy that starts out equal to it and that
 * setApi overwrites.
 */
#include "platform/gl/GLShim.h"

namespace eng {
namespace gl {

namespace {

GLenum realGetError() { return glGetError(); }

// Filled by position, so entries must follow the member order of GLApi; swapping two of the same
// type, such as enable and disable, would still compile.
const GLApi kReal = {
    [](GLsizei n, GLuint* b) { glGenBuffers(n, b); },
    [](GLsizei n, const GLuint* b) { glDeleteBuffers(n, b); },
    [](GLenum t, GLuint b) { glBindBuffer(t, b); },
    [](GLenum t, GLsizeiptr s, const void* d, GLenum u) { glBufferData(t, s, d, u); },
    [](GLenum t, GLintptr o, GLsizeiptr s, const void* d) { glBufferSubData(t, o, s, d); },
    [](GLuint i, GLint s, GLenum t, GLboolean n, GLsizei st, const void* p) {
        glVertexAttribPointer(i, s, t, n, st, p);
    },
    [](GLuint i) { glEnableVertexAttribArray(i); },
    [](GLuint i) { glDisableVertexAttribArray(i); },
    [](GLenum m, GLsizei c, GLenum t, const void* i) { glDrawElements(m, c, t, i); },
    [](GLenum m, GLint f, GLsizei c) { glDrawArrays(m, f, c); },
    [](GLenum c) { glEnable(c); },
    [](GLenum c) { glDisable(c); },
    [](GLboolean f) { glDepthMask(f); },
    realGetError,
};

GLApi& current() {
    static GLApi table = kReal;
    return table;
}

}  // namespace

GLApi& api() { return current(); }

const GLApi& realApi() { return kReal; }

void setApi(const GLApi& table) { current() = table; }

}  // namespace gl
}  // namespace eng
