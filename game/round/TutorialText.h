#pragma once

#include <string>

// The text a tutorial shows for one of its aliases ("@TutorialWell"): the tutorials' panels
// and text boxes are written with aliases, and this is where they meet the localisation tables
// (LocaManager::TranslateText). Before a scene's LocaManager has read a file, a text is its
// alias.
std::string TranslateTutorialText(const std::string& alias);
