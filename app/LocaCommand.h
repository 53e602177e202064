#pragma once

#include <string>
#include <vector>

// `fizzmarket loca build ALIASES CONTENT TARGET [CONTENT TARGET]...`: the localisation
// authoring tool. ALIASES is a list of aliases, one a line ("@SoldOut" or "SoldOut"); each
// CONTENT is the list of their texts in one language, line for line; each TARGET is the
// localisation file to write from them. Every pair is checked before anything is written: when
// a content list is longer or shorter than the alias list, or a line holds the start marker "@"
// or the separator "|", the problems are reported and no file is written. Files are replaced
// crash-safely, so a TARGET holds its old or its new text, never a torn one.
// `words` starts with "loca". Returns the exit code: 0 written, 1 refused or failed, 2 usage.
int RunLocaCommand(const std::vector<std::string>& words);
