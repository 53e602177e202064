// The test binary never touches the user's real data directory: for the whole run the default
// data directory lies in a scratch folder that is removed at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace {

class ScratchDataHome : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = std::make_unique<TempDir>("tests");
        if (!dir_->path().empty()) ::setenv("XDG_DATA_HOME", dir_->path().c_str(), 1);
    }
    void TearDown() override {
        // Nothing unsaved may write into the folder once it is gone.
        engine::PlayerPrefs::UseMemoryOnly();
        dir_.reset();
    }

private:
    std::unique_ptr<TempDir> dir_;
};

[[maybe_unused]] ::testing::Environment* const kScratch =
    ::testing::AddGlobalTestEnvironment(new ScratchDataHome);

}  // namespace
