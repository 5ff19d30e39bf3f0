/*
 * Turns the fractions and multiples in a WaveEnemy row into a position and setter calls on one new
 * enemy. Level scripts call SpawnWave directly or through SpawnWaveRows, and once their spawn time
 * is over they call EndLevelWhenGone at each run until none of the listed kinds is alive. Apart
 * from the move type, a setter runs only when the row asks for it.
 */
#include "game/play/WaveScripts.h"

#include "game/objects/Enemy.h"
#include "game/play/PlayLayer.h"

// The helpers of the standard levels' wave scripts: a WaveEnemy row made into a live enemy,
// the rows of a table whose window holds the level time, and the end test. Units: points,
// seconds, points per second.

Enemy* PlayLayer::SpawnWave(const WaveEnemy& wave) {
    Enemy* enemy = CreateEnemy(wave.kind, 0);
    if (!enemy) return nullptr;
    const float W = GetWindowWidth();
    const float w = enemy->GetSizeX();
    const float h = enemy->GetSizeY();
    const float maxY = GetPlayAreaMaxY();
    const float H = GetPlayAreaH();
    const float line = GetPlayAreaBottom();
    const float pH = GetPlayerHeight();

    float x = wave.xW * W + wave.xw * w;
    // RandomX(1.0f) sets xw 1, spanW 1 and spanw -2, so x runs from w up to W - w. A row without a
    // span takes no draw here.
    if (wave.spanW != 0.0f || wave.spanw != 0.0f)
        x += Random01() * (wave.spanW * W + wave.spanw * w);
    const float y = wave.yTop * maxY + wave.yLine * line + wave.yH * H + wave.yh * h +
                    wave.yp * pH + wave.yScaled * GameObject::GetVerticalSpeedFactor();
    PlaceEnemy(enemy, x, y);

    int moveType = wave.moveType;
    // OrMove(5, 49) on move type 1 keeps 1 for draws 0 to 48 and takes 5 from 49 up.
    if (wave.altMoveType != 0 && !(Draw(100) < wave.altMoveBelow)) moveType = wave.altMoveType;
    enemy->setMoveType(moveType);
    if (wave.hasSpeed) enemy->setMoveSpeed(wave.vx, wave.vy, true);
    if (wave.hasSpeed2) enemy->setMoveSpeed2(wave.s2x, wave.s2y, true);
    if (wave.hasSpeed3) enemy->setMoveSpeed3(wave.s3x, wave.s3y, true);
    if (wave.hasAfter) enemy->setMoveSpeedAfterMoveFinish(wave.ax, wave.ay, true);
    if (wave.hasParam)
        enemy->setMoveParam(wave.pW * W, wave.pLine * line + wave.pH * H + wave.pP * pH);
    if (wave.hasParam2) enemy->setMoveParam2(wave.qW * W, wave.qyW * W);
    if (wave.hasBoxSides) {
        enemy->setMoveBoxLeft(wave.lW * W);
        enemy->setMoveBoxRight(wave.rW * W);
    }
    if (wave.hasBoxBottom) enemy->setMoveBoxBottom(line + wave.bH * H + wave.bP * pH);
    if (wave.hasBoxTop) enemy->setMoveBoxTop(maxY - wave.tP * pH);
    if (wave.queuedMoveType != 0) enemy->setQueuedMoveType(wave.queuedMoveType);
    if (!wave.clearQueuedMoveType) enemy->setClearQueuedMoveType(false);
    if (wave.moveSide >= 0) enemy->setMoveSide(wave.moveSide);
    if (wave.bounceLimit != 0) enemy->setBounceLimit(wave.bounceLimit);
    if (wave.loopLimit != 0) enemy->setLoopLimit(wave.loopLimit);
    if (wave.randomMoveDelay != 0) enemy->setRandomMoveChangeDelay(wave.randomMoveDelay);
    if (wave.strafeSpeed != 0.0f) {
        float speed = wave.strafeSpeed;
        if (wave.strafeSpeedRandom != 0.0f) speed += Random01() * wave.strafeSpeedRandom;
        enemy->setStrafeSpeed(speed);
    }

    // The no-fire chance of the first invasion is drawn before the delay is set, so that a
    // grounded enemy draws nothing more.
    const bool grounded =
        wave.noFireBelow > 0 && invasionsDestroyed == 0 && Draw(100) < wave.noFireBelow;
    // Grounding overrides the row's own delay: with Fire(2.5f) and NoFireChance(74), a draw of 73
    // sets 0 and one of 74 sets 2.5.
    if (grounded)
        enemy->setFireDelay(0.0f);
    else if (wave.fireDelay >= 0.0f)
        enemy->setFireDelay(wave.fireDelay);
    return enemy;
}

void PlayLayer::SpawnWaveRows(WaveRows table) {
    const float t = GetLevelTime();
    for (int i = 0; i < table.count; ++i) {
        const WaveRow& row = table.rows[i];
        // At exactly 5 s level 1 spawns its first row and not its second; at 0 s it spawns
        // neither.
        if (t > row.from && t <= row.to) SpawnWave(row.enemy);
    }
}

// Call this only after the spawn time, since a field still empty before the first spawn would end
// the level at once. A kind left out of the list does not hold the level.
bool PlayLayer::EndLevelWhenGone(std::initializer_list<int> kindList) {
    if (HasLiveEnemyOfKinds(kindList)) return false;
    GotoNextLevel(false, false);
    return true;
}

Enemy* PlayLayer::SpawnScriptBouncer(int bounceLimit, float boxBottom, bool topEntryDown) {
    return SpawnBouncer(bounceLimit, 86.4f, 63.984f, 150.384f, boxBottom, topEntryDown);
}
