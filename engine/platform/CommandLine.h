#pragma once

#include <string>
#include <vector>

namespace engine {

// The program's command line as the program received it: its own path first, then every
// argument. The program sets it once at start; anything may read it.
class CommandLine {
public:
    static void Set(std::vector<std::string> args);
    static const std::vector<std::string>& Args();
};

}  // namespace engine
