/*
 * Captures the call stack as text, at most 64 frames deep.
 */
#include "engine/platform/StackTrace.h"

#include <execinfo.h>

#include <cstdlib>

namespace engine {

std::string CurrentStackTrace(int skip) {
    void* frames[64];
    int n = ::backtrace(frames, 64);
    char** names = ::backtrace_symbols(frames, n);
    std::string out;
    for (int i = 1 + skip; i < n; ++i) {  // frame 0 is this function
        // The symbol array is null when its allocation failed; each frame then prints as "?".
        out += names ? names[i] : "?";
        out += '\n';
    }
    // One free releases the array and its strings together.
    std::free(names);
    return out;
}

}  // namespace engine
