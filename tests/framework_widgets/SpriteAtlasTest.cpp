// The sprite atlas: placement, size, parents and references.
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "framework/widgets/SpriteAtlas.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/sprites/Sprite.h"

namespace {

// Puts sprites into an atlas and reads back what the atlas does with them: their positions, the
// size they span, their parents and their reference counts. The fixture makes two plain nodes as
// parents and an atlas, and retains all three so that clearing the autorelease pool inside a test
// cannot destroy them. Most tests start from an atlas without a parent; those that need one call
// Setup first. The square sprites come from create() and belong to the pool until something
// retains them.
eng::Sprite* square(float size) {
    eng::Sprite* s = eng::Sprite::create();
    s->setContentSize(eng::Size(size, size));
    return s;
}

class SpriteAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        first_ = eng::Node::create();
        first_->retain();
        second_ = eng::Node::create();
        second_->retain();
        atlas_ = SpriteAtlas::create();
        atlas_->retain();
    }
    // The null check is needed because one test releases the atlas itself and sets the pointer to
    // null. The pool is cleared last, so sprites left in it do not reach the next test.
    void TearDown() override {
        if (atlas_) atlas_->release();
        first_->release();
        second_->release();
        eng::AutoreleasePool::getInstance().clear();
    }
    eng::Node* first_ = nullptr;
    eng::Node* second_ = nullptr;
    SpriteAtlas* atlas_ = nullptr;
};

TEST_F(SpriteAtlasTest, SizeSpansTheSpritesAndIsZeroWhenEmpty) {
    EXPECT_EQ(atlas_->GetSizeX(), 0.0f);
    EXPECT_EQ(atlas_->GetSizeY(), 0.0f);
    atlas_->AddSprite(square(20), -10, 0);
    atlas_->AddSprite(square(20), 10, 0);
    // Sprites 20 wide centred at -10 and 10 cover -20..0 and 0..20, together 40; in y both cover
    // -10..10, so 20.
    EXPECT_EQ(atlas_->GetSizeX(), 40.0f);
    EXPECT_EQ(atlas_->GetSizeY(), 20.0f);
    atlas_->GetSprite(0)->setScale(3.0f);  // scale is not measured
    atlas_->origin = eng::Vec2(500, 500);
    EXPECT_EQ(atlas_->GetSizeX(), 40.0f);
    atlas_->SetSpriteRelativePosition(1, 30, 5);
    // Sprite 1 now covers 20..40 by -5..15 and sprite 0 still covers -20..0 by -10..10: 60 across
    // and 25 high.
    EXPECT_EQ(atlas_->GetSizeX(), 60.0f);
    EXPECT_EQ(atlas_->GetSizeY(), 25.0f);
}

TEST_F(SpriteAtlasTest, SpritesSitAtOriginPlusTheirPositions) {
    atlas_->origin = eng::Vec2(100, 200);
    atlas_->AddSprite(square(10), 5, -5);
    atlas_->AddSprite(square(10), -20, 0);
    EXPECT_EQ(atlas_->GetSprite(0)->getPosition(), eng::Vec2(105, 195));
    atlas_->origin = eng::Vec2(0, 0);
    atlas_->OnPositionUpdated();
    EXPECT_EQ(atlas_->GetSprite(1)->getPosition(), eng::Vec2(-20, 0));
    EXPECT_EQ(atlas_->GetSpriteRelativePosition(0), eng::Vec2(5, -5));
    EXPECT_EQ(atlas_->GetSprite(5), nullptr);
    EXPECT_EQ(atlas_->GetSprite(-1), nullptr);
    EXPECT_EQ(atlas_->GetSpriteRelativePosition(5), eng::Vec2(0, 0));
    atlas_->SetSpriteRelativePosition(5, 1, 1);  // nothing
    atlas_->SetSpriteVisible(1, false);
    atlas_->SetSpriteVisible(7, false);
    EXPECT_FALSE(atlas_->GetSprite(1)->isVisible());
    EXPECT_TRUE(atlas_->GetSprite(0)->isVisible());
    atlas_->SetOpacity(64);
    EXPECT_EQ(atlas_->GetSprite(0)->getOpacity(), 64);
    EXPECT_EQ(atlas_->GetSprite(1)->getOpacity(), 64);
}

TEST_F(SpriteAtlasTest, SetupMovesTheSpritesBetweenParents) {
    atlas_->Setup(first_, 3);
    atlas_->AddSprite(square(10), 0, 0);
    atlas_->AddSprite(square(10), 1, 0);
    EXPECT_EQ(first_->getChildrenCount(), 2u);
    EXPECT_EQ(atlas_->GetSprite(0)->getLocalZOrder(), 3);
    atlas_->Setup(second_, 7);
    EXPECT_EQ(first_->getChildrenCount(), 0u);
    EXPECT_EQ(second_->getChildrenCount(), 2u);
    EXPECT_EQ(atlas_->GetSprite(1)->getParent(), second_);
    EXPECT_EQ(atlas_->GetSprite(1)->getLocalZOrder(), 7);
    atlas_->RemoveSpritesFromParentNode();
    EXPECT_EQ(second_->getChildrenCount(), 0u);
    EXPECT_EQ(atlas_->GetNumSprites(), 2);
    // No parent is passed here: the sprites return to the node given in the last Setup.
    atlas_->AddSpritesToParentNode();
    EXPECT_EQ(second_->getChildrenCount(), 2u);
}

TEST_F(SpriteAtlasTest, TheAtlasReleasesWhatItRetains) {
    eng::Sprite* s = square(10);
    s->retain();
    // Drops the reference that create() left with the pool, so the counts below start from the
    // test's own single one.
    eng::AutoreleasePool::getInstance().clear();
    ASSERT_EQ(s->getReferenceCount(), 1u);
    atlas_->Setup(first_, 0);
    atlas_->AddSprite(s, 0, 0);
    EXPECT_EQ(s->getReferenceCount(), 3u);  // ours, the parent's, the atlas's
    atlas_->release();
    atlas_ = nullptr;
    EXPECT_EQ(s->getReferenceCount(), 2u);
    EXPECT_EQ(s->getParent(), first_);  // the sprite stays under its parent

    SpriteAtlas* other = SpriteAtlas::create();
    other->AddSprite(s, 0, 0);
    EXPECT_EQ(s->getReferenceCount(), 3u);
    other->ReleaseSprites();
    EXPECT_EQ(other->GetNumSprites(), 0);
    EXPECT_EQ(s->getReferenceCount(), 2u);
    // Gives up the test's own reference; the one left is first_'s.
    s->release();
}

TEST_F(SpriteAtlasTest, SpritesThatCannotBeMadeAddNothing) {
    atlas_->Setup(first_, 0);
    EXPECT_EQ(atlas_->AddSprite("missing.png", 0, 0), nullptr);
    EXPECT_EQ(atlas_->AddSpriteWithSpriteFrameName("missing.psd", 0, 0), nullptr);
    atlas_->AddSprite(nullptr, 0, 0);
    // The three failed adds must leave no null entry behind, or the count would be above zero.
    EXPECT_EQ(atlas_->GetNumSprites(), 0);
    EXPECT_EQ(first_->getChildrenCount(), 0u);
    EXPECT_EQ(atlas_->GetSizeX(), 0.0f);
}

}  // namespace
