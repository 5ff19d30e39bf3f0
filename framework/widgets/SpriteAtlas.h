#pragma once

#include <cstdint>
#include <string>

#include "framework/List.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Node.h"

namespace eng {
class Sprite;
}

// Sprites that move together: each sits at the atlas origin plus its own relative position,
// all of them children of one parent at one z-order. The atlas itself stays out of the scene
// graph and holds one reference to each sprite.
class SpriteAtlas : public eng::Node {
  public:
    ENG_CREATE_FUNC(SpriteAtlas)
    ~SpriteAtlas() override;
    bool init() override;

    // Moves every sprite under `parent` at z.
    void Setup(eng::Node* parent, int z);
    // A new sprite from an image file or a cached frame name, added at (x, y) from the origin
    // (points); null, and nothing added, when it cannot be made.
    eng::Sprite* AddSprite(const std::string& file, float x, float y);
    eng::Sprite* AddSpriteWithSpriteFrameName(const std::string& name, float x, float y);
    void AddSprite(eng::Sprite* sprite, float x, float y);

    int GetNumSprites() const { return count_; }
    // Null when the index is outside the atlas.
    eng::Sprite* GetSprite(int index) const;
    // (0, 0) when the index is outside the atlas.
    eng::Vec2 GetSpriteRelativePosition(int index) const;
    void SetSpriteRelativePosition(int index, float x, float y);
    void SetSpriteVisible(int index, bool visible);
    // Places every sprite at origin + its relative position; call after changing origin.
    void OnPositionUpdated();
    void SetOpacity(uint8_t opacity);

    // Width and height (points) spanned by the sprites, taken as centre-anchored and
    // unscaled; 0 for an empty atlas.
    float GetSizeX() const;
    float GetSizeY() const;

    void RemoveSpritesFromParentNode();
    void AddSpritesToParentNode();
    // Gives up the atlas's references and empties it; the sprites stay under their parent.
    void ReleaseSprites();

    // The atlas position (points); sprites are placed relative to it.
    eng::Vec2 origin;

  private:
    List<eng::Sprite*>::Node* spriteNode(int index) const;
    List<eng::Vec2>::Node* positionNode(int index) const;
    float Span(bool horizontal) const;

    eng::Node* parentNode_ = nullptr;  // not owned
    int z_ = 0;
    List<eng::Sprite*> sprites_;
    List<eng::Vec2> positions_;
    int count_ = 0;
};
