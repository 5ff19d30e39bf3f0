#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"

// Game and special messages. The message table, the priority rule, the voices and the
// floating bonus text are filled by the message code; the least form records the message.

void PlayLayer::ShowGameMessage(int id, const char* prefix, const char* suffix) {
    (void)prefix;
    (void)suffix;
    gameMessageId = id;
}

int PlayLayer::GetMessagePriority(int id) const {
    (void)id;
    return 0;
}

void PlayLayer::ShowSpecMessage(int id) {
    specMessageId = id;
    specMessageTime = static_cast<int>(gameTime);
}

void PlayLayer::ShowBonusMessage(const char* text, float x, float y) {
    (void)text;
    (void)x;
    (void)y;
}

void PlayLayer::OnAchievementUnlocked(const char* achievementId) {
    (void)achievementId;
    if (GameManagerBase* manager = GameManagerBase::Instance())
        manager->PlayAudio("achievement_unlocked", false, 1.0f, false);
}
