#pragma once

// Helpers of the level, director and saved-game tests: frames without drawing, the test-only
// hooks (kill every counted enemy through the normal death path, invulnerability), and the
// saved game as the store holds it.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "SaveHashSalt.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/kit/CallLog.h"
#include "platform/thread/MainThreadQueue.h"
#include "tests/play/PlayTestSupport.h"

namespace playtest {

// The 48 values of a saved game and the members they hold, written out here (key, member).
struct SavedMember {
    const char* key;
    char type;  // 'i', 'f', 'b'
    double (*member)(const PlayLayer&);
};
// clang-format off
#define SAVED(type, key, member) {#key, type, [](const PlayLayer& p) { return static_cast<double>(p.member); }}
// clang-format on
const SavedMember kSavedMembers[] = {
    SAVED('f', SaveGameTotalTime, gameTime),
    SAVED('i', SaveInvasionsDestroyed, invasionsDestroyed),
    SAVED('i', SaveNumLives, numLives),
    SAVED('i', SaveScore, score),
    SAVED('i', SaveScoreMultiplier, scoreMultiplier),
    SAVED('f', SaveScoreMultiplierDuration, scoreMultiplierTime),
    SAVED('i', SaveAdrenalineScore, adrenalineScore),
    SAVED('i', SaveExtraLifeBoosterScore, extraLifeBoosterScore),
    SAVED('i', SavePlayerHasShield, playerShieldMode),
    SAVED('f', SavePlayerShieldStartTime, shieldStartTime),
    SAVED('f', SavePlayerShieldDuration, shieldDuration),
    SAVED('i', SavePlayerSpeedLevel, playerSpeedLevel),
    SAVED('i', SavePlayerFireLevel, playerFireLevel),
    SAVED('i', SavePlayerHasBonusWeapon, playerHasBonusWeapon),
    SAVED('i', SavePlayerAltWeapon, playerAltWeapon),
    SAVED('i', SavePlayerAltWeaponAmmo, playerAltWeaponAmmo),
    SAVED('i', SavePlayerSpecMissileType, playerSpecMissileType),
    SAVED('f', SavePointsPowerUpThinkTime, pointsPowerUpThinkTime),
    SAVED('i', SaveCurrentLevel, currentLevel),
    SAVED('i', SaveCurrentLevelBackup, currentLevelBackup),
    SAVED('i', SaveStatsLivesCollected, statsLivesCollected),
    SAVED('i', SaveStatsLivesLost, statsLivesLost),
    SAVED('i', SaveStatsEnemiesTotal, statsEnemiesTotal),
    SAVED('i', SaveStatsEnemiesKilled, statsEnemiesKilled),
    SAVED('i', SaveStatsPerfects, statsPerfects),
    SAVED('i', SaveStatsBonusLevelPerfects, statsBonusLevelPerfects),
    SAVED('i', SaveStatsSpecAchievements, statsSpecAchievements),
    SAVED('i', SaveLevelsFullAchievementCount, perfectStreak),
    SAVED('i', SaveStatsTotalLevelsPlayed, statsTotalLevelsPlayed),
    SAVED('i', SaveStatsInvasionStartScore, statsInvasionStartScore),
    SAVED('i', SaveSecretDoubleFireFound, secretDoubleFireFound),
    SAVED('i', SaveSecretDoubleFireCount, secretDoubleFireCount),
    SAVED('i', SaveSecretTripleFireFound, secretTripleFireFound),
    SAVED('i', SaveSecretTripleFireCount, secretTripleFireCount),
    SAVED('i', SaveSecretQuadFireFound, secretQuadFireFound),
    SAVED('i', SaveSecretQuadFireCount, secretQuadFireCount),
    SAVED('i', SaveSecretUpgradeFireFound, secretUpgradeFireFound),
    SAVED('i', SaveSecretUpgradeFireCount, secretUpgradeFireCount),
    SAVED('i', SaveSecretShieldFound, secretShieldFound),
    SAVED('i', SaveSecretShieldCount, secretShieldCount),
    SAVED('i', SaveSecretBonusPointsFound, secretBonusPointsFound),
    SAVED('i', SaveSecretBonusPointsCount, secretBonusPointsCount),
    SAVED('b', SaveRankPowerUp1Collected, rankPowerUpCollected[0]),
    SAVED('b', SaveRankPowerUp2Collected, rankPowerUpCollected[1]),
    SAVED('b', SaveRankPowerUp3Collected, rankPowerUpCollected[2]),
    SAVED('b', SaveRankPowerUp4Collected, rankPowerUpCollected[3]),
    SAVED('b', SaveRankPowerUp5Collected, rankPowerUpCollected[4]),
    SAVED('b', SaveRankPowerUp6Collected, rankPowerUpCollected[5]),
};
#undef SAVED

class LevelTest : public PlayTest {
  protected:
    static eng::UserDefault* Store() { return eng::UserDefault::getInstance(); }

    // The store goes on in memory from what its file holds now: every save of a level change
    // is encoded as on disk, without the file and its fsync.
    static void KeepStoreInMemory() {
        eng::UserDefault* store = Store();
        store->flush();
        std::vector<unsigned char> bytes;
        if (FILE* f = std::fopen(store->getStorePath().c_str(), "rb")) {
            unsigned char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
                bytes.insert(bytes.end(), buffer, buffer + n);
            std::fclose(f);
        }
        store->useMemoryFile(bytes);
    }

    // One frame at 1/60 s of everything but the drawing: queued calls, the scheduler (every
    // update, every action), the autorelease pool. Scene switches wait for a drawn frame.
    static void StepFast(int n = 1) {
        eng::Director& director = eng::Director::getInstance();
        for (int i = 0; i < n; ++i) {
            eng::MainThreadQueue::instance().runPending();
            director.getScheduler()->update(kFrame);
            eng::AutoreleasePool::getInstance().clear();
        }
    }

    // Steps frames without drawing until `done` holds; the frames stepped, or -1 after `limit`.
    template <class Done>
    int StepFastUntil(Done done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            StepFast();
            if (done()) return i;
        }
        return -1;
    }

    // The test-only kill: every live enemy that counts for the level dies the way the
    // collision pass kills it (OnDead, the explosion, dead), wherever it is.
    int KillCountedEnemies() {
        int killed = 0;
        for (auto* n = play_->liveEnemies.head; n; n = n->next) {
            Enemy* enemy = n->value;
            if (enemy->dead || enemy->trashed || !enemy->countedForLevel) continue;
            enemy->OnDead();
            play_->CreateExplosionForEnemy(enemy);
            enemy->dead = true;
            ++killed;
        }
        return killed;
    }

    // The test-only invulnerability: nothing touches the ship and the ship does not fire, so
    // that kills happen only through KillCountedEnemies.
    void Invulnerable() {
        play_->respawnProtected = true;
        play_->respawnTime = play_->gameTime;
        if (play_->player) play_->player->weaponsLocked = true;
    }

    // The stored value of a saved-game key, widened.
    static double StoredValue(const SavedMember& m) {
        switch (m.type) {
            case 'f':
                return Store()->getFloatForKey(m.key, -12345.0f);
            case 'b':
                return Store()->getBoolForKey(m.key, false) ? 1.0 : 0.0;
            default:
                return Store()->getIntegerForKey(m.key, -12345);
        }
    }

    // The 48 stored values that differ from the layer's members, as "key stored/member".
    std::string SavedGameMismatches() const {
        std::string out;
        for (const SavedMember& m : kSavedMembers) {
            const double stored = StoredValue(m);
            const double member = m.member(*play_);
            const bool same = m.type == 'f'
                                  ? static_cast<float>(stored) == static_cast<float>(member)
                                  : stored == member;
            if (!same)
                out += std::string(m.key) + " " + std::to_string(stored) + "/" +
                       std::to_string(member) + " ";
        }
        return out;
    }

    // Whether the store's integrity hash is the SHA-1 of its hashed values' text ("%i" for
    // ints and bools, "%f" for floats, in table order) and the salt.
    static bool StoredHashMatches() {
        std::string text;
        char digits[64];
        eng::UserDefault* s = Store();
        auto add = [&](auto probe, const char* key, int flags) {
            if (flags != GameManager::kHashed) return;
            using T = decltype(probe);
            if constexpr (std::is_same_v<T, float>)
                std::snprintf(digits, sizeof digits, "%f",
                              static_cast<double>(s->getFloatForKey(key, 0.0f)));
            else if constexpr (std::is_same_v<T, bool>)
                std::snprintf(digits, sizeof digits, "%i", s->getBoolForKey(key, false) ? 1 : 0);
            else if constexpr (std::is_same_v<T, int>)
                std::snprintf(digits, sizeof digits, "%i", s->getIntegerForKey(key, 0));
            else
                return;
            text += digits;
        };
#define SAVED_VALUE(Type, Name, Default, Flags) add(Type(), #Name, GameManager::Flags);
#include "game/manager/SavedValues.inc"
#undef SAVED_VALUE
        text += GAME_SAVE_HASH_SALT;
        char hash[41];
        GameManager::Sha1Hex(text.data(), text.size(), hash);
        return s->getStringForKey("ImpSC", "") == hash;
    }

    // Kit calls recorded since the log was cleared that start with `prefix`.
    static int KitCalls(const std::string& prefix) {
        return static_cast<int>(eng::kit::CallLog::entriesFor(prefix).size());
    }
};

}  // namespace playtest
