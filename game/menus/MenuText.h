#pragma once

#include <string>

// Every text the menus show goes through here: an alias ("@LobbyStart") becomes the current
// language's text; any other text comes back as it is.
std::string MenuText(const std::string& alias);
