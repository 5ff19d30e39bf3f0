#pragma once

// The value texts of the statistics tab that need more than a number.
namespace statisticstext {

// The lifetime game time of `seconds`: "59 seconds" up to a minute, "1m, 1s" up to an
// hour, "1 h, 1 m, 1 s" beyond. The time is taken in whole milliseconds, counted in 64
// bits so that any number of hours shows; a negative or NaN time shows as 0 seconds and
// times beyond about 290 million years as that. Written into `buffer` (`len` bytes, cut
// to fit and NUL-terminated).
void FormatGameTime(float seconds, char* buffer, int len);

// Kills over enemies as a whole percentage (truncated) from 0 to 100; 0 while no enemy
// was counted.
int KillPercentage(int kills, int enemies);

}  // namespace statisticstext
