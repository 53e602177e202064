// One libFuzzer program per target: FM_FUZZ_ENTRY names the target's function.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::FM_FUZZ_ENTRY(data, size);
}
