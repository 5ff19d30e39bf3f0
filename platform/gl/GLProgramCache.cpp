/*
 * Keeps programs by name, building the standard ones when they are first asked for. getGLProgram()
 * first drops everything if the GL context has changed, then looks the name up, then tries
 * buildStandard() and stores the result through addGLProgram(). The shared states of
 * GLProgramState refer to these programs, so purge() clears both together.
 */
#include "platform/gl/GLProgramCache.h"

#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/GLStateCache.h"

namespace eng {

namespace {
uint64_t cacheGeneration = 0;
}

GLProgramCache& GLProgramCache::getInstance() {
    // Never destroyed: at exit there is no context left to give the programs back to.
    static GLProgramCache* cache = new GLProgramCache();
    return *cache;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    // Programs belong to the context they were made in: a new context starts afresh.
    if (cacheGeneration != gl::contextGeneration()) {
        // Programs destroyed here carry the old generation, so their destructors leave the new
        // context's objects alone.
        purge();
        cacheGeneration = gl::contextGeneration();
    }
    auto it = programs_.find(name);
    if (it != programs_.end()) return it->second;
    GLProgram* p = buildStandard(name);
    // A failed or unknown name is not stored, so the next request for it tries again.
    if (p) addGLProgram(p, name);
    return p;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    if (!program) return;
    // Retaining before releasing matters when the same program is added again under its name: the
    // other order could destroy it in between.
    program->retain();
    auto it = programs_.find(name);
    if (it != programs_.end()) {
        it->second->release();
        it->second = program;
    } else {
        programs_.emplace(name, program);
    }
}

bool GLProgramCache::hasGLProgram(const GLProgram* program) const {
    if (!program) return false;
    for (const auto& entry : programs_)
        if (entry.second == program) return true;
    return false;
}

void GLProgramCache::purge() {
    // Shared states are looked up by program address. One left behind could not follow the cache
    // to a newly built program and would keep the old one in use.
    GLProgramState::purgeSharedStates();
    for (auto& entry : programs_) entry.second->release();
    programs_.clear();
}

GLProgram* GLProgramCache::buildStandard(const std::string& name) {
    if (!gl::isContextReady()) return nullptr;
    const char* vert = nullptr;
    const char* frag = nullptr;
    if (name == POSITION_TEXTURE_COLOR) {
        vert = GLProgram::POSITION_TEXTURE_COLOR_VERT;
        frag = GLProgram::POSITION_TEXTURE_COLOR_FRAG;
    } else if (name == POSITION_TEXTURE_COLOR_ALPHA_TEST) {
        vert = GLProgram::POSITION_TEXTURE_COLOR_VERT;
        frag = GLProgram::POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG;
    } else if (name == POSITION_TEXTURE) {
        vert = GLProgram::POSITION_TEXTURE_VERT;
        frag = GLProgram::POSITION_TEXTURE_FRAG;
    } else if (name == POSITION_COLOR) {
        vert = GLProgram::POSITION_COLOR_VERT;
        frag = GLProgram::POSITION_COLOR_FRAG;
    } else {
        return nullptr;
    }
    GLProgram* p = GLProgram::createWithByteArrays(vert, frag);
    if (p && name == POSITION_TEXTURE_COLOR_ALPHA_TEST) {
        // The threshold is written to the current program, hence use() first. At 0 only texels
        // with an alpha of 0 are discarded.
        p->use();
        p->setUniformLocationWith1f(p->getUniformLocation(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE),
                                    0.0f);
    }
    return p;
}

}  // namespace eng
