/*
 * Reads and replaces whole files with POSIX calls, reporting failure through return values and an
 * optional error text. Read judges the descriptor it opened, then fills a buffer until end of file
 * or the size limit. Write depends on its order: write a temporary file, flush it, close it,
 * rename it, flush the directory. RemoveStaleTemporaries recognises leftovers by the name pattern
 * Write uses, so the two must change together.
 */
#include "engine/platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

namespace engine {

namespace {

// "a/b.txt" gives "a", "/b.txt" gives "/", and a bare "b.txt" gives ".", so the result can always
// be opened as a directory name.
std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes the error number as a value because cleanup calls made before this one may overwrite
// errno.
void SetError(std::string* error, const std::string& what, int err) {
    if (error) *error = what + ": " + std::strerror(err);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // A write may accept only part of the data: if 4 of 10 bytes go out, the next round sends
        // 6 from offset 4. A call interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

AtomicFile::ReadResult AtomicFile::Read(const std::string& path, std::string& out,
                                        std::string* error, size_t maxBytes) {
    out.clear();
    // O_NONBLOCK: opening a fifo for reading would otherwise wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        SetError(error, "can't open " + path, errno);
        return ReadResult::Failed;
    }
    struct stat st {};
    // Asks about the open descriptor rather than the path, so type and size belong to the file
    // being read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        SetError(error, "can't read " + path, err);
        return ReadResult::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error) *error = path + " is not a regular file";
        return ReadResult::NotRegular;
    }
    auto tooLarge = [&] {
        ::close(fd);
        out.clear();
        out.shrink_to_fit();
        if (error) {
            *error = path + " is larger than " + std::to_string(maxBytes >> 20) + " MiB";
        }
        return ReadResult::TooLarge;
    };
    // Refuses by the reported size first, before a large buffer is allocated.
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
    // One buffer of the file's size (and one byte more, to see a file that grew meanwhile).
    const size_t expected = static_cast<size_t>(st.st_size);
    // For a 10-byte file the buffer holds 11: one read typically brings 10 bytes, the next returns
    // 0 and ends the loop without growing. If the file grew, the spare byte fills and the buffer
    // doubles to 22.
    out.resize(expected + 1);
    size_t got = 0;
    while (true) {
        if (got == out.size()) {
            if (out.size() > maxBytes) return tooLarge();
            // Growth stops one byte past the limit: with a limit of 100, a full buffer of 80
            // becomes 101, and filling that proves the file too large.
            out.resize(std::min(maxBytes + 1, out.size() * 2));
        }
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            out.clear();
            SetError(error, "can't read " + path, err);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) return tooLarge();
    // Drops the unused tail, so the length equals the bytes read.
    out.resize(got);
    return ReadResult::Ok;
}

bool AtomicFile::Write(const std::string& path, const std::string& bytes, std::string* error) {
    const std::string dir = ParentOf(path);
    // The temporary sits beside the target because rename can't move a file across file systems.
    std::string tmp = path + ".tmp.XXXXXX";
    // mkostemp replaces the X characters in place, so it needs a writable, null-terminated buffer.
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "can't create a temporary file in " + dir, errno);
        return false;
    }
    tmp = name.data();
    // Shared exit for failures after the temporary exists: closes it if still open, removes it and
    // reports the error number captured by the caller.
    auto fail = [&](const std::string& what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        SetError(error, what, err);
        return false;
    };
    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("can't write " + tmp, errno);
    // Must come before the rename; otherwise a crash could leave the new name pointing at data
    // that never reached the disk.
    if (::fsync(fd) != 0) return fail("can't flush " + tmp + " to disk", errno);
    int closed = ::close(fd);
    // Marks the descriptor as gone even if close failed, so fail doesn't close a number that may
    // already belong to another file.
    fd = -1;
    if (closed != 0) return fail("can't close " + tmp, errno);
    // The rename replaces the target in one step: someone opening the path gets the old file or
    // the new one, not a mixture.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        return fail("can't rename " + tmp + " to " + path, errno);
    }
    // The rename is only durable once the directory itself reached the disk. The new content is
    // in place by now either way, so a failure here is not a failed write.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void AtomicFile::RemoveStaleTemporaries(const std::string& path, double maxAgeSeconds) {
    const std::string dir = ParentOf(path);
    const std::string prefix = NameOf(path) + ".tmp.";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const std::time_t now = std::time(nullptr);
    // Names are collected first and removed after the scan, so the directory isn't changed by this
    // loop while it is being read.
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(d)) {
        // For "prefs" the prefix "prefs.tmp." has 10 characters, so only names of 16 match:
        // "prefs.tmp.aB3xY9" does, "prefs.tmp.old" is left alone.
        const std::string n = e->d_name;
        // mkostemp's six characters follow the prefix.
        if (n.size() != prefix.size() + 6 || n.compare(0, prefix.size(), prefix) != 0) continue;
        struct stat st {};
        const std::string full = dir + "/" + n;
        // lstat doesn't follow links, so a symbolic link with a matching name is skipped.
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // The age must exceed the limit: with 60, a file exactly 60 seconds old stays.
        if (static_cast<double>(now - st.st_mtime) > maxAgeSeconds) stale.push_back(full);
    }
    ::closedir(d);
    for (const auto& f : stale) ::unlink(f.c_str());
}

}  // namespace engine
