#pragma once

#include <string>

namespace engine {

// Whole-file reads and crash-safe whole-file writes. A write goes to a fresh temporary file in
// the same directory, is flushed to the disk, renamed over the old file and the directory is
// flushed too, so after a crash at any moment the path holds either the old or the new bytes.
class AtomicFile {
public:
    // Failed: the file is there but could not be read (no permission, an I/O error).
    // NotRegular: a directory, a fifo, a device (or a link to one): never read, since a fifo
    // would block and a device may never end. TooLarge: more than `maxBytes`.
    enum class ReadResult { Ok, Missing, Failed, NotRegular, TooLarge };

    static constexpr size_t kMaxReadBytes = size_t{256} << 20;

    // Reads the whole regular file into `out`, in one pass into a buffer of its size. On
    // anything but Ok, `error` says why.
    static ReadResult Read(const std::string& path, std::string& out, std::string* error = nullptr,
                           size_t maxBytes = kMaxReadBytes);

    // Replaces the file's content with `bytes`. On failure the old file is untouched, the
    // temporary file is removed and `error` says why.
    static bool Write(const std::string& path, const std::string& bytes,
                      std::string* error = nullptr);

    // Removes temporary files that writes of `path` left behind (a writer killed halfway) and
    // that are older than `maxAgeSeconds`, so a live writer's file is never taken away.
    static void RemoveStaleTemporaries(const std::string& path, double maxAgeSeconds);
};

}  // namespace engine
