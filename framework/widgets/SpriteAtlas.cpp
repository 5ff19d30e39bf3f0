/*
 * Moves, shows and measures a group of sprites as one block placed around an origin. Two lists run
 * in parallel, one of retained sprites and one of their positions relative to the origin, and an
 * index counts the order of adding in both. A sprite is placed at origin plus its relative
 * position, so OnPositionUpdated has to run after the origin changes. The atlas holds its own
 * reference to each sprite, so sprites can leave the tree and return.
 */
#include "framework/widgets/SpriteAtlas.h"

#include "platform/sprites/Sprite.h"

// References are dropped without detaching, so sprites that should leave their parent need
// RemoveSpritesFromParentNode first.
SpriteAtlas::~SpriteAtlas() { ReleaseSprites(); }

bool SpriteAtlas::init() {
    parentNode_ = nullptr;
    z_ = 0;
    return true;
}

void SpriteAtlas::Setup(eng::Node* parent, int z) {
    // Sprites leave the old parent first, because AddSpritesToParentNode takes only those without
    // one. A null parent therefore leaves them held but off the tree.
    RemoveSpritesFromParentNode();
    parentNode_ = parent;
    z_ = z;
    AddSpritesToParentNode();
}

eng::Sprite* SpriteAtlas::AddSprite(const std::string& file, float x, float y) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    AddSprite(sprite, x, y);
    return sprite;
}

eng::Sprite* SpriteAtlas::AddSpriteWithSpriteFrameName(const std::string& name, float x, float y) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
    AddSprite(sprite, x, y);
    return sprite;
}

void SpriteAtlas::AddSprite(eng::Sprite* sprite, float x, float y) {
    // A sprite that could not be created takes no index; the overloads above then return null.
    if (!sprite) return;
    if (parentNode_) parentNode_->addChild(sprite, z_);
    sprite->retain();
    sprite->setPosition(origin + eng::Vec2(x, y));
    sprites_.AddAfter(sprites_.tail, sprite);
    positions_.AddAfter(positions_.tail, eng::Vec2(x, y));
    ++count_;
}

// Walks from the head, so the cost grows with the index; methods that touch all sprites walk the
// lists directly.
List<eng::Sprite*>::Node* SpriteAtlas::spriteNode(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    List<eng::Sprite*>::Node* n = sprites_.head;
    for (int i = 0; n && i < index; ++i) n = n->next;
    return n;
}

List<eng::Vec2>::Node* SpriteAtlas::positionNode(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    List<eng::Vec2>::Node* n = positions_.head;
    for (int i = 0; n && i < index; ++i) n = n->next;
    return n;
}

eng::Sprite* SpriteAtlas::GetSprite(int index) const {
    List<eng::Sprite*>::Node* n = spriteNode(index);
    return n ? n->value : nullptr;
}

eng::Vec2 SpriteAtlas::GetSpriteRelativePosition(int index) const {
    List<eng::Vec2>::Node* n = positionNode(index);
    return n ? n->value : eng::Vec2::ZERO;
}

void SpriteAtlas::SetSpriteRelativePosition(int index, float x, float y) {
    List<eng::Sprite*>::Node* s = spriteNode(index);
    List<eng::Vec2>::Node* p = positionNode(index);
    if (!s || !p) return;
    p->value = eng::Vec2(x, y);
    s->value->setPosition(origin + p->value);
}

void SpriteAtlas::SetSpriteVisible(int index, bool visible) {
    if (eng::Sprite* s = GetSprite(index)) s->setVisible(visible);
}

void SpriteAtlas::OnPositionUpdated() {
    List<eng::Vec2>::Node* p = positions_.head;
    for (List<eng::Sprite*>::Node* s = sprites_.head; s && p; s = s->next, p = p->next)
        s->value->setPosition(origin + p->value);
}

void SpriteAtlas::SetOpacity(uint8_t opacity) {
    for (List<eng::Sprite*>::Node* s = sprites_.head; s; s = s->next) s->value->setOpacity(opacity);
}

// Takes each position as the sprite's centre and uses the content size without scale. Centres 10
// and 40 with widths 20 and 10 cover 0 to 20 and 35 to 45, a span of 45.
float SpriteAtlas::Span(bool horizontal) const {
    if (!sprites_.head) return 0.0f;
    float lo = 999999.0f, hi = -999999.0f;
    List<eng::Vec2>::Node* p = positions_.head;
    for (List<eng::Sprite*>::Node* s = sprites_.head; s && p; s = s->next, p = p->next) {
        const eng::Size& size = s->value->getContentSize();
        float centre = horizontal ? origin.x + p->value.x : origin.y + p->value.y;
        float half = (horizontal ? size.width : size.height) * 0.5f;
        if (centre - half < lo) lo = centre - half;
        if (centre + half > hi) hi = centre + half;
    }
    return hi - lo;
}

float SpriteAtlas::GetSizeX() const { return Span(true); }

float SpriteAtlas::GetSizeY() const { return Span(false); }

void SpriteAtlas::RemoveSpritesFromParentNode() {
    // The atlas's own reference keeps each sprite alive off the tree; running actions stay.
    for (List<eng::Sprite*>::Node* s = sprites_.head; s; s = s->next)
        if (s->value->getParent()) s->value->removeFromParentAndCleanup(false);
}

void SpriteAtlas::AddSpritesToParentNode() {
    if (!parentNode_) return;
    for (List<eng::Sprite*>::Node* s = sprites_.head; s; s = s->next)
        if (!s->value->getParent()) parentNode_->addChild(s->value, z_);
}

void SpriteAtlas::ReleaseSprites() {
    for (List<eng::Sprite*>::Node* s = sprites_.head; s; s = s->next)
        if (s->value->getReferenceCount() > 0) s->value->release();
    // Cleared together with count_ to keep the lists in step and hold no released pointers;
    // parentNode_ and z_ stay, so sprites added later join the same parent.
    sprites_.Clear();
    positions_.Clear();
    count_ = 0;
}
