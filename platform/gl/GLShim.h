#pragma once

#include "platform/gl/GLHeaders.h"

namespace eng {
namespace gl {

// The raw GL calls the effects engine makes (buffer objects, attribute pointers, indexed
// draws), reached through a table so unit tests can run them against a recording fake
// without a context, and GL tests against the real driver (the default).
struct GLApi {
    void (*genBuffers)(GLsizei n, GLuint* buffers);
    void (*deleteBuffers)(GLsizei n, const GLuint* buffers);
    void (*bindBuffer)(GLenum target, GLuint buffer);
    void (*bufferData)(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
    void (*bufferSubData)(GLenum target, GLintptr offset, GLsizeiptr size, const void* data);
    void (*vertexAttribPointer)(GLuint index, GLint size, GLenum type, GLboolean normalized,
                                GLsizei stride, const void* pointer);
    void (*enableVertexAttribArray)(GLuint index);
    void (*disableVertexAttribArray)(GLuint index);
    void (*drawElements)(GLenum mode, GLsizei count, GLenum type, const void* indices);
    void (*drawArrays)(GLenum mode, GLint first, GLsizei count);
    void (*enable)(GLenum cap);
    void (*disable)(GLenum cap);
    void (*depthMask)(GLboolean flag);
    GLenum (*getError)();
};

// The table in use: the real GL entry points unless replaced.
GLApi& api();
// The table of the real GL entry points.
const GLApi& realApi();
// Replaces the table (a test fake); pass realApi() to restore.
void setApi(const GLApi& table);

}  // namespace gl
}  // namespace eng
