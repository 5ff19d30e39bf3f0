/*
 * Exercises text messages with real labels on a headless GL view, together with the manager's pool
 * that recycles them. Creating a message takes one from the free list or makes a new one and
 * appends it to the active list; freeing detaches its label and moves it to the free list. A
 * message also frees itself once its elapsed time reaches its duration. Tests advance time by
 * calling update() directly, by main loop frames of a chosen length, or by Step(). The view and
 * the font files must be in place before the first message is made, because its label is built at
 * once.
 */
#include <gtest/gtest.h>

#include "framework/TextMessage.h"
#include "platform/gl/GLView.h"
#include "platform/gl/TextureCache.h"
#include "platform/label/BMFontConfiguration.h"
#include "platform/label/Label.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace fwtest {
namespace {

// An 8 x 8 white RGBA PNG, the page of the test font.
const char kPagePng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00"
    "\x00\x08\x08\x06\x00\x00\x00\xc4\x0f\xbe\x8b\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\x4f\x00\x30\x8c\x0c\x05\x00\x84\xb5\xff\x01\x74\x42\xd9\x80\x00\x00\x00\x00\x49\x45"
    "\x4e\x44\xae\x42\x60\x82";

// Codes 65 and 66 are the letters A and B, each taking a 4 x 8 half of the 8 x 8 page. That is why
// nearly all texts in these tests are written with those two letters.
const char kFont[] =
    "info face=\"t\" size=8\n"
    "common lineHeight=8 base=7 scaleW=8 scaleH=8 pages=1 packed=0\n"
    "page id=0 file=\"page.png\"\n"
    "chars count=2\n"
    "char id=65 x=0 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n"
    "char id=66 x=4 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n";

// Messages on a headless GL view, with the fonts of every language in the search path.
class TextMessageTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        view_ = eng::GLView::createHeadless(eng::Size(768.0f, 1024.0f));
        // A failed assertion leaves SetUp early with parent_ still null, and TearDown runs all the
        // same; hence its null checks.
        ASSERT_NE(view_, nullptr) << "headless EGL context";
        view_->retain();
        view_->attachToDirector();
        view_->makeCurrent();
        // The length is passed explicitly because the image contains zero bytes, at which a plain
        // C string would end. The minus one drops the terminator that the compiler adds to the
        // literal.
        dir_.write("page.png", std::string(kPagePng, sizeof(kPagePng) - 1));
        // One font under three names. There is deliberately no font_cn.fnt: the language test
        // needs a language whose file cannot be found.
        for (const char* font : {"font.fnt", "font_kr.fnt", "big.fnt"}) dir_.write(font, kFont);
        eng::FileUtils::getInstance()->purge();
        eng::FileUtils::getInstance()->addSearchPath(dir_.path());
        parent_ = eng::Node::create();
        // The parent belongs to no scene, so the test has to own it.
        parent_->retain();
    }
    void TearDown() override {
        // The base teardown goes first, while the parent and the view still exist. Textures are
        // removed before the view ends, since deleting GL textures needs a live context.
        FrameworkTest::TearDown();
        if (parent_) parent_->release();
        eng::BMFontConfiguration::purgeCache();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::FileUtils::getInstance()->purge();
        if (view_) {
            view_->end();
            view_->release();
        }
    }

    TextMessage* Make(const std::string& text = "AB", float duration = 2.0f) {
        // The text goes to (100, 200) at z order 3 in the font of the current language; the
        // position and order checks below rely on these numbers.
        return manager_->CreateTextMessage(text, eng::Vec2(100, 200), duration, parent_, 3);
    }
    static std::vector<TextMessage*> Values(const List<TextMessage*>& list) {
        std::vector<TextMessage*> out;
        // Walks from head to tail, so a comparison with a vector checks the order of the list as
        // well as its contents.
        for (auto* n = list.head; n; n = n->next) out.push_back(n->value);
        return out;
    }

    eng::GLView* view_ = nullptr;
    eng::Node* parent_ = nullptr;
};

TEST_F(TextMessageTest, SetupPlacesACentredOpaqueLabelUnderTheParent) {
    TextMessage* m = Make();
    ASSERT_NE(m, nullptr);
    eng::Label* label = m->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), parent_);
    EXPECT_EQ(label->getLocalZOrder(), 3);
    EXPECT_EQ(label->getString(), "AB");
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(label->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(label->getPositionY(), 200.0f);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1.0f);
    // The fade start defaults to the duration, which means no fade at all unless a test sets an
    // earlier start.
    EXPECT_FLOAT_EQ(m->GetFadeOutStartTime(), 2.0f);
    EXPECT_EQ(m->getParent(), nullptr);  // the message itself is not in the scene graph
    EXPECT_EQ(Values(manager_->activeTextMessages), std::vector<TextMessage*>{m});
}

TEST_F(TextMessageTest, FadesFromItsStartAndFreesItselfAtTheEnd) {
    TextMessage* m = Make("A", 2.0f);
    m->SetFadeOutStartTime(1.0f);
    eng::Label* label = m->GetLabel();
    // 1/32 s frames add up exactly in binary floating point.
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance().mainLoop(1.0f / 32.0f);
    };
    frames(32);
    EXPECT_EQ(label->getOpacity(), 255);  // 1.0 s: the fade starts
    frames(16);
    EXPECT_EQ(label->getOpacity(), 127);  // 1.5 s: 0.5 x 255 truncated
    // 32 + 16 + 15 = 63 frames make 1.96875 s, just short of the duration, so the message must
    // still be active. The 64th frame reaches 2.0 s exactly and frees it.
    frames(15);
    EXPECT_EQ(Values(manager_->activeTextMessages), std::vector<TextMessage*>{m});
    frames(1);  // 2.0 s
    EXPECT_EQ(manager_->activeTextMessages.head, nullptr);
    EXPECT_EQ(Values(manager_->freeTextMessages), std::vector<TextMessage*>{m});
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_EQ(m->GetLabel(), label);  // kept for reuse until the pool destroys it
}

TEST_F(TextMessageTest, ExactFrameTimesGiveTheExactFade) {
    TextMessage* m = Make("A", 2.0f);
    m->SetFadeOutStartTime(1.0f);
    m->update(1.0f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 255);
    m->update(0.5f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 127);
    // Elapsed 1.75 s leaves a quarter of the one second fade: 0.25 x 255 = 63.75, truncated to 63.
    m->update(0.25f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 63);
    m->update(0.25f);  // 2.0 s: freed
    EXPECT_EQ(Values(manager_->freeTextMessages), std::vector<TextMessage*>{m});
}

TEST_F(TextMessageTest, WithoutAFadeStartItStaysOpaque) {
    TextMessage* m = Make("A", 1.0f);
    m->update(0.99f);
    EXPECT_EQ(m->GetLabel()->getOpacity(), 255);
    m->SetFadeOutStartTime(5.0f);  // clamped to the duration
    EXPECT_FLOAT_EQ(m->GetFadeOutStartTime(), 1.0f);
    // The start is held between 0 and the duration: 5 became 1 above, and -1 becomes 0 here.
    m->SetFadeOutStartTime(-1.0f);
    EXPECT_FLOAT_EQ(m->GetFadeOutStartTime(), 0.0f);
    m->SetDuration(4.0f);  // the fade start stays
    EXPECT_FLOAT_EQ(m->GetFadeOutStartTime(), 0.0f);
    EXPECT_FLOAT_EQ(m->GetDuration(), 4.0f);
}

TEST_F(TextMessageTest, SettersClampAndDriftMovesOnlyAboveZero) {
    TextMessage* m = Make();
    eng::Label* label = m->GetLabel();
    // Components are clamped to 0..1 and then truncated: 1.2 gives 255, 0.5 gives 127 (from 127.5)
    // and -0.1 gives 0.
    m->SetColor(1.2f, 0.5f, -0.1f);
    EXPECT_EQ(label->getColor().r, 255);
    EXPECT_EQ(label->getColor().g, 127);
    EXPECT_EQ(label->getColor().b, 0);
    m->SetColor(eng::Color3B(1, 2, 3));
    EXPECT_EQ(label->getColor().b, 3);
    m->SetOpacity(1.5f);
    EXPECT_EQ(label->getOpacity(), 255);
    m->SetOpacity(-0.5f);
    EXPECT_EQ(label->getOpacity(), 0);
    m->SetScale(2.0f);
    EXPECT_FLOAT_EQ(label->getScaleX(), 2.0f);

    // Neither a zero nor a negative speed may move the label. If -10 were applied for 0.5 s, x
    // would end at 95 instead of 100.
    m->SetMoveParams(0.0f, eng::Vec2(1, 0));
    m->update(0.5f);
    m->SetMoveParams(-10.0f, eng::Vec2(1, 0));
    m->update(0.5f);
    EXPECT_FLOAT_EQ(label->getPositionX(), 100.0f);
    // 40 units per second for 0.25 s along +y adds 10, so y goes from 200 to 210. Total elapsed
    // time is 1.25 s, still inside the 2 s duration.
    m->SetMoveParams(40.0f, eng::Vec2(0, 1));
    m->update(0.25f);
    EXPECT_FLOAT_EQ(label->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(label->getPositionY(), 210.0f);
}

TEST_F(TextMessageTest, PoolReusesFreedMessages) {
    TextMessage* first = Make();
    TextMessage* second = Make();
    manager_->FreeTextMessage(first);
    TextMessage* third = Make();
    EXPECT_EQ(third, first);
    // A reused message joins the active list at the tail, behind the one that stayed active.
    EXPECT_EQ(Values(manager_->activeTextMessages), (std::vector<TextMessage*>{second, first}));
    EXPECT_TRUE(manager_->freeTextMessages.IsEmpty());
    // The reused message has one label: the new one under the parent.
    EXPECT_EQ(parent_->getChildrenCount(), 2u);
}

TEST_F(TextMessageTest, FreeingAMessageTwiceDoesNotHandItOutTwice) {
    TextMessage* m = Make();
    manager_->FreeTextMessage(m);
    manager_->FreeTextMessage(m);
    manager_->FreeTextMessage(nullptr);
    EXPECT_EQ(Values(manager_->freeTextMessages), std::vector<TextMessage*>{m});
    // The free list holds m once, so the first call takes it and the second has to make a new one.
    // Listed twice, m would be given to two callers at the same time.
    TextMessage* a = Make();
    TextMessage* b = Make();
    EXPECT_EQ(a, m);
    EXPECT_NE(b, m);
}

// Freeing always takes the text off the screen, even for a message the pool does not hold
// as active; such a message is not taken into the pool.
TEST_F(TextMessageTest, FreeingAMessageOutsideThePoolStillTakesItOffTheScreen) {
    TextMessage* pooled = Make();
    TextMessage* outside = TextMessage::create();
    ASSERT_NE(outside, nullptr);
    // Made without the manager, this message is in neither list, so the test must keep it alive
    // itself.
    outside->retain();
    ASSERT_TRUE(outside->Setup("CD", eng::Vec2(10, 20), 2.0f, parent_, 4));
    ASSERT_EQ(parent_->getChildrenCount(), 2u);

    manager_->FreeTextMessage(outside);
    EXPECT_EQ(outside->GetLabel()->getParent(), nullptr);
    EXPECT_EQ(parent_->getChildrenCount(), 1u);
    EXPECT_EQ(Values(manager_->activeTextMessages), std::vector<TextMessage*>{pooled});
    EXPECT_TRUE(manager_->freeTextMessages.IsEmpty());
    // The 0.5 s also runs the pooled message, whose 2 s are not over, so it is still active when
    // it is freed below.
    Step(30);  // 0.5 s: its update was stopped, so it does not free itself again
    EXPECT_FLOAT_EQ(outside->GetElapsed(), 0.0f);

    // A message already in the free list: cleaned again, still listed once.
    manager_->FreeTextMessage(pooled);
    manager_->FreeTextMessage(pooled);
    EXPECT_EQ(Values(manager_->freeTextMessages), std::vector<TextMessage*>{pooled});
    // Being outside both lists, this message is not covered by the manager's clean-up, so the test
    // destroys it before giving up its reference.
    outside->Destroy();
    outside->release();
}

TEST_F(TextMessageTest, FreeAllGoesNewestFirstAndReleaseAllDestroys) {
    TextMessage* a = Make();
    TextMessage* b = Make();
    TextMessage* c = Make();
    eng::Label* label = a->GetLabel();
    label->retain();  // to watch it after the pool lets it go
    manager_->FreeAllTextMessages();
    EXPECT_TRUE(manager_->activeTextMessages.IsEmpty());
    // The active list is emptied from its tail, so the free list receives c, b, a.
    EXPECT_EQ(Values(manager_->freeTextMessages), (std::vector<TextMessage*>{c, b, a}));
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
    Step(3);  // no freed message updates any more

    manager_->ReleaseAllTextMessages();
    EXPECT_TRUE(manager_->freeTextMessages.IsEmpty());
    // A count of 1 shows that neither the parent nor the destroyed message still holds the label.
    EXPECT_EQ(label->getReferenceCount(), 1u);  // only the test's reference is left
    label->release();
    manager_->ReleaseAllTextMessages();  // empty: nothing happens
    // The pool must remain usable after a full release: with both lists empty, this call has to
    // build a message from nothing.
    TextMessage* fresh = Make();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Values(manager_->activeTextMessages), std::vector<TextMessage*>{fresh});
}

TEST_F(TextMessageTest, FontsFollowTheLanguage) {
    LocalizationManager::Instance()->currentLanguage = eng::LanguageType::KOREAN;
    EXPECT_EQ(GameManagerBase::GetFontNameForCurrentLanguage(), "font_kr.fnt");
    LocalizationManager::Instance()->currentLanguage = eng::LanguageType::GERMAN;
    // German has no font of its own and falls back to the common one; Dutch does the same below
    // for the variant without outline.
    EXPECT_EQ(GameManagerBase::GetFontNameForCurrentLanguage(), "font.fnt");
    // These calls just map a language to a name, so the files need not exist.
    EXPECT_EQ(GameManagerBase::GetFontNameForLanguage(eng::LanguageType::CHINESE), "font_cn.fnt");
    EXPECT_EQ(GameManagerBase::GetFontNameForLanguage(eng::LanguageType::RUSSIAN), "font_ru.fnt");
    EXPECT_EQ(GameManagerBase::GetFontNameForLanguage(eng::LanguageType::JAPANESE), "font_jp.fnt");
    EXPECT_EQ(GameManagerBase::GetFontNameForLanguageNoOutline(eng::LanguageType::JAPANESE),
              "font_nooutline_jp.fnt");
    EXPECT_EQ(GameManagerBase::GetFontNameForLanguageNoOutline(eng::LanguageType::DUTCH),
              "font_nooutline.fnt");

    // The message takes the current language's font, or the one it is given.
    LocalizationManager::Instance()->currentLanguage = eng::LanguageType::KOREAN;
    TextMessage* m = Make();
    ASSERT_NE(m->GetLabel(), nullptr);
    TextMessage* withFont =
        manager_->CreateTextMessage("B", "big.fnt", eng::Vec2(0, 0), 1.0f, parent_, 0);
    ASSERT_NE(withFont->GetLabel(), nullptr);
    // Chinese has no font file here: the message still runs its course without a label.
    LocalizationManager::Instance()->currentLanguage = eng::LanguageType::CHINESE;
    TextMessage* bare = Make("A", 0.5f);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetLabel(), nullptr);
    // With no label, the setters and update() must cope with a null one. The update covers the
    // whole 0.5 s duration, so the message frees itself and lands at the tail of the free list.
    bare->SetOpacity(0.5f);
    bare->SetColor(1, 1, 1);
    bare->update(0.5f);
    EXPECT_EQ(manager_->freeTextMessages.tail->value, bare);
}

}  // namespace
}  // namespace fwtest
