/*
 * Checks the manager's point-in-box tests and its screen-size arithmetic against coordinates
 * worked out by hand. The hit tests build small node trees outside any scene, set size, anchor,
 * position, scale or rotation, and probe points on and just beyond the expected edges. The later
 * tests set the engine's platform and frame size together with the manager's orientation and mode
 * fields, then read the derived numbers back. Platform and frame size are process-wide state, so
 * they have to be set before the manager is asked.
 */
#include <gtest/gtest.h>

#include "platform/menu/MenuItem.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace evtest {
namespace {

using eng::Vec2;

class HitTestTest : public fwtest::FrameworkTest {
  protected:
    // The position places the anchor point, not a corner: with anchor (0.5, 0.5) the box reaches
    // half its size to each side, with (0, 0) it extends right and up from the position.
    static eng::Node* MakeNode(float w, float h, Vec2 position, Vec2 anchor) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(w, h));
        node->setAnchorPoint(anchor);
        node->setPosition(position);
        return node;
    }
    // The defaults ask for a visible node and take its position as it stands; the tests with
    // parents pass `useParent` to have the ancestors' transforms applied.
    bool Hit(Vec2 p, const eng::Node* node, bool requireVisible = true, bool useParent = false) {
        return manager_->IsPointInNode(p, node, requireVisible, useParent);
    }
};

TEST_F(HitTestTest, BoxEdgesAreInsideAndVisibilityCounts) {
    // Centred on (200, 300), the box spans x 150..250 and y 275..325, so the first two probes
    // below are its exact corners.
    eng::Node* node = MakeNode(100, 50, Vec2(200, 300), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(Hit(Vec2(150, 275), node));
    EXPECT_TRUE(Hit(Vec2(250, 325), node));
    EXPECT_TRUE(Hit(Vec2(200, 300), node));
    EXPECT_FALSE(Hit(Vec2(251, 300), node));
    EXPECT_FALSE(Hit(Vec2(200, 274.9f), node));
    node->setScale(2.0f);  // 200 x 100 around the same centre
    // The doubled box spans x 100..300 and y 250..350, so the corner moves out to (100, 250) and x
    // = 99 just misses.
    EXPECT_TRUE(Hit(Vec2(100, 250), node));
    EXPECT_FALSE(Hit(Vec2(99, 250), node));

    node->setVisible(false);
    EXPECT_FALSE(Hit(Vec2(200, 300), node, true));
    // A hidden node still has its box; only the `requireVisible` flag makes it miss.
    EXPECT_TRUE(Hit(Vec2(200, 300), node, false));
    // A null node is a miss even with both flags off, so callers may pass one.
    EXPECT_FALSE(manager_->IsPointInNode(Vec2(0, 0), nullptr, false, false));
}

TEST_F(HitTestTest, ParentTransformPlacesTheChildWhereItIsDrawn) {
    // A point-sized parent scaled by 2 at (10, 0): the child spans x 210..250.
    eng::Node* parent = MakeNode(0, 0, Vec2(10, 0), Vec2(0, 0));
    parent->setScale(2.0f);
    eng::Node* child = MakeNode(20, 10, Vec2(100, 0), Vec2(0, 0));
    parent->addChild(child);
    // The parent's scale applies to the child's offset and size alike: the left edge is 10 + 2 *
    // 100 = 210, the right edge 10 + 2 * 120 = 250, and the top 2 * 10 = 20.
    EXPECT_TRUE(Hit(Vec2(210, 5), child, true, true));
    EXPECT_TRUE(Hit(Vec2(250, 20), child, true, true));
    EXPECT_FALSE(Hit(Vec2(209, 5), child, true, true));
    EXPECT_FALSE(Hit(Vec2(251, 5), child, true, true));
    // Without the parent the point is in the parent's space: 100..120.
    EXPECT_TRUE(Hit(Vec2(110, 5), child, true, false));
    EXPECT_FALSE(Hit(Vec2(230, 5), child, true, false));

    // A centre-anchored 100 x 100 parent at (200, 200) draws its children from its
    // bottom-left corner (150, 150): a child at (0, 0) covers 150..160, not 200..210.
    eng::Sprite* button = eng::Sprite::create();
    button->setContentSize(eng::Size(100, 100));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(Vec2(200, 200));
    eng::Node* label = MakeNode(10, 10, Vec2(0, 0), Vec2(0, 0));
    button->addChild(label);
    // Adding the parent's position alone would put the label at 200..210. The parent's anchor
    // offset of half its size, 50, has to come off first, which is what this pair of probes tells
    // apart.
    EXPECT_TRUE(Hit(Vec2(155, 155), label, true, true));
    EXPECT_FALSE(Hit(Vec2(205, 205), label, true, true));

    // Grandparents count too: a layer moved by (-768, 0), as a swiped page is.
    eng::Node* pages = MakeNode(0, 0, Vec2(-768, 0), Vec2(0, 0));
    // The button's own position stays (200, 200), but it is now drawn around x = 200 - 768 = -568,
    // and the label inside it covers x -618..-608. Stopping at the direct parent would miss this
    // shift.
    pages->addChild(button);
    EXPECT_TRUE(Hit(Vec2(155 - 768, 155), label, true, true));
    EXPECT_TRUE(manager_->IsPointInSprite(Vec2(200 - 768, 200), button, true, true));
    EXPECT_FALSE(manager_->IsPointInSprite(Vec2(200, 200), button, true, true));

    // Rotation: a 100 x 10 bar turned by 90 degrees stands upright.
    eng::Node* bar = MakeNode(100, 10, Vec2(300, 300), Vec2(0.5f, 0.5f));
    bar->setRotation(90.0f);
    // Upright, the bar spans about x 295..305 and y 250..350. A test that ignored rotation would
    // give the opposite answer for both probes.
    EXPECT_TRUE(Hit(Vec2(300, 345), bar));
    EXPECT_FALSE(Hit(Vec2(345, 300), bar));
}

// Menu items are tested without flags, so a hidden item misses in each case. The 40 x 20 box
// around (100, 100) spans x 80..120 and y 90..110, edges included.
TEST_F(HitTestTest, MenuItemsUseTheirOwnBox) {
    eng::MenuItem* item = eng::MenuItem::create();
    item->setContentSize(eng::Size(40, 20));
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->setPosition(Vec2(100, 100));
    EXPECT_TRUE(manager_->IsPointInMenuItem(Vec2(80, 90), item));
    EXPECT_TRUE(manager_->IsPointInMenuItem(Vec2(120, 110), item));
    EXPECT_FALSE(manager_->IsPointInMenuItem(Vec2(121, 100), item));
    item->setVisible(false);
    EXPECT_FALSE(manager_->IsPointInMenuItem(Vec2(100, 100), item));
    EXPECT_FALSE(manager_->IsPointInMenuItem(Vec2(100, 100), nullptr));
}

// The shift needs three things at once: a desktop platform, `desktopPortraitMode` and orientation
// 1. The test turns them on one by one and finds 0 until the last is in place.
TEST_F(HitTestTest, PortraitDesktopWindowsShiftThePlayArea) {
    eng::Node* node = MakeNode(100, 100, Vec2(0, 0), Vec2(0, 0));
    eng::Director::getInstance().setFrameSize(eng::Size(1024, 768));
    manager_->orientation = 1;
    EXPECT_EQ(manager_->GetDesktopPortraitScreenDeltaPosition(), 0.0f);  // Android
    eng::Application::setTargetPlatform(eng::Application::Platform::OS_LINUX);
    EXPECT_EQ(manager_->GetDesktopPortraitScreenDeltaPosition(), 0.0f);  // no such window
    manager_->desktopPortraitMode = true;
    EXPECT_EQ(manager_->GetDesktopPortraitScreenDeltaPosition(), 224.0f);  // (1024 - 576) / 2
    // The hit test adds the same shift: a node at x 0..100 is hit at 224..324, and its unshifted
    // place at x = 50 misses.
    EXPECT_TRUE(Hit(Vec2(224, 50), node));
    EXPECT_TRUE(Hit(Vec2(324, 50), node));
    EXPECT_FALSE(Hit(Vec2(50, 50), node));
    // Landscape drops the shift although the window flag is still set.
    manager_->orientation = 0;
    EXPECT_EQ(manager_->GetDesktopPortraitScreenDeltaPosition(), 0.0f);
    EXPECT_EQ(manager_->ScaleUnit(3.5f), 3.5f);
    EXPECT_EQ(manager_->GetScaleUnitFactor(), 1.0f);
}

// Each row gives a device and mode with the expected scale, design size and start of the interface
// area. The start is half of what the long side has beyond a 4:3 area: a 1334 x 750 phone has 4 /
// 3 * 750 = 1000 in the middle, so it starts at 167 and ends at 1167.
TEST_F(HitTestTest, DesignSizesByMode) {
    using P = eng::Application::Platform;
    struct Case {
        P platform;
        float w, h;
        int orientation, mode;
        bool hd, portraitWindow;
        float scale, width, height, start;
    } cases[] = {
        // Tablet design on a 1080 x 1920 phone: 768 wide, 1920 / 1080 x 768 high.
        {P::OS_ANDROID, 1080, 1920, 1, 3, false, false, 1080.0f / 768, 768, 1920.0f / 1080 * 768,
         (1920.0f / 1080 * 768 - 1024) / 2},
        {P::OS_ANDROID, 1920, 1080, 0, 3, false, false, 1080.0f / 768, 1920.0f / 1080 * 768, 768,
         (1920.0f / 1080 * 768 - 1024) / 2},
        {P::OS_LINUX, 1024, 768, 1, 3, false, true, 0.75f, 768, 1024, 0},
        {P::OS_IPAD, 1536, 2048, 1, 4, true, false, 1, 1536, 2048, 0},
        {P::OS_IPAD, 768, 1024, 1, 4, false, false, 1, 768, 1024, 0},
        {P::OS_LINUX, 1024, 768, 1, 4, false, true, 768.0f / 2048, 1536, 2048, 0},
        {P::OS_ANDROID, 1080, 1920, 1, 0, false, false, 1080.0f / 768, 768, 1920.0f / 1080 * 768,
         (1920.0f / 1080 * 768 - 1024) / 2},
        {P::OS_LINUX, 1920, 1080, 0, 0, false, false, 1080.0f / 1536, 1920.0f / 1080 * 1536, 1536,
         (1920.0f / 1080 * 1536 - 4.0f / 3 * 1536) / 2},
        {P::OS_IPHONE, 750, 1334, 1, 0, false, false, 1, 750, 1334, (1334 - 1000) / 2.0f},
        {P::OS_IPHONE, 1334, 750, 0, 0, false, false, 1, 1334, 750, (1334 - 1000) / 2.0f},
    };
    // Every input the rows differ in is set again on each pass, so no row depends on the one
    // before it.
    for (const Case& c : cases) {
        eng::Application::setTargetPlatform(c.platform);
        eng::Director::getInstance().setFrameSize(eng::Size(c.w, c.h));
        manager_->orientation = c.orientation;
        manager_->designMode = c.mode;
        manager_->hdDevice = c.hd;
        manager_->desktopPortraitMode = c.portraitWindow;
        // Names the row in a failure message, since the checks below share their line numbers
        // across all rows.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.platform)) + " mode " +
                     std::to_string(c.mode) + " " + std::to_string(static_cast<int>(c.w)));
        EXPECT_NEAR(manager_->DeprecatedGetSizeScaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(manager_->DeprecatedGetDesignScreenWidth(), c.width, 1e-2);
        EXPECT_NEAR(manager_->DeprecatedGetDesignScreenHeight(), c.height, 1e-2);
        EXPECT_NEAR(manager_->DeprecatedGetUserInterfaceStart(), c.start, 1e-2);
        // The interface area runs along the long side, which is the height in portrait and the
        // width in landscape; its end lies as far from that side's end as its start from zero.
        const float side = c.orientation ? c.height : c.width;
        EXPECT_NEAR(manager_->DeprecatedGetUserInterfaceEnd(), side - c.start, 1e-2);
    }
    // Pins the table's formula to a plain number without asking the manager: 1365.33 - 1024 =
    // 341.33, and half of that is 170.67.
    EXPECT_NEAR(170.67f, (1920.0f / 1080 * 768 - 1024) / 2, 0.01f);  // the 1080 x 1920 start
}

}  // namespace
}  // namespace evtest
