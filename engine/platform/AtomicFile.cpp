#include "engine/platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

namespace engine {

namespace {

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

void SetError(std::string* error, const std::string& what, int err) {
    if (error) *error = what + ": " + std::strerror(err);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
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
                                        std::string* error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        SetError(error, "can't open " + path, errno);
        return ReadResult::Failed;
    }
    char buf[16384];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            SetError(error, "can't read " + path, err);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool AtomicFile::Write(const std::string& path, const std::string& bytes, std::string* error) {
    const std::string dir = ParentOf(path);
    std::string tmp = path + ".tmp.XXXXXX";
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "can't create a temporary file in " + dir, errno);
        return false;
    }
    tmp = name.data();
    auto fail = [&](const std::string& what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        SetError(error, what, err);
        return false;
    };
    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("can't write " + tmp, errno);
    if (::fsync(fd) != 0) return fail("can't flush " + tmp + " to disk", errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("can't close " + tmp, errno);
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
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        // mkostemp's six characters follow the prefix.
        if (n.size() != prefix.size() + 6 || n.compare(0, prefix.size(), prefix) != 0) continue;
        struct stat st {};
        const std::string full = dir + "/" + n;
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (static_cast<double>(now - st.st_mtime) > maxAgeSeconds) stale.push_back(full);
    }
    ::closedir(d);
    for (const auto& f : stale) ::unlink(f.c_str());
}

}  // namespace engine
