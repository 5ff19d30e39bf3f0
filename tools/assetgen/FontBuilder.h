#pragma once

#include <string>

#include "tools/assetgen/Manifest.h"

namespace assetgen {

class TextRenderer;

// Renders a bitmap font into "<name>.png" beside the ".fnt" text file: white glyphs with
// alpha, and with outline=N a dark outline N pixels wide around them. The character set is
// printable ASCII, Latin-1 and the Russian alphabet.
bool buildFont(const Entry& entry, TextRenderer& text, const std::string& outDir,
               std::string& error);

}  // namespace assetgen
