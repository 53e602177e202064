#pragma once

#include <string>

// Where the game's asset files are: the file `relativePath` (such as "colors/Shop.colors")
// in the first assets folder found, looking at $FIZZMARKET_ASSETS, then at an "assets" folder
// in the working directory or any folder above it, then at one next to the program or above
// it. Empty when no such file exists.
std::string FindAssetPath(const std::string& relativePath);
