#include "files/AtomicFile.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/WholeFileText.h"

namespace kolvik {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error)
{
    throw EInOutError(what + " " + path + ": " + std::strerror(error));
}

// Owns an open file descriptor.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now and reports the error of the close (0 when none).
    int Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// The path the bytes really go to: the end of a chain of symbolic links.
std::string ResolvedTarget(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;  // a dangling link: the rename replaces the link itself
    return resolved;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a new, empty temporary file beside the target.
std::pair<std::string, int> CreateTemporary(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    static unsigned counter = 0;
    const auto stamp = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    int error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = (folder == "/" ? "" : folder) + "/." + name + ".tmp" +
                                      std::to_string(::getpid()) + "-" + std::to_string(stamp % 1000000007ULL) +
                                      "-" + std::to_string(++counter);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return {candidate, fd};
        error = errno;
        if (error != EEXIST)
            break;
    }
    Fail("cannot create a temporary file for", target, error);
}

void WriteAll(int fd, std::string_view bytes, const std::string& path)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail("cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename itself has already happened
        ::close(fd);
    }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const TBeforeReplaceHook& beforeReplace)
{
    const std::string target = ResolvedTarget(path.string());
    auto [temporary, fd] = CreateTemporary(target);
    TDescriptor file(fd);
    try {
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0 && ::fchmod(file.Get(), old.st_mode & 07777) != 0)
            Fail("cannot set the permissions of", temporary, errno);
        WriteAll(file.Get(), bytes, temporary);
        if (::fsync(file.Get()) != 0)
            Fail("cannot flush", temporary, errno);
        if (const int error = file.Close(); error != 0)
            Fail("cannot close", temporary, error);
        if (beforeReplace)
            beforeReplace(temporary);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            Fail("cannot replace", target, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(FolderOf(target));
}

}  // namespace kolvik
