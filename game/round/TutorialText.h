#pragma once

#include <string>

// The text a tutorial shows for one of its aliases ("@TutorialWell"). The tutorials' panels
// and text boxes are written with aliases; this is where they meet the localisation tables.
// Until those tables are in, a text is its alias.
std::string TranslateTutorialText(const std::string& alias);
