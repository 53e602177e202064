#include "game/round/TutorialText.h"

std::string TranslateTutorialText(const std::string& alias) { return alias; }
