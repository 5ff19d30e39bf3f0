#pragma once

class CParticleSystem;

// The particle systems the game loads by file name (effect kinds 0-5), built in code; the
// asset generator (fxgen) writes the game's ".psys" files with SaveStockSystems. Lengths are in
// effect units (the game scales every effect by about 61 points per unit when it loads it), times
// in seconds.
namespace psysfile {

constexpr int kStockSystemCount = 6;

// The picture every stock system is drawn with: the soft dot the asset generator writes
// into the effect textures folder (loaded as "fx_glow.pvr").
constexpr const char* kStockTextureName = "fx_glow.png";

// "nl_engine.psys", "smoke_missile.psys", ... by kind; null outside 0-5.
const char* StockSystemFileName(int kind);

// Fills a fresh system with the effect of a kind; false (system untouched) outside 0-5.
bool BuildStockSystem(int kind, CParticleSystem& system);

// Builds every stock system and writes it into the folder (which must exist) under its file
// name. False at the first that cannot be written.
bool SaveStockSystems(const char* folder);

}  // namespace psysfile
