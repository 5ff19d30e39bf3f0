// The text button: alignment, hit rectangle, and the jitters drawn from the seeded generator
// in their documented order.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "WidgetTestSupport.h"
#include "framework/widgets/TextButton.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Scheduler.h"
#include "platform/scene/Director.h"

namespace {

// The nearest float to lrand48() x 2^-31, but never 1: at most 1 - 2^-24, the float below 1.
float u() {
    const float nearest = static_cast<float>(std::ldexp(static_cast<double>(lrand48()), -31));
    return std::min(nearest, 1.0f - std::ldexp(1.0f, -24));
}
float sign() { return lrand48() % 100 < 49 ? 1.0f : -1.0f; }

class TextButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        parent_ = eng::Node::create();
        parent_->retain();
        button_ = TextButton::create();
        button_->retain();
    }
    void TearDown() override {
        button_->Cleanup();
        button_->release();
        parent_->release();
        eng::AutoreleasePool::getInstance().clear();
    }
    eng::Scheduler* scheduler() { return eng::Director::getInstance().getScheduler(); }

    widgettest::AssetDir assets_;
    eng::Node* parent_ = nullptr;
    TextButton* button_ = nullptr;
};

TEST_F(TextButtonTest, SetupPlacesACentredLabelUnderTheParent) {
    button_->Setup(parent_, 4, 0, 100, 100, 200, 50);
    eng::Label* label = button_->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), parent_);
    EXPECT_EQ(label->getLocalZOrder(), 4);
    EXPECT_EQ(label->getString(), "TEXT BUTTON");
    EXPECT_EQ(label->getPosition(), eng::Vec2(100, 100));
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_EQ(label->getDimensions().width, 200.0f);
    EXPECT_EQ(label->getDimensions().height, 20.0f);  // the label's own height
    EXPECT_TRUE(scheduler()->isUpdateScheduled(button_));
    EXPECT_TRUE(button_->IsVisible());
    button_->Cleanup();
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
    EXPECT_EQ(button_->GetLabel(), nullptr);
    EXPECT_FALSE(scheduler()->isUpdateScheduled(button_));
}

TEST_F(TextButtonTest, HitRectangleFollowsTheAnchorWithInclusiveEdges) {
    button_->Setup(parent_, 0, TextButton::kNoUpdate, 100, 100, 200, 50);
    struct Case {
        float x, y;
        bool inside;
    } centred[] = {{0, 75, true},    {200, 125, true},     {201, 100, false},
                   {100, 74, false}, {100, 125.5f, false}, {-0.5f, 100, false}};
    for (const Case& c : centred)
        EXPECT_EQ(button_->IsPointInside(eng::Vec2(c.x, c.y)), c.inside) << c.x << "," << c.y;
    button_->SetTextAlign(TextButton::ALIGN_LEFT);
    EXPECT_EQ(button_->GetLabel()->getAnchorPoint(), eng::Vec2(0.0f, 0.5f));
    EXPECT_TRUE(button_->IsPointInside(eng::Vec2(300, 100)));
    EXPECT_FALSE(button_->IsPointInside(eng::Vec2(99, 100)));
    button_->SetTextAlign(TextButton::ALIGN_RIGHT);
    EXPECT_EQ(button_->GetLabel()->getHorizontalAlignment(), eng::TextHAlignment::RIGHT);
    EXPECT_TRUE(button_->IsPointInside(eng::Vec2(-100, 100)));
    // Top (4) is not a text button alignment: nothing changes.
    button_->SetTextAlign(TextButton::ALIGN_TOP);
    EXPECT_EQ(button_->GetTextAlign(), TextButton::ALIGN_RIGHT);
    EXPECT_EQ(button_->GetLabel()->getAnchorPoint(), eng::Vec2(1.0f, 0.5f));
}

TEST_F(TextButtonTest, NoUpdatePriorityAndJittersOffChangeNothing) {
    button_->Setup(parent_, 0, TextButton::kNoUpdate, 100, 100, 200, 50);
    EXPECT_FALSE(scheduler()->isUpdateScheduled(button_));
    button_->SetupRandomPosition(0.1f, 0.2f, 10, 10);
    scheduler()->update(1.0f);
    EXPECT_EQ(button_->GetLabel()->getPosition(), eng::Vec2(100, 100));

    button_->Setup(parent_, 0, 0, 100, 100, 200, 50);
    srand48(5);
    long before = lrand48();
    srand48(5);
    button_->update(10.0f);
    EXPECT_EQ(button_->GetLabel()->getPosition(), eng::Vec2(100, 100));
    EXPECT_EQ(button_->GetLabel()->getRotation(), 0.0f);
    EXPECT_EQ(lrand48(), before);  // no draws were made
}

TEST_F(TextButtonTest, JittersDrawInTheirOrderFromTheSeededGenerator) {
    button_->Setup(parent_, 0, 0, 100, 100, 200, 50);
    srand48(42);
    button_->SetupRandomPosition(0.5f, 1.0f, 10.0f, 20.0f);
    button_->SetupRandomRotation(0.25f, 0.75f, 30.0f, 5.0f);
    // A frame shorter than both timers (at least 0.5 s and 0.25 s): nothing moves.
    scheduler()->update(0.2f);
    EXPECT_EQ(button_->GetLabel()->getPosition(), eng::Vec2(100, 100));
    EXPECT_EQ(button_->GetLabel()->getRotation(), 0.0f);
    // A long frame fires both: position first, then rotation.
    scheduler()->update(1.0f);
    // The same draws, replayed: the two timers, then the update's.
    srand48(42);
    u();
    u();
    float sx = sign(), ux = u(), sy = sign(), uy = u();
    u();  // the next position interval
    float ua = u(), sr = sign();
    eng::Vec2 p = button_->GetLabel()->getPosition();
    EXPECT_FLOAT_EQ(p.x, 100 + sx * 10.0f * ux);
    EXPECT_FLOAT_EQ(p.y, 100 + sy * 20.0f * uy);
    EXPECT_FLOAT_EQ(button_->GetLabel()->getRotation(), 30.0f + sr * 5.0f * ua);
}

// The generator made to repeat its top value, 2^31 - 1 (and 2147483647 % 100 = 47: sign +).
// Base (0, 0) and rotation 0, so that the jitter's own float rounding cannot reach the bound.
TEST_F(TextButtonTest, TheTopDrawStaysBelowOneSoJittersStayInsideTheirAmplitudes) {
    button_->Setup(parent_, 0, 0, 0, 0, 200, 50);
    unsigned short topForever[7] = {0xffff, 0xffff, 0xffff, 1, 0, 0, 0};  // x, a = 1, c = 0
    lcong48(topForever);
    ASSERT_EQ(lrand48(), 2147483647L);
    button_->SetupRandomPosition(1.0f, 2.0f, 10.0f, 20.0f);
    button_->SetupRandomRotation(1.0f, 2.0f, 0.0f, 5.0f);
    scheduler()->update(2.0f);
    srand48(1);  // back to the standard multiplier and addend
    eng::Vec2 p = button_->GetLabel()->getPosition();
    EXPECT_LT(p.x, 10.0f);
    EXPECT_GT(p.x, 9.9999f);
    EXPECT_LT(p.y, 20.0f);
    EXPECT_LT(button_->GetLabel()->getRotation(), 5.0f);
    EXPECT_GT(button_->GetLabel()->getRotation(), 4.9999f);
}

}  // namespace
