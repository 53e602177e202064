#pragma once

#include <string>
#include <vector>

// `fizzmarket prefs list|get KEY|set KEY VALUE|delete KEY`: reads and writes the preferences
// store from the command line. `words` are the words after "prefs"; `dataDir` is the
// --data-dir value (empty: the default data directory). Returns the exit code: 0 done,
// 1 a missing key or a failed save, 2 a usage error.
int RunPrefsCommand(const std::vector<std::string>& words, const std::string& dataDir);
