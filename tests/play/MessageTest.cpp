// Game messages: the priority rule, each id's text and voice, the composition with its
// bounds, the texts of the generated language files, the special messages' voices, the
// floating bonus text, and one message on screen (blinking in and out as the HUD runs it).
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/InGameUILayer.h"
#include "framework/LocalizationManager.h"
#include "framework/TextMessage.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/Capture.h"
#include "platform/gl/GLView.h"
#include "platform/label/Label.h"
#include "tests/play/ArenaTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace playtest {
namespace {

using Names = std::vector<std::string>;

// The message table: id, text, voice (empty: none).
struct MessageText {
    int id;
    const char* text;
    const char* voice;
};
const MessageText kTexts[] = {
    {1, "GAME OVER", ""},
    {2, "SHIELD", ""},
    {3, "BONUS LIFE", ""},
    {4, "DOUBLE FIRE", ""},
    {5, "TRIPLE FIRE", ""},
    {6, "QUAD FIRE", ""},
    {7, "BONUS POINTS", ""},
    {8, "BONUS SPEED", ""},
    {9, "BONUS WEAPON", ""},
    {10, "X2 POINTS", ""},
    {11, "X4 POINTS", ""},
    {12, "HOMING MISSILE", ""},
    {13, "LASER GUN", ""},
    {14, "ELECTRO LINE", ""},
    {15, "FIREBALL", ""},
    {16, "RANK POWER-UP", ""},
    {17, "NO ALTERNATE WEAPON", ""},
    {18, "NO SPECIAL WEAPON", ""},
    {19, "WARNING! INCOMING ALIEN SHIPS!", "voice_alienships"},
    {20, "WARNING! METEORSTORM!", "voice_meteorstorm"},
    {21, "JUST WARMING UP", ""},
    {22, "ARE YOU READY?", ""},
    {23, "GETTING A BIT WARMER", ""},
    {24, "KAMIKAZE", ""},
    {25, "SPACE INVADERS ARE BACK!", "voice_spaceinvaders"},
    {26, "DEJA VU...", ""},
    {27, "WARNING! SPACE FUSION!", "voice_spacefusion"},
    {28, "WARNING! SPACE MALFUNCTION!", "voice_spacemalfunction"},
    {29, "WARNING! SPACE DUEL!", "voice_spaceduel"},
    {30, "WARNING! ALIEN MOTHERSHIP!", "voice_boss"},
    {32, "FIRE LEVEL UPGRADED", ""},
    {33, "PREPARE FOR THE NEXT INVASION", ""},
    {35, "RIPOSTE SHIELD", ""},
};

// The texts of a generated language file by key, read straight from its XML.
std::vector<std::pair<std::string, std::string>> ReadLanguageFile(const std::string& name) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(
        eng::FileUtils::getInstance()->fullPathForFilename(name));
    std::size_t at = 0;
    while ((at = text.find("<key>", at)) != std::string::npos) {
        const std::size_t keyEnd = text.find("</key>", at);
        const std::size_t value = text.find("<string>", keyEnd);
        const std::size_t valueEnd = text.find("</string>", value);
        if (keyEnd == std::string::npos || valueEnd == std::string::npos) break;
        out.emplace_back(text.substr(at + 5, keyEnd - at - 5),
                         text.substr(value + 8, valueEnd - value - 8));
        at = valueEnd;
    }
    return out;
}

class MessageTest : public ArenaTest {
  protected:
    void TearDown() override {
        LocalizationManager::Instance()->Reset();
        ArenaTest::TearDown();
    }
    // Shows `id` after `current` with its blink at `blinks`: whether it was accepted.
    bool Shows(int current, int blinks, int id) {
        play_->gameMessageId = current;
        play_->resultsBlinkCount = blinks;
        play_->resultsBlinkAlpha = 0.7f;
        play_->ShowGameMessage(id);
        return play_->gameMessageId == id && play_->resultsBlinkCount == 0 &&
               play_->resultsBlinkAlpha == 0.0f;
    }
};

TEST_F(MessageTest, ALowerPriorityWaitsForFiveBlinksOfTheCurrentMessage) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    struct Case {
        int current, blinks, id;
        bool accepted;
    };
    const Case cases[] = {
        {0, 0, 17, true},    // nothing shown
        {17, 0, 17, false},  // not restarted while on screen
        {17, 3, 17, false},  // even late in its blink
        {17, 0, 18, true},   // the same priority replaces
        {18, 2, 18, false},
        {4, 2, 4, true},    // other messages do restart
        {4, 1, 5, true},    // same priority
        {29, 1, 4, false},  // a low message under a warning
        {29, 4, 4, false},
        {29, 5, 4, true},   // once it has blinked 5 half-cycles
        {4, 2, 17, false},  // lowest under low
        {4, 5, 18, true},
        {17, 0, 4, true},  // higher replaces at once
        {4, 0, 29, true},
        {1, 0, 4, false},  // GAME OVER never blinks: only high messages replace
                           // it
        {1, 0, 17, false},
        {1, 0, 33, true},
        {22, 0, 19, true},  // high replaces high
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " (" + std::to_string(c.blinks) + ") then " +
                     std::to_string(c.id));
        eng::AudioEngine::getInstance()->clearCallLog();
        EXPECT_EQ(Shows(c.current, c.blinks, c.id), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(play_->gameMessageId, c.current);
            EXPECT_EQ(play_->resultsBlinkCount, c.blinks);
            EXPECT_FLOAT_EQ(play_->resultsBlinkAlpha, 0.7f);
        }
    }
    // A refused warning plays no voice; an accepted one plays its voice once.
    eng::AudioEngine::getInstance()->clearCallLog();
    EXPECT_FALSE(Shows(29, 0, 17));
    play_->gameMessageId = 1;
    play_->ShowGameMessage(4);
    EXPECT_TRUE(SoundNames().empty());
    EXPECT_TRUE(Shows(4, 0, 29));
    EXPECT_EQ(SoundNames(), (Names{"voice_spaceduel"}));
}

TEST_F(MessageTest, EveryIdShowsItsTextAndVoiceAndUnknownIdsAreIgnored) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    for (const MessageText& m : kTexts) {
        SCOPED_TRACE(m.id);
        play_->gameMessageId = 0;
        eng::AudioEngine::getInstance()->clearCallLog();
        play_->ShowGameMessage(m.id);
        EXPECT_EQ(play_->gameMessageId, m.id);
        EXPECT_STREQ(play_->gameMessageText, m.text);
        if (play_->gameMessageLabel) {
            EXPECT_EQ(play_->gameMessageLabel->getString(), m.text);
        }
        EXPECT_EQ(SoundNames(), *m.voice ? Names{m.voice} : Names{});
        EXPECT_EQ(play_->GetMessagePriority(m.id),
                  m.id == 1 || (m.id >= 19 && m.id <= 30) || m.id == 33 ? 1
                  : m.id == 17 || m.id == 18                            ? -1
                                                                        : 0);
    }
    for (const int id : {0, 31, 34, 36, -1, 1000, -2147483647}) {
        SCOPED_TRACE(id);
        play_->gameMessageId = 4;
        play_->resultsBlinkCount = 6;
        std::strcpy(play_->gameMessageText, "DOUBLE FIRE");
        play_->ShowGameMessage(id);
        EXPECT_EQ(play_->gameMessageId, 4);
        EXPECT_EQ(play_->resultsBlinkCount, 6);
        EXPECT_STREQ(play_->gameMessageText, "DOUBLE FIRE");
        EXPECT_EQ(play_->GetMessagePriority(id), 0);
    }
}

TEST_F(MessageTest, ThePrefixAndSuffixAreJoinedWithBlanksWithinTheBuffer) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    auto show = [&](int id, const char* prefix, const char* suffix) {
        play_->gameMessageId = 0;
        play_->ShowGameMessage(id, prefix, suffix);
        return std::string(play_->gameMessageText);
    };
    EXPECT_EQ(show(7, "+500", nullptr), "+500 BONUS POINTS");
    EXPECT_EQ(show(3, nullptr, "x2"), "BONUS LIFE x2");
    EXPECT_EQ(show(7, "+1.000", "!"), "+1.000 BONUS POINTS !");
    EXPECT_EQ(show(7, "", nullptr), " BONUS POINTS");
    // Too long: cut to 127 bytes and the terminator, never past the buffer.
    const std::string longPrefix(300, '9');
    std::string text = show(7, longPrefix.c_str(), "END");
    EXPECT_EQ(text, std::string(127, '9'));
    text = show(7, std::string(120, '1').c_str(), "SUFFIX");
    EXPECT_EQ(text, std::string(120, '1') + " BONUS ");
    EXPECT_EQ(text.size(), 127u);
    // A cut never splits a character of two or more bytes.
    std::string umlauts;
    for (int i = 0; i < 80; ++i) umlauts += "\xc3\xa4";  // a-umlaut, 160 bytes
    text = show(2, umlauts.c_str(), nullptr);
    EXPECT_EQ(text, umlauts.substr(0, 126) + " ");
}

TEST_F(MessageTest, TextsComeFromTheGeneratedLanguageFiles) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // The English file holds the table's texts under the keys the game looks up.
    const auto english = ReadLanguageFile("strings/game_en.plist");
    const auto german = ReadLanguageFile("strings/game_de.plist");
    ASSERT_EQ(english.size(), sizeof kTexts / sizeof kTexts[0]);
    ASSERT_EQ(german.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].second, kTexts[i].text) << english[i].first;
        EXPECT_EQ(german[i].first, english[i].first);
        EXPECT_NE(german[i].second, "");
    }

    LocalizationManager* localization = LocalizationManager::Instance();
    ASSERT_TRUE(localization->LoadLanguage("strings/game_de.plist", eng::LanguageType::GERMAN));
    manager_->ChangeLanguage(eng::LanguageType::GERMAN);
    for (std::size_t i = 0; i < german.size(); ++i) {
        SCOPED_TRACE(kTexts[i].id);
        play_->gameMessageId = 0;
        play_->ShowGameMessage(kTexts[i].id);
        EXPECT_EQ(std::string(play_->gameMessageText), german[i].second);
    }
    play_->gameMessageId = 0;
    play_->ShowGameMessage(7, "+500", nullptr);
    EXPECT_STREQ(play_->gameMessageText, "+500 BONUSPUNKTE");

    // A language without a file falls back to English; back in English the table's texts.
    manager_->ChangeLanguage(eng::LanguageType::FRENCH);
    play_->gameMessageId = 0;
    play_->ShowGameMessage(29);
    EXPECT_STREQ(play_->gameMessageText, "WARNING! SPACE DUEL!");
    manager_->ChangeLanguage(eng::LanguageType::GERMAN);
    play_->gameMessageId = 0;
    play_->ShowGameMessage(29);
    EXPECT_STREQ(play_->gameMessageText, "WARNUNG! WELTRAUMDUELL!");
    manager_->ChangeLanguage(eng::LanguageType::ENGLISH);
    play_->gameMessageId = 0;
    play_->ShowGameMessage(29);
    EXPECT_STREQ(play_->gameMessageText, "WARNING! SPACE DUEL!");
}

TEST_F(MessageTest, SpecialMessagesStartWithTheirVoices) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->gameTime = 12.75f;
    for (int id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        eng::AudioEngine::getInstance()->clearCallLog();
        play_->ShowSpecMessage(id);
        EXPECT_EQ(play_->specMessageId, id);
        EXPECT_EQ(play_->specMessageTime, 12);
        EXPECT_EQ(SoundNames(), id <= 6    ? Names{"voice_secretfound"}
                                : id == 10 ? Names{"voice_youarepromoted"}
                                           : Names{});
    }
    eng::AudioEngine::getInstance()->clearCallLog();
    play_->OnAchievementUnlocked("PilotOfficer");
    EXPECT_EQ(SoundNames(), (Names{"achievement_unlocked"}));
}

TEST_F(MessageTest, TheBonusTextFloatsUpAndFades) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->ShowBonusMessage("+1.000", 300.0f, 400.0f);
    ASSERT_NE(manager_->activeTextMessages.tail, nullptr);
    TextMessage* message = manager_->activeTextMessages.tail->value;
    eng::Label* label = message->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "+1.000");
    EXPECT_FLOAT_EQ(label->getScale(), 1.1f);
    EXPECT_EQ(label->getColor().r, 204);
    EXPECT_EQ(label->getColor().g, 255);
    EXPECT_NEAR(label->getColor().b, 25, 1);
    EXPECT_EQ(label->getParent(), static_cast<eng::Node*>(play_->inGameUILayer));
    EXPECT_EQ(label->getLocalZOrder(), 17);
    // 55 points per second straight up; faded out from 1 s, gone after 1.5 s.
    Step(48);
    EXPECT_NEAR(label->getPositionY(), 400.0f + 55.0f * 48.0f / 60.0f, 2.0f);
    EXPECT_FLOAT_EQ(label->getPositionX(), 300.0f);
    EXPECT_EQ(label->getOpacity(), 255);
    Step(24);
    EXPECT_LT(label->getOpacity(), 255);
    EXPECT_GT(label->getOpacity(), 0);
    Step(30);
    EXPECT_EQ(label->getParent(), nullptr);
    play_->ShowBonusMessage(nullptr, 0.0f, 0.0f);  // nothing to show
}

// One message on the play field, as the HUD runs it: it fades in, blinks four times and is
// gone; a headless screenshot shows it in the middle of the screen.
TEST_F(MessageTest, AMessageBlinksOnScreenAndEnds) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    eng::Label* label = play_->gameMessageLabel;
    if (!label) GTEST_SKIP() << "the HUD's message label is not built";
    play_->ShowGameMessage(29);
    EXPECT_EQ(label->getString(), "WARNING! SPACE DUEL!");
    // Fading in from transparent at 3 per second.
    Step();
    EXPECT_TRUE(label->isVisible());
    EXPECT_LT(label->getOpacity(), 40);
    const int brightest = StepUntil([&] { return label->getOpacity() >= 250; }, 60);
    ASSERT_GT(brightest, 0);

    // The screenshot, while the message is at full opacity.
    eng::GLView* view = eng::Director::getInstance().getOpenGLView();
    const int w = static_cast<int>(view->getFrameSize().width);
    const int h = static_cast<int>(view->getFrameSize().height);
    Step();
    const std::vector<unsigned char> pixels = eng::readPixels(0, 0, w, h);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w * h * 4));
    if (const char* dir = std::getenv("PLAY_SCREENSHOT_DIR")) {
        std::vector<unsigned char> topDown(pixels.size());
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        for (int y = 0; y < h; ++y) std::copy_n(&pixels[y * row], row, &topDown[(h - 1 - y) * row]);
        rendertest::writePng(std::string(dir) + "/game_message.png", w, h, topDown, false);
    }
    // Text pixels inside the label's box, next to none in a box of the same size below it.
    const float scale = static_cast<float>(w) / 768.0f;
    const eng::Size size = label->getContentSize() * label->getScale();
    const eng::Vec2 origin =
        label->getParent()->convertToWorldSpace(label->getPosition()) -
        eng::Vec2(size.width * label->getAnchorPoint().x, size.height * label->getAnchorPoint().y);
    auto bright = [&](float left, float bottom) {
        int n = 0;
        for (float y = bottom; y < bottom + size.height; y += 2.0f)
            for (float x = left; x < left + size.width; x += 2.0f) {
                const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                const unsigned char* p = &pixels[(static_cast<std::size_t>(py) * w + px) * 4];
                n += p[1] > 180 && p[1] > p[0] + 60;  // the message's green
            }
        return n;
    };
    EXPECT_GT(bright(origin.x, origin.y), 20);
    EXPECT_LT(bright(origin.x, origin.y - 3.0f * size.height), bright(origin.x, origin.y) / 4);

    // Eight half-cycles in all (about 2.7 s from the start), then the label goes.
    const int gone = StepUntil([&] { return play_->gameMessageId == 0; }, 300);
    EXPECT_NEAR(gone + brightest + 2, 160, 6);
    Step();
    EXPECT_FALSE(label->isVisible());
}

}  // namespace
}  // namespace playtest
