#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Manifest.h"

namespace assetgen {

constexpr int kSoundRate = 22050;  // sound effects: 16-bit mono at 22050 Hz
constexpr int kMusicRate = 44100;

// Frequency in Hz of a note name such as "A4" or "C#5"; 0 when the name is not a note.
float noteFrequency(const std::string& note);

// A sound effect from its hint: the shape is the voice (sine, square, saw, tri, noise, voice),
// f=A or f=A>B its pitch or sweep in Hz, notes=C5,E5 a sequence of pitches, env=decay|pluck|
// flat|swell|gate its envelope (rep=N gates), lp=0..1 a low-pass, vib=Hz a vibrato, grit=0..1
// added noise, and the flags "sub" (an octave below) and "boom" (a low thump).
std::vector<float> synthesizeSound(const Entry& entry, int rate);

// A looping tune from its hint (its first word only names the mood): bpm=, chords=Am,F,C,G
// (one bar each), lead=square|saw|tri|sine, seed=, and the flags "drums" and "arp" (a
// sixteenth-note arpeggio in place of the tune). The length is whole rounds of the chords,
// near the entry's seconds; notes that ring past the end wrap to the start.
std::vector<float> synthesizeMusic(const Entry& entry, int rate);

// A RIFF/WAVE file of 16-bit mono PCM.
std::string wavBytes(const std::vector<float>& samples, int rate);

}  // namespace assetgen
