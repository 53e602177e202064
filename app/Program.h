#pragma once

#include <string>
#include <vector>

// The whole program behind main(): parses the command line, picks the backend, runs the game or
// a subcommand. Returns the process exit code.
int RunProgram(const std::string& programPath, const std::vector<std::string>& args);
