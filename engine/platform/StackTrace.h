#pragma once

#include <string>

namespace engine {

// The call stack of the calling thread, one frame a line, innermost first; `skip` leaves out
// that many of the innermost frames (the capture's own callers).
std::string CurrentStackTrace(int skip = 0);

}  // namespace engine
