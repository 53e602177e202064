#pragma once

#include <string>

// The current language's text of `alias` with every "$" replaced by `value`: for texts that
// carry a number ("Stage $ goal"). A text without the placeholder comes back whole.
std::string LocaFormat(const std::string& alias, const std::string& value);
std::string LocaFormat(const std::string& alias, int value);
