#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Copies every line of the engine's log into a file: `fizzmarket.log` in a directory, one line
// a message (warnings and errors marked), written as they come so a crash loses nothing. When
// the file would grow past the limit it becomes `fizzmarket.log.1` (replacing the one before)
// and a fresh file starts.
class LogFile {
public:
    static constexpr std::size_t kDefaultLimit = 1024 * 1024;

    // Opens (appends to) the file in `directory`, creating the directory; false and a logged
    // error when it can't. Opening again moves to the new place.
    static bool Open(const std::string& directory, std::size_t limitBytes = kDefaultLimit);
    static void Close();
    static bool IsOpen();
    // The file in use, empty when closed.
    static std::string Path();
};

}  // namespace engine
