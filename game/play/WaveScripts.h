#pragma once

#include <initializer_list>

// The rows of the standard levels' wave scripts (WavesStage1.cpp, WavesStage2.cpp,
// WavesStage34.cpp): one WaveEnemy says everything a script gives one enemy (kind, move type,
// entry point, speeds, move parameters, move box, fire), built from named steps so that a row
// reads like the level's description:
//
//   Wave(kinds::kEnemy3, 24).At(0.33f).Top().Speed(0, -303.984f).Param(0, 0.5f)
//
// PlayLayer::SpawnWave makes the enemy and applies the row in one fixed order, which is also
// the order of its random draws: the factory's set-up, the x, the y, the move type, speeds,
// parameters, box, the other setters, the strafe speed, then the fire delay. A WaveRow puts a
// row into a window of level time; PlayLayer::SpawnWaveRows spawns, at one run of a script,
// every row whose window holds the level time, in table order.
//
// Units: design points, seconds, points per second (vertical parts scaled to the screen when
// they are set). Names of places: W the window width, w and h the enemy's size, maxY the top
// of the play area, line its bottom line (content bottom + 100), H its height, pH the ship's
// height, f the vertical speed factor.

struct WaveEnemy {
    int kind = 0;
    int moveType = 1;
    // The move type is `altMoveType` unless a draw of 100 is below `altMoveBelow` (0 none).
    int altMoveType = 0;
    int altMoveBelow = 0;

    // x = xW W + xw w, plus r x (spanW W + spanw w) when the span is not 0.
    float xW = 0.5f, xw = 0.0f, spanW = 0.0f, spanw = 0.0f;
    // y = yTop maxY + yLine line + yH H + yh h + yp pH + yScaled f.
    float yTop = 1.0f, yLine = 0.0f, yH = 0.0f, yh = 0.5f, yp = 0.0f, yScaled = 0.0f;

    bool hasSpeed = false, hasSpeed2 = false, hasSpeed3 = false, hasAfter = false;
    float vx = 0.0f, vy = 0.0f, s2x = 0.0f, s2y = 0.0f, s3x = 0.0f, s3y = 0.0f;
    float ax = 0.0f, ay = 0.0f;  // the speed after the move has finished

    // moveParam = (pW W, pLine line + pH H + pP pH); moveParam2 = (qW W, qyW W).
    bool hasParam = false, hasParam2 = false;
    float pW = 0.0f, pLine = 1.0f, pH = 0.0f, pP = 0.0f;
    float qW = 0.0f, qyW = 0.0f;

    // The move box: bottom = line + bH H + bP pH, top = maxY - tP pH, sides lW W and rW W.
    bool hasBoxBottom = false, hasBoxTop = false, hasBoxSides = false;
    float bH = 0.0f, bP = 0.0f, tP = 0.0f, lW = 0.0f, rW = 1.0f;

    int queuedMoveType = 0;
    bool clearQueuedMoveType = true;
    int moveSide = -1;        // -1 left as set up
    int bounceLimit = 0;      // 0 left as set up (none)
    int loopLimit = 0;        // 0 left as set up (one loop)
    int randomMoveDelay = 0;  // seconds between random-move changes, 0 left as set up
    float strafeSpeed = 0.0f, strafeSpeedRandom = 0.0f;  // strafe speed + r x random; 0 kept

    float fireDelay = -1.0f;  // below 0 the kind's own; 0 no fire
    int noFireBelow = 0;      // first invasion: no fire when a draw of 100 is below this

    constexpr WaveEnemy Kind(int other) const {
        WaveEnemy e = *this;
        e.kind = other;
        return e;
    }

    // ---- Entry points.
    constexpr WaveEnemy At(float fractionW, float widths = 0.0f) const {
        WaveEnemy e = *this;
        e.xW = fractionW;
        e.xw = widths;
        e.spanW = e.spanw = 0.0f;
        return e;
    }
    // x = margin w + r x (W - 2 margin w): 0.5 anywhere on the screen, 1 a width inside.
    constexpr WaveEnemy RandomX(float margin) const {
        WaveEnemy e = At(0.0f, margin);
        e.spanW = 1.0f;
        e.spanw = -2.0f * margin;
        return e;
    }
    // x = fractionW W + r x spanFractionW W.
    constexpr WaveEnemy SpanX(float fractionW, float spanFractionW) const {
        WaveEnemy e = At(fractionW);
        e.spanW = spanFractionW;
        return e;
    }
    constexpr WaveEnemy OffLeft() const { return At(0.0f, -0.5f); }
    constexpr WaveEnemy OffRight() const { return At(1.0f, 0.5f); }
    // y = maxY + heights h + fractionH H (default: just above the top).
    constexpr WaveEnemy Top(float heights = 0.0f, float fractionH = 0.0f) const {
        WaveEnemy e = *this;
        e.yTop = 1.0f;
        e.yLine = 0.0f;
        e.yH = fractionH;
        e.yh = heights;
        e.yp = e.yScaled = 0.0f;
        return e;
    }
    constexpr WaveEnemy AboveTop() const { return Top(0.5f); }
    // y = maxY + points x f.
    constexpr WaveEnemy TopScaled(float points) const {
        WaveEnemy e = Top();
        e.yScaled = points;
        return e;
    }
    // y = line + fractionH H + shipHeights pH.
    constexpr WaveEnemy Line(float fractionH, float shipHeights = 0.0f) const {
        WaveEnemy e = Top();
        e.yTop = 0.0f;
        e.yLine = 1.0f;
        e.yH = fractionH;
        e.yp = shipHeights;
        return e;
    }

    // ---- Motion.
    constexpr WaveEnemy Speed(float x, float y) const {
        WaveEnemy e = *this;
        e.hasSpeed = true;
        e.vx = x;
        e.vy = y;
        return e;
    }
    constexpr WaveEnemy Speed2(float x, float y) const {
        WaveEnemy e = *this;
        e.hasSpeed2 = true;
        e.s2x = x;
        e.s2y = y;
        return e;
    }
    constexpr WaveEnemy Speed3(float x, float y) const {
        WaveEnemy e = *this;
        e.hasSpeed3 = true;
        e.s3x = x;
        e.s3y = y;
        return e;
    }
    constexpr WaveEnemy After(float x, float y) const {
        WaveEnemy e = *this;
        e.hasAfter = true;
        e.ax = x;
        e.ay = y;
        return e;
    }
    constexpr WaveEnemy OrMove(int other, int keepBelow) const {
        WaveEnemy e = *this;
        e.altMoveType = other;
        e.altMoveBelow = keepBelow;
        return e;
    }
    // moveParam (fractionW W, line + fractionH H + shipHeights pH).
    constexpr WaveEnemy Param(float fractionW, float fractionH, float shipHeights = 0.0f) const {
        WaveEnemy e = *this;
        e.hasParam = true;
        e.pW = fractionW;
        e.pLine = 1.0f;
        e.pH = fractionH;
        e.pP = shipHeights;
        return e;
    }
    // moveParam (fractionW W, 0).
    constexpr WaveEnemy ParamX(float fractionW) const {
        WaveEnemy e = Param(fractionW, 0.0f);
        e.pLine = 0.0f;
        return e;
    }
    constexpr WaveEnemy Param2(float fractionW, float yFractionW) const {
        WaveEnemy e = *this;
        e.hasParam2 = true;
        e.qW = fractionW;
        e.qyW = yFractionW;
        return e;
    }
    constexpr WaveEnemy BoxBottom(float fractionH, float shipHeights = 0.0f) const {
        WaveEnemy e = *this;
        e.hasBoxBottom = true;
        e.bH = fractionH;
        e.bP = shipHeights;
        return e;
    }
    // Box top = maxY - shipHeights pH.
    constexpr WaveEnemy BoxTop(float shipHeights) const {
        WaveEnemy e = *this;
        e.hasBoxTop = true;
        e.tP = shipHeights;
        return e;
    }
    constexpr WaveEnemy BoxSides(float leftW, float rightW) const {
        WaveEnemy e = *this;
        e.hasBoxSides = true;
        e.lW = leftW;
        e.rW = rightW;
        return e;
    }
    constexpr WaveEnemy Queue(int type, bool clearWhenTaken = true) const {
        WaveEnemy e = *this;
        e.queuedMoveType = type;
        e.clearQueuedMoveType = clearWhenTaken;
        return e;
    }
    constexpr WaveEnemy Side(int side) const {
        WaveEnemy e = *this;
        e.moveSide = side;
        return e;
    }
    constexpr WaveEnemy Bounces(int limit) const {
        WaveEnemy e = *this;
        e.bounceLimit = limit;
        return e;
    }
    constexpr WaveEnemy Loops(int limit) const {
        WaveEnemy e = *this;
        e.loopLimit = limit;
        return e;
    }
    constexpr WaveEnemy RandomMoves(int seconds) const {
        WaveEnemy e = *this;
        e.randomMoveDelay = seconds;
        return e;
    }
    constexpr WaveEnemy Strafe(float speed, float random = 0.0f) const {
        WaveEnemy e = *this;
        e.strafeSpeed = speed;
        e.strafeSpeedRandom = random;
        return e;
    }

    // ---- Fire.
    constexpr WaveEnemy Fire(float seconds) const {
        WaveEnemy e = *this;
        e.fireDelay = seconds;
        return e;
    }
    constexpr WaveEnemy NoFire() const { return Fire(0.0f); }
    // In the first invasion no fire with this chance in percent.
    constexpr WaveEnemy NoFireChance(int percent) const {
        WaveEnemy e = *this;
        e.noFireBelow = percent;
        return e;
    }
};

// An enemy of `kind` with `moveType`, entering above the top at the middle until told more.
constexpr WaveEnemy Wave(int kind, int moveType) {
    WaveEnemy e;
    e.kind = kind;
    e.moveType = moveType;
    return e;
}

// A row spawned at every run whose level time t lies in from < t <= to.
struct WaveRow {
    float from;
    float to;
    WaveEnemy enemy;
};

// A table of rows, taken from an array.
struct WaveRows {
    const WaveRow* rows;
    int count;
    template <int N>
    constexpr WaveRows(const WaveRow (&table)[N]) : rows(table), count(N) {}
};

// A window of level time, from < t <= to.
struct WaveWindow {
    float from;
    float to;
};

// Whether t lies in one of the windows.
inline bool InWindows(float t, std::initializer_list<WaveWindow> windows) {
    for (const WaveWindow& window : windows)
        if (t > window.from && t <= window.to) return true;
    return false;
}
