#pragma once

#include <string>

#include "tools/assetgen/Manifest.h"

namespace assetgen {

// The property list of one of the engine's quad particle systems. The shape picks a preset
// (fire, electric, sparks); any key of the file given as key=value in the hint replaces the
// preset's value. texture= names the particle picture, written beside the file.
std::string particlePlist(const Entry& entry);
std::string particleTextureName(const Entry& entry);

}  // namespace assetgen
