#include <cstdio>
#include <cstring>
#include <string>

#include "framework/InGameUILayer.h"
#include "framework/LocalizationManager.h"
#include "framework/TextMessage.h"
#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/label/Label.h"

// Game and special messages: the centre-screen texts with their priorities and voices, the
// special messages' voices, the floating bonus text and the achievement sound. The labels are
// the HUD's; it shows, blinks and hides them. Texts are looked up by key in the current
// language and fall back to the English ones below.

namespace {

enum Priority : int { kLowest = -1, kLow = 0, kHigh = 1 };

struct Message {
    const char* key;      // null: the id is not assigned
    const char* english;  // the text without a translation
    int priority;
    const char* voice;  // null: none
};

constexpr int kMessageCount = 36;  // ids 1-35; 0 is "no message"
constexpr Message kMessages[kMessageCount] = {
    {nullptr, nullptr, kLow, nullptr},
    {"MSG_GAME_OVER", "GAME OVER", kHigh, nullptr},
    {"MSG_SHIELD", "SHIELD", kLow, nullptr},
    {"MSG_BONUS_LIFE", "BONUS LIFE", kLow, nullptr},
    {"MSG_DOUBLE_FIRE", "DOUBLE FIRE", kLow, nullptr},
    {"MSG_TRIPLE_FIRE", "TRIPLE FIRE", kLow, nullptr},
    {"MSG_QUAD_FIRE", "QUAD FIRE", kLow, nullptr},
    {"MSG_BONUS_POINTS", "BONUS POINTS", kLow, nullptr},
    {"MSG_BONUS_SPEED", "BONUS SPEED", kLow, nullptr},
    {"MSG_BONUS_WEAPON", "BONUS WEAPON", kLow, nullptr},
    {"MSG_X2_POINTS", "X2 POINTS", kLow, nullptr},
    {"MSG_X4_POINTS", "X4 POINTS", kLow, nullptr},
    {"MSG_HOMING_MISSILE", "HOMING MISSILE", kLow, nullptr},
    {"MSG_LASER_GUN", "LASER GUN", kLow, nullptr},
    {"MSG_ELECTRO_LINE", "ELECTRO LINE", kLow, nullptr},
    {"MSG_FIREBALL", "FIREBALL", kLow, nullptr},
    {"MSG_RANK_POWER_UP", "RANK POWER-UP", kLow, nullptr},
    {"MSG_NO_ALTERNATE_WEAPON", "NO ALTERNATE WEAPON", kLowest, nullptr},
    {"MSG_NO_SPECIAL_WEAPON", "NO SPECIAL WEAPON", kLowest, nullptr},
    {"MSG_ALIEN_SHIPS", "WARNING! INCOMING ALIEN SHIPS!", kHigh, "voice_alienships"},
    {"MSG_METEORSTORM", "WARNING! METEORSTORM!", kHigh, "voice_meteorstorm"},
    {"MSG_JUST_WARMING_UP", "JUST WARMING UP", kHigh, nullptr},
    {"MSG_ARE_YOU_READY", "ARE YOU READY?", kHigh, nullptr},
    {"MSG_GETTING_WARMER", "GETTING A BIT WARMER", kHigh, nullptr},
    {"MSG_KAMIKAZE", "KAMIKAZE", kHigh, nullptr},
    {"MSG_SPACE_INVADERS", "SPACE INVADERS ARE BACK!", kHigh, "voice_spaceinvaders"},
    {"MSG_DEJA_VU", "DEJA VU...", kHigh, nullptr},
    {"MSG_SPACE_FUSION", "WARNING! SPACE FUSION!", kHigh, "voice_spacefusion"},
    {"MSG_SPACE_MALFUNCTION", "WARNING! SPACE MALFUNCTION!", kHigh, "voice_spacemalfunction"},
    {"MSG_SPACE_DUEL", "WARNING! SPACE DUEL!", kHigh, "voice_spaceduel"},
    {"MSG_ALIEN_MOTHERSHIP", "WARNING! ALIEN MOTHERSHIP!", kHigh, "voice_boss"},
    {nullptr, nullptr, kLow, nullptr},
    {"MSG_FIRE_LEVEL_UPGRADED", "FIRE LEVEL UPGRADED", kLow, nullptr},
    {"MSG_NEXT_INVASION", "PREPARE FOR THE NEXT INVASION", kHigh, nullptr},
    {nullptr, nullptr, kLow, nullptr},
    {"MSG_RIPOSTE_SHIELD", "RIPOSTE SHIELD", kLow, nullptr},
};

// Messages that are not restarted while they are on screen.
bool KeepsRunning(int id) { return id == 17 || id == 18; }

constexpr int kSteadyBlinks = 5;  // half-cycles before any message may replace the current one

void PlayVoice(const char* name) {
    if (!name) return;
    if (GameManagerBase* manager = GameManagerBase::Instance())
        manager->PlayAudio(name, false, 1.0f, false);
}

// Appends `text` to the buffer at `used` (NUL-terminated, `size` bytes), cut at a whole UTF-8
// character when it does not fit. Returns the new length.
std::size_t Append(char* buffer, std::size_t size, std::size_t used, const char* text) {
    std::size_t n = std::strlen(text);
    if (used + n + 1 > size) {
        n = size - 1 - used;
        // Never end inside a multi-byte character: drop its continuation bytes and lead.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(buffer + used, text, n);
    buffer[used + n] = '\0';
    return used + n;
}

}  // namespace

void PlayLayer::LoadGameMessageTexts() {
    for (int id = 0; id < kMessageCount; ++id) {
        const Message& m = kMessages[id];
        gameMessageTexts[id] = m.key ? GetLocalizedString(m.key, m.english) : std::string();
    }
    gameMessageTextsLanguage = static_cast<int>(LocalizationManager::Instance()->currentLanguage);
    // Room for the longest composition, so that a shown message reuses the buffer.
    gameMessageString.reserve(sizeof gameMessageText);
}

void PlayLayer::OnLanguageChanged(eng::LanguageType oldLanguage, eng::LanguageType newLanguage) {
    GameLayer::OnLanguageChanged(oldLanguage, newLanguage);
    LoadGameMessageTexts();
}

void PlayLayer::ShowGameMessage(int id, const char* prefix, const char* suffix) {
    // Unknown and unassigned ids are ignored.
    if (id < 1 || id >= kMessageCount || !kMessages[id].key) return;
    if (KeepsRunning(id) && gameMessageId == id) return;
    if (gameMessageId != 0 && GetMessagePriority(id) < GetMessagePriority(gameMessageId) &&
        resultsBlinkCount < kSteadyBlinks)
        return;

    gameMessageId = id;
    resultsBlinkCount = 0;
    resultsBlinkAlpha = 0.0f;
    PlayVoice(kMessages[id].voice);

    if (gameMessageTextsLanguage !=
        static_cast<int>(LocalizationManager::Instance()->currentLanguage))
        LoadGameMessageTexts();
    const std::size_t size = sizeof gameMessageText;
    std::size_t used = 0;
    gameMessageText[0] = '\0';
    if (prefix) {
        used = Append(gameMessageText, size, used, prefix);
        used = Append(gameMessageText, size, used, " ");
    }
    used = Append(gameMessageText, size, used, gameMessageTexts[id].c_str());
    if (suffix) {
        used = Append(gameMessageText, size, used, " ");
        Append(gameMessageText, size, used, suffix);
    }
    gameMessageString.assign(gameMessageText);
    if (gameMessageLabel) gameMessageLabel->setString(gameMessageString);
}

int PlayLayer::GetMessagePriority(int id) const {
    if (id < 1 || id >= kMessageCount || !kMessages[id].key) return kLow;
    return kMessages[id].priority;
}

void PlayLayer::ShowSpecMessage(int id) {
    specMessageId = id;
    specMessageTime = static_cast<int>(gameTime);
    if (id >= 1 && id <= 6)
        PlayVoice("voice_secretfound");
    else if (id == 10)
        PlayVoice("voice_youarepromoted");
}

void PlayLayer::ShowBonusMessage(const char* text, float x, float y) {
    GameManagerBase* manager = GameManagerBase::Instance();
    if (!text || !manager) return;
    eng::Node* parent = inGameUILayer ? static_cast<eng::Node*>(inGameUILayer) : this;
    TextMessage* message = manager->CreateTextMessage(text, eng::Vec2(x, y), 1.5f, parent, 17);
    if (!message) return;
    message->SetScale(1.1f);
    message->SetColor(0.8f, 1.0f, 0.1f);
    message->SetFadeOutStartTime(1.0f);
    message->SetMoveParams(55.0f, eng::Vec2(0.0f, 1.0f));
}

void PlayLayer::OnAchievementUnlocked(const char* achievementId) {
    (void)achievementId;
    PlayVoice("achievement_unlocked");
}
