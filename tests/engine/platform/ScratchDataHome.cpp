// The test binary never touches the user's real data directory: for the whole run the default
// data directory lies in a scratch folder that is removed at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/PlayerPrefs.h"

namespace {

class ScratchDataHome : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/fizzmarket-tests-XXXXXX";
        if (const char* made = ::mkdtemp(pattern)) {
            dir_ = made;
            ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        }
    }
    void TearDown() override {
        // Nothing unsaved may write into the folder once it is gone.
        engine::PlayerPrefs::UseMemoryOnly();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};

[[maybe_unused]] ::testing::Environment* const kScratch =
    ::testing::AddGlobalTestEnvironment(new ScratchDataHome);

}  // namespace
