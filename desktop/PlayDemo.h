#pragma once

#include <string>

// A scripted player for headless runs of the game. Once the menu rests it taps PLAY (and NEW
// GAME when a saved game makes the menu ask), taps the story away and steers the ship by a
// short script of held touches, left and right by turns, the ship shielded all along. It writes
// screenshots of the play field during play ("play_1.png", "play_2.png": the ship, enemies, bullets
// and the HUD) and of the first level change ("level_change.png") into the screenshot folder, and
// says so on standard output ("play: ..."). The move tutorial is marked as seen, so play starts at
// once.
class PlayDemo {
  public:
    // From the next frame on; `screenshotDir` empty writes no screenshots.
    static void Start(const std::string& screenshotDir);
};
