// The menu button: whole-point positions, labels that follow its state, and the tap-and-hold
// repeat on a fixed clock.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "framework/GameManagerBase.h"
#include "framework/widgets/MyMenuItem.h"
#include "platform/base/AutoreleasePool.h"

namespace {

constexpr double kStart = 1000.0;
constexpr float kDt = 1.0f / 64.0f;  // exact in binary

class MyMenuItemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(kStart);
        eng::Node* normal = eng::Node::create();
        normal->setContentSize(eng::Size(100, 40));
        eng::Node* pressed = eng::Node::create();
        pressed->setContentSize(eng::Size(100, 40));
        item_ = MyMenuItem::create(normal, pressed, [this](eng::Ref*) { ++activations_; });
        ASSERT_NE(item_, nullptr);
        item_->retain();
    }
    void TearDown() override {
        if (item_) item_->release();
        eng::AutoreleasePool::getInstance().clear();
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(-1.0);
    }
    // Advances the clock by one frame and runs the button's update.
    void frame() {
        now_ += kDt;
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(now_);
        item_->update(kDt);
    }
    void press() {
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(now_);
        item_->selected();
    }

    widgettest::AssetDir assets_;
    MyMenuItem* item_ = nullptr;
    int activations_ = 0;
    double now_ = kStart;
};

TEST_F(MyMenuItemTest, PositionsAreTruncatedToWholePoints) {
    item_->setPosition(eng::Vec2(100.9f, 50.5f));
    EXPECT_EQ(item_->getPosition(), eng::Vec2(100, 50));
    item_->setPosition(-3.7f, 7.99f);
    EXPECT_EQ(item_->getPosition(), eng::Vec2(-3, 7));
}

TEST_F(MyMenuItemTest, LabelsSitAtTheCentreAndFollowThePress) {
    eng::Label* label = item_->CreateLabelBMFont("PLAY", "font.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), item_);
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_EQ(label->getPosition(), eng::Vec2(50, 20));
    // A scaled button keeps its labels at the centre of its own content.
    item_->setScale(2.0f);
    item_->SetLabelDeltaPosition(eng::Vec2(3, -1));
    EXPECT_EQ(label->getPosition(), eng::Vec2(53, 19));
    item_->SetLabelSelectedDeltaPosition(eng::Vec2(0, -2));
    EXPECT_EQ(label->getPosition(), eng::Vec2(53, 19));  // only at the next press

    std::vector<MyMenuItem*> pressedWith;
    item_->SetPressedCallback([&](MyMenuItem* b) { pressedWith.push_back(b); });
    press();
    EXPECT_EQ(label->getPosition(), eng::Vec2(53, 17));
    EXPECT_EQ(pressedWith, std::vector<MyMenuItem*>{item_});
    item_->unselected();
    EXPECT_EQ(label->getPosition(), eng::Vec2(53, 19));
    EXPECT_EQ(activations_, 0);

    EXPECT_EQ(item_->GetLabelText(), "PLAY");
    item_->SetLabelScale(1.5f);
    EXPECT_FLOAT_EQ(item_->GetLabelWidth(), 40 * 1.5f);  // 4 glyphs of 10 points
    // A new label replaces the old one and resets its deltas.
    eng::Label* again = item_->CreateLabelBMFont("GO", "font.fnt");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPosition(), eng::Vec2(50, 20));
    EXPECT_EQ(item_->getChildrenCount(), 3u);  // two images and one label
}

TEST_F(MyMenuItemTest, LabelSettersWithoutALabelMakeAnEmptyOne) {
    EXPECT_EQ(item_->GetLabelText(), "");
    EXPECT_EQ(item_->GetLabel2Width(), 0.0f);
    item_->SetLabelScale(2.0f);
    ASSERT_NE(item_->GetLabel(), nullptr);
    EXPECT_EQ(item_->GetLabelText(), "empty");
    EXPECT_FLOAT_EQ(item_->GetLabelWidth(), 100.0f);
    item_->SetLabel2Color(eng::Color3B(1, 2, 3));
    ASSERT_NE(item_->GetLabel2(), nullptr);
    EXPECT_EQ(item_->GetLabel2Text(), "empty");
    item_->SetLabel2Text("two");
    EXPECT_EQ(item_->GetLabel2Text(), "two");
    item_->ReleaseLabel2();
    EXPECT_EQ(item_->GetLabel2(), nullptr);
    EXPECT_EQ(item_->getChildrenCount(), 3u);
    // A font that cannot be loaded leaves the button without a label.
    EXPECT_EQ(item_->CreateLabel2BMFont("x", "missing.fnt"), nullptr);
    item_->SetLabel2Visible(false);
    EXPECT_EQ(item_->GetLabel2Text(), "");
}

TEST_F(MyMenuItemTest, DisablingColoursTheLabels) {
    item_->SetLabelText("A");
    item_->SetLabel2Text("B");
    item_->SetLabelColor(eng::Color3B(10, 20, 30));
    item_->SetLabel2DisabledColor(eng::Color3B(1, 1, 1));
    item_->setEnabled(false);
    EXPECT_EQ(item_->GetLabel()->getColor(), eng::Color3B(140, 163, 187));
    EXPECT_EQ(item_->GetLabel2()->getColor(), eng::Color3B(1, 1, 1));
    item_->setEnabled(true);
    EXPECT_EQ(item_->GetLabel()->getColor(), eng::Color3B(10, 20, 30));
    EXPECT_EQ(item_->GetLabel2()->getColor(), eng::Color3B::WHITE);
}

TEST_F(MyMenuItemTest, HoldingRepeatsAfterTheDelayFasterAndFaster) {
    item_->SetEnableRepeatedEventsOnTapAndHold(true);
    press();
    std::vector<int> fired;
    for (int f = 1; f <= 80; ++f) {
        int before = activations_;
        frame();
        if (activations_ != before) fired.push_back(f);
    }
    // 0.4 s is passed at frame 26 (26/64 s); then 0.25 s = 16 frames, 0.1875 s = 12,
    // 0.140625 s = 9, 0.10546875 s = 6.75 (7 frames), 0.0791 s = 5.06 (6 frames).
    ASSERT_GE(fired.size(), 6u);
    EXPECT_EQ(std::vector<int>(fired.begin(), fired.begin() + 6),
              (std::vector<int>{26, 42, 54, 63, 70, 76}));
    // Held on: from the twelfth repeat the interval stays at 0.0125 s.
    for (int f = 0; f < 200; ++f) frame();
    EXPECT_FLOAT_EQ(item_->GetRepeatInterval(), 0.0125f);
    int count = activations_;
    for (int f = 0; f < 10; ++f) frame();
    EXPECT_EQ(activations_, count + 10);  // one per 1/64 s frame at the floor
}

TEST_F(MyMenuItemTest, ShortPressReleaseAndDisableStopTheRepeat) {
    item_->SetEnableRepeatedEventsOnTapAndHold(true);
    press();
    for (int f = 0; f < 19; ++f) frame();  // 0.297 s
    EXPECT_EQ(activations_, 0);
    for (int f = 0; f < 7; ++f) frame();
    EXPECT_EQ(activations_, 1);
    item_->unselected();
    for (int f = 0; f < 100; ++f) frame();
    EXPECT_EQ(activations_, 1);
    // A new press starts again at the 0.4 s delay and the 0.25 s interval.
    press();
    EXPECT_EQ(item_->GetRepeatInterval(), 0.0f);
    for (int f = 0; f < 25; ++f) frame();
    EXPECT_EQ(activations_, 1);
    frame();
    EXPECT_EQ(activations_, 2);
    EXPECT_EQ(item_->GetRepeatInterval(), 0.25f);
    item_->setEnabled(false);
    for (int f = 0; f < 100; ++f) frame();
    EXPECT_EQ(activations_, 2);
    // Without the flag nothing repeats.
    item_->setEnabled(true);
    item_->SetEnableRepeatedEventsOnTapAndHold(false);
    press();
    for (int f = 0; f < 100; ++f) frame();
    EXPECT_EQ(activations_, 2);
}

}  // namespace
