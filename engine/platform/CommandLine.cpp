#include "engine/platform/CommandLine.h"

#include <utility>

namespace engine {

namespace {
std::vector<std::string>& Stored() {
    static std::vector<std::string> args;  // one command line per process
    return args;
}
}  // namespace

void CommandLine::Set(std::vector<std::string> args) {
    Stored() = std::move(args);
}

const std::vector<std::string>& CommandLine::Args() {
    return Stored();
}

}  // namespace engine
