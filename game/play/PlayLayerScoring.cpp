#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/Player.h"
#include "game/objects/PowerUp.h"
#include "game/play/PlayLayer.h"

// Score, power-up effects, kills and the special missiles: what a collected power-up does to
// the game, the secrets (three of the same fire power-up in a row, three shields in one
// shield), the six rank pieces that promote the player, the kill points and the kamikaze
// chain bonus. Every change of the score goes through ChangeScore.

namespace {

GameManager* Manager() { return GameManager::Singleton; }

// Sound names longer than a short string are built once, so that playing one allocates
// nothing.
void Play(const std::string& sound) {
    if (GameManagerBase* manager = GameManagerBase::Instance())
        manager->PlayAudio(sound, false, 1.0f, false);
}

const std::string& Sound(int index) {
    static const std::string kSounds[] = {
        "nl_pickup",           "nl_shield_on",          "nl_pickup_life",
        "nl_pickup_altweapon", "nl_pickup_bonusweapon", "voice_extrapoints"};
    return kSounds[index];
}
enum SoundIndex : int {
    kPickup,
    kShieldOn,
    kPickupLife,
    kPickupAltWeapon,
    kPickupBonusWeapon,
    kExtraPoints,
    kNoSound = -1,
};

// The sound after the secret checks, by power-up kind: the shield has played its own.
constexpr int kPickupSounds[kinds::kPowerUpKindCount] = {
    kPickup, kNoSound,         kPickupLife, kPickup, kPickup,
    kPickup, kPickupAltWeapon, kPickup,     kPickup, kPickupBonusWeapon,
    kPickup, kPickup,          kPickup,     kPickup, kPickup,
    kPickup, kPickup,          kPickup,     kPickup, kPickup,
    kPickup, kPickup};

constexpr int kMaxLives = 5;
constexpr int kMaxFireLevel = 4;
constexpr int kMaxSpeedLevel = 2;
constexpr int kMaxRank = 11;
constexpr int kBoosterForLife = 5;       // extra power-ups for a life
constexpr float kPowerUpShield = 15.0f;  // seconds

// The three fire power-ups: the fire level each gives, its message, and its points when the
// level is already that one.
struct FirePowerUp {
    int kind;
    int level;
    int message;
    int points;
};
constexpr FirePowerUp kFirePowerUps[] = {
    {kinds::kPowerUpDoubleFire, 2, 4, 500},
    {kinds::kPowerUpTripleFire, 3, 5, 750},
    {kinds::kPowerUpQuadFire, 4, 6, 1000},
};

// The secrets in the order they are checked: the pick-up run counter, the count of finds and
// the special message.
struct Secret {
    int PlayLayer::*count;
    int PlayLayer::*found;
    int specMessage;
};
constexpr Secret kFireSecrets[] = {
    {&PlayLayer::secretDoubleFireCount, &PlayLayer::secretDoubleFireFound, 1},
    {&PlayLayer::secretTripleFireCount, &PlayLayer::secretTripleFireFound, 2},
    {&PlayLayer::secretQuadFireCount, &PlayLayer::secretQuadFireFound, 3},
    {&PlayLayer::secretUpgradeFireCount, &PlayLayer::secretUpgradeFireFound, 4},
    {&PlayLayer::secretShieldCount, &PlayLayer::secretShieldFound, 5},
};
constexpr int kSecretRun = 3;  // pick-ups in a row
// The points power-up counts that find the points secret.
constexpr int kPointsSecretCounts[] = {100, 250, 500, 750, 1000};
constexpr int kPointsSecretMessage = 6;
// The bonus of a find by the count of that secret's finds (1, 2, 3, 4, 5 or more).
constexpr int kSecretBonus[] = {100000, 250000, 500000, 750000, 1000000};

// Rank achievement ids by the rank reached, 1-11.
constexpr const char* kRankAchievements[kMaxRank] = {
    "PilotOfficer",  "FlyingOfficer",     "FlightLieutenant",      "SquadronLeader",
    "WingCommander", "GroupCaptain",      "SpaceCommodore",        "SpaceViceMarshal",
    "SpaceMarshal",  "SpaceChiefMarshal", "MarshalOfTheSpaceForce"};
constexpr int kPromotionMessage = 10;

// The fire secrets' run counters other than `keep`.
void ClearFireRuns(PlayLayer& layer, int PlayLayer::*keep) {
    for (int PlayLayer::*count :
         {&PlayLayer::secretDoubleFireCount, &PlayLayer::secretTripleFireCount,
          &PlayLayer::secretQuadFireCount, &PlayLayer::secretUpgradeFireCount})
        if (count != keep) layer.*count = 0;
}

// `value` in decimal with its digits grouped in threes by '.', into out (at least 16 bytes).
void FormatGrouped(int value, char* out, std::size_t size) {
    char digits[16];
    const long long v = value;
    std::snprintf(digits, sizeof digits, "%lld", v < 0 ? -v : v);
    std::size_t n = 0;
    const std::size_t length = std::char_traits<char>::length(digits);
    if (v < 0 && n + 1 < size) out[n++] = '-';
    for (std::size_t i = 0; i < length && n + 1 < size; ++i) {
        if (i > 0 && (length - i) % 3 == 0 && n + 1 < size) out[n++] = '.';
        if (n + 1 < size) out[n++] = digits[i];
    }
    out[n] = '\0';
}

}  // namespace

void PlayLayer::ChangeScore(ScoreCause cause, int points, int multiplier,
                            const GameObject* source) {
    // Saturated: a sum beyond an int stays at the bound instead of wrapping.
    const long long sum = static_cast<long long>(score) +
                          static_cast<long long>(points) * static_cast<long long>(multiplier);
    score = static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum));
    if (scoreObserver) scoreObserver->OnScoreChanged(cause, points, multiplier, source);
}

void PlayLayer::AddScore(int points, bool show, ScoreCause cause) {
    const int multiplier = scoreMultiplier;
    ChangeScore(cause, points, multiplier);
    if (!show) return;
    char text[24];
    text[0] = '+';
    FormatGrouped(
        static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(points) * multiplier)),
        text + 1, sizeof text - 1);
    ShowGameMessage(7, text, nullptr);
}

void PlayLayer::OnAcquirePowerUp(int kind) {
    if (kind < 0 || kind >= kinds::kPowerUpKindCount) return;
    switch (kind) {
        case kinds::kPowerUpShield:
        case kinds::kPowerUpRiposteShield:
            Play(Sound(playerShieldMode != 0 ? kPickup : kShieldOn));
            shieldAlpha = 0.4f;
            shieldWarning = 0;
            shieldStartTime = gameTime;
            shieldDuration = kPowerUpShield;
            shieldPulseSpeed = 5.0f;
            playerShieldMode = kind == kinds::kPowerUpShield ? 1 : 2;
            ShowGameMessage(kind == kinds::kPowerUpShield ? 2 : 35);
            ++secretShieldCount;
            break;
        case kinds::kPowerUpLife:
            ++statsLivesCollected;
            if (numLives < kMaxLives) {
                ++numLives;
                ShowGameMessage(3);
            } else {
                AddScore(50000, true, kScorePowerUp);
                Play(Sound(kExtraPoints));
            }
            break;
        case kinds::kPowerUpDoubleFire:
        case kinds::kPowerUpTripleFire:
        case kinds::kPowerUpQuadFire: {
            const FirePowerUp& fire = kFirePowerUps[kind - kinds::kPowerUpDoubleFire];
            if (playerFireLevel != fire.level) {
                playerFireLevel = fire.level;
                ShowGameMessage(fire.message);
            } else {
                AddScore(fire.points, true, kScorePowerUp);
            }
            int PlayLayer::*run = kFireSecrets[kind - kinds::kPowerUpDoubleFire].count;
            ++(this->*run);
            ClearFireRuns(*this, run);
            break;
        }
        case kinds::kPowerUpAltFire: {
            const int weapon = static_cast<int>(lrand48() % 4) + 1;
            if (player) {
                if (playerAltWeapon == 2 && weapon != 2) {
                    if (player->laserActive) player->StopLaserGunSound();
                    player->laserActive = false;
                }
                player->ammoUseTime = 0.0f;
            }
            playerAltWeaponAmmo = 5;
            playerAltWeapon = weapon;
            ShowGameMessage(11 + weapon);
            break;
        }
        case kinds::kPowerUpPoints:
            AddScore(2500, true, kScorePowerUp);
            if (GameManager* manager = Manager())
                manager->setStatsTotalPointsPowerUpsCollected(
                    manager->getStatsTotalPointsPowerUpsCollected() + 1);
            break;
        case kinds::kPowerUpSpeed:
            if (playerSpeedLevel < kMaxSpeedLevel) {
                ++playerSpeedLevel;
                UpdatePlayerSpeed();
                ShowGameMessage(8);
            }
            break;
        case kinds::kPowerUpBonusWeapon:
            if (playerHasBonusWeapon == -1) {
                ShowGameMessage(9);
            } else if (playerHasBonusWeapon == 1 || playerHasBonusWeapon == 2) {
                ChangeScore(kScorePods, 2500, scoreMultiplier);
                ShowGameMessage(9);
            } else {
                ChangeScore(kScorePods, 25000, scoreMultiplier);
            }
            playerHasBonusWeapon = 0;
            if (player) player->OnBonusWeaponChange();
            ClearFireRuns(*this, nullptr);
            break;
        case kinds::kPowerUpExtra:
            ++extraLifeBoosterScore;
            if (extraLifeBoosterScore < kBoosterForLife) {
                AddScore(5000, true, kScorePowerUp);
            } else {
                extraLifeBoosterScore = 0;
                if (numLives < kMaxLives) {
                    ++numLives;
                    ShowGameMessage(3);
                    Play(Sound(kPickupLife));
                } else {
                    AddScore(50000, true, kScorePowerUp);
                    Play(Sound(kExtraPoints));
                }
            }
            break;
        case kinds::kPowerUpUpgradeFire:
            if (playerFireLevel < kMaxFireLevel) {
                ++playerFireLevel;
                ShowGameMessage(32);
            } else {
                AddScore(5000, true, kScorePowerUp);
            }
            ++secretUpgradeFireCount;
            ClearFireRuns(*this, &PlayLayer::secretUpgradeFireCount);
            break;
        case kinds::kPowerUpDoublePoints:
        case kinds::kPowerUpQuadPoints:
            if (scoreMultiplier == 1) {
                multiplierBlinkCount = 0;
                multiplierBlinkAlpha = 0.3f;
            }
            scoreMultiplier = kind == kinds::kPowerUpDoublePoints ? 2 : 4;
            scoreMultiplierTime = 0.0f;
            ShowGameMessage(kind == kinds::kPowerUpDoublePoints ? 10 : 11);
            break;
        case kinds::kPowerUpPointsBomb: {
            AddScore(10000, true, kScorePowerUp);
            if (player) {
                if (FXObjectWrapper* fx = CreateFXObjectWrapper(46, 14))
                    fx->SetPosition(std::round(player->GetPositionX()),
                                    std::round(player->GetPositionY()), true);
            }
            // Enemies that die here may release others (magma): they are met too.
            for (auto* n = liveEnemies.head; n; n = n->next) {
                Enemy* enemy = n->value;
                if (enemy->dead || enemy->trashed) continue;
                const int k = enemy->type;
                if (k == kinds::kSpaceDuel || (k >= kinds::kBoss1 && k <= kinds::kBoss4)) continue;
                enemy->OnDead();
                CreateExplosionForEnemy(enemy);
                if (PowerUp* points = CreatePowerUp(kinds::kPowerUpPoints))
                    points->SetPosition(std::round(enemy->GetPositionX()),
                                        std::round(enemy->GetPositionY()), true);
                enemy->dead = true;
            }
            break;
        }
        default:  // the rank pieces
            if (kind >= kinds::kPowerUpRank1 && kind <= kinds::kPowerUpRank6) {
                AddScore(10000, true, kScorePowerUp);
                ShowGameMessage(16);
                rankPowerUpCollected[kind - kinds::kPowerUpRank1] = 1;
                GameManager* manager = Manager();
                const int rank = manager ? manager->getStatsRank() : kMaxRank;
                if (GetDifferentRankPowerUpsCollected() == 6 && rank < kMaxRank) {
                    manager->setStatsRank(rank + 1);
                    ShowSpecMessage(kPromotionMessage);
                    for (uint8_t& flag : rankPowerUpCollected) flag = 0;
                    manager->UpdateAchievement(kRankAchievements[rank], 1, 1, false);
                }
            }
            break;
    }

    // The secrets, in order; the bonus goes by the last secret found in this call.
    int found = 0;
    for (const Secret& secret : kFireSecrets) {
        if (this->*secret.count < kSecretRun) continue;
        found = ++(this->*secret.found);
        this->*secret.count = 0;
        ShowSpecMessage(secret.specMessage);
    }
    for (int count : kPointsSecretCounts) {
        if (secretBonusPointsCount != count) continue;
        found = ++secretBonusPointsFound;
        ShowSpecMessage(kPointsSecretMessage);
        break;
    }
    if (found > 0) {
        const int tiers = static_cast<int>(sizeof kSecretBonus / sizeof kSecretBonus[0]);
        AddScore(kSecretBonus[(found < tiers ? found : tiers) - 1], true, kScoreSecret);
    }

    if (kPickupSounds[kind] != kNoSound) Play(Sound(kPickupSounds[kind]));
}

void PlayLayer::OnKilledEnemy(Enemy* enemy) {
    if (!enemy) return;
    const int kind = enemy->type;
    // The level's and the game's kill counters (the level's own rules of what counts).
    CountKill(enemy);

    // The kamikaze chain: kills of the wave the director started last (its number is stamped
    // in moveSide when it spawns the wave).
    if (enemy->moveType == 7 && IsKamikazeLevel() && enemy->moveSide == currentWave - 1) {
        if (++chainKills == 5) {
            ++chainBonusCount;
            AddScore(chainBonusCount * 1000 + (kamikazeWaveActive ? 1000 : 0), true, kScoreChain);
        }
    }
    if (kind >= kinds::kEnemy1b && kind <= kinds::kEnemy8b) AddScore(10000, true, kScoreMiniBoss);

    int points = enemy->points;
    if (kind == kinds::kSpaceDuel) {
        // The duel is won: its points grow with the wins in a row.
        GameManager* manager = Manager();
        int wins = 1;
        if (manager) {
            // A stored count of any size: held at the int limit instead of wrapping.
            const int stored = manager->getSaveStatsSpaceDuelWinsInRow();
            wins = stored < INT_MAX ? stored + 1 : INT_MAX;
            manager->setSaveStatsSpaceDuelWinsInRow(wins);
        }
        StopSpaceDuelLaser(enemy);
        duelOver = true;
        points = static_cast<int>(std::clamp(static_cast<long long>(points) * wins,
                                             static_cast<long long>(INT_MIN),
                                             static_cast<long long>(INT_MAX)));
    }
    ChangeScore(kScoreKill, points, scoreMultiplier, enemy);
}

bool PlayLayer::GetRankPowerUpCollected(int kind) const {
    return kind >= kinds::kPowerUpRank1 && kind <= kinds::kPowerUpRank6 &&
           rankPowerUpCollected[kind - kinds::kPowerUpRank1] != 0;
}

int PlayLayer::GetDifferentRankPowerUpsCollected() const {
    int count = 0;
    for (uint8_t collected : rankPowerUpCollected) count += collected ? 1 : 0;
    return count;
}

void PlayLayer::OnUseSpecMissile() {
    if (playerSpecMissileType == 0) return;
    radialBlastArmed = playerSpecMissileType == 1;
    if (playerSpecMissileType == 4) {
        specVolleyCount = 0;
        specVolleyActive = true;
        specVolleyX = player ? player->GetPositionX() : 0.0f;
        specVolleyTimer = 0.0f;
    }
    adrenalineScore = 0;
    playerSpecMissileType = 0;
}
