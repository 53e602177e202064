#pragma once

#include <string>
#include <vector>

// `fizzmarket save ...`: looks at and changes the stored save record.
//   save show              every slot with its name and stored text
//   save get SLOT          the stored text of one slot (by name or number)
//   save set SLOT VALUE    writes one slot and saves the record
//   save reset             forgets the stored record (the next start is a new game)
// `words` starts with "save"; `dataDir` is the --data-dir value (empty: the default store).
// When the store's files did not read as they should, show and get print what could be read
// (from the backup, or what was salvaged) and set and reset write nothing; both exit 1.
// Returns the exit code: 0 done, 1 the store could not be read or written, 2 bad usage.
int RunSaveCommand(const std::vector<std::string>& words, const std::string& dataDir);
