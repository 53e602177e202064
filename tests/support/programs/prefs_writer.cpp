// Saves the preferences store in a directory again and again, one generation after the other,
// until it is killed. Writes one byte to stdout once it is about to start saving.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/PrefsRecord.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fm_prefs_writer DIR\n");
        return 2;
    }
    using engine::PlayerPrefs;
    PlayerPrefs::SetDirectory(argv[1]);
    long long gen = PlayerPrefs::GetInt("gen");
    [[maybe_unused]] ssize_t n = ::write(1, "r", 1);
    while (true) {
        ++gen;
        PlayerPrefs::SetInt("gen", static_cast<int>(gen));
        PlayerPrefs::SetString("record", PrefsRecord(gen));
        PlayerPrefs::SetFloat("tenth", static_cast<float>(gen) / 10.0f);
        if (!PlayerPrefs::Save()) return 3;
    }
}
