#pragma once

#include <string>
#include <unordered_map>

namespace eng {

class GLProgram;

// The engine's programs by name. The standard ones are built on first request (a GL
// context must be current); others are added by the game.
class GLProgramCache {
  public:
    // Position (vec3), colour (4 normalised bytes), texture coordinate: the sprite program.
    static constexpr const char* POSITION_TEXTURE_COLOR = "eng.PositionTextureColor";
    // The same, discarding fragments whose alpha is not above u_alphaValue.
    static constexpr const char* POSITION_TEXTURE_COLOR_ALPHA_TEST =
        "eng.PositionTextureColorAlphaTest";
    // Position and texture coordinate only (the texture's own colours).
    static constexpr const char* POSITION_TEXTURE = "eng.PositionTexture";
    // Position and colour, no texture: primitives and overlays.
    static constexpr const char* POSITION_COLOR = "eng.PositionColor";

    static GLProgramCache& getInstance();

    // The program of that name (retained by the cache), or null when unknown or when a
    // standard one fails to build.
    GLProgram* getGLProgram(const std::string& name);
    // Adds or replaces a program; the cache retains it.
    void addGLProgram(GLProgram* program, const std::string& name);
    // True when the cache holds this program under some name.
    bool hasGLProgram(const GLProgram* program) const;
    // Releases every program (before the context goes away).
    void purge();

  private:
    GLProgramCache() = default;
    GLProgram* buildStandard(const std::string& name);

    std::unordered_map<std::string, GLProgram*> programs_;
};

}  // namespace eng
