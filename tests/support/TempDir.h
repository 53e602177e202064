#pragma once

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <string>

// The tests' one scratch folder: a fresh folder of its own under the system's temporary
// directory, never shared with another test or another run of the tests at the same time,
// removed with everything in it at the end.
class TempDir {
public:
    // The folder is called "fizzmarket-<label>-XXXXXX".
    explicit TempDir(const std::string& label = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("fizzmarket-" + label + "-XXXXXX")).string();
        if (const char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~TempDir() {
        if (path_.empty()) return;
        std::error_code ec;
        // A test may have taken the folder's rights away to make writing fail.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Writes `bytes` to `name` inside the folder, making the folders on the way; the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path p = std::filesystem::path(path_) / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
        return p.string();
    }

private:
    std::string path_;
};
