// Runs every file of a corpus through its fuzz target, so an input that once broke a parser
// is tried again on every test run:  fuzz_replay NAME DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_replay NAME CORPUS_DIR\n");
        return 2;
    }
    const fuzz::Entry entry = fuzz::FindTarget(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "fuzz_replay: no target '%s'\n", argv[1]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(argv[2], ec)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    if (ec || files.empty()) {
        std::fprintf(stderr, "fuzz_replay: no corpus in %s\n", argv[2]);
        return 2;
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    // A failed check aborts above; getting here means every input held.
    std::printf("%s: %zu passed, 0 failed\n", argv[1], files.size());
    return 0;
}
