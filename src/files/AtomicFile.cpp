#include "files/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/WholeFileText.h"

namespace kolvik {

namespace {

constexpr std::string_view TemporarySuffix = ".kolvik-save";
// How long a save waits for another save of the same file: 200 x 10 ms.
constexpr int LockAttempts = 200;
constexpr long LockWaitNanoseconds = 10'000'000;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error)
{
    throw EInOutError(what + " " + path + ": " + std::strerror(error));
}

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

std::string TemporaryPathOf(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return (folder == "/" ? "" : folder) + "/." + name + std::string(TemporarySuffix);
}

// An existing target the user may not write is refused before anything is
// written.
void RefuseReadOnlyTarget(const std::string& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return;  // a new file
    const bool noWriteBit = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (S_ISREG(info.st_mode) && (noWriteBit || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0))
        Fail("cannot replace", target, EACCES);
}

void Pause()
{
    const timespec wait{0, LockWaitNanoseconds};
    ::nanosleep(&wait, nullptr);
}

// Takes the save lock of an open temporary file without waiting: true when
// taken, or when the file system keeps no locks (then nothing can be known
// and the file is taken as free); false while another save holds it.
bool TakeLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        return errno != EWOULDBLOCK;
    }
}

// Whether the path still names the file open as fd.
bool StillAt(int fd, const std::string& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// The temporary file of one save: created new, locked against other saves
// of the same target and, unless it has replaced the target, removed when
// the save ends, whichever way it ends.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const std::string& target) : path_(TemporaryPathOf(target))
    {
        for (int attempt = 0; attempt < LockAttempts; ++attempt) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0) {
                // Another save may have found the new file first and taken
                // it for a leftover; then it is not ours any more.
                if (TakeLock(fd) && StillAt(fd, path_)) {
                    fd_ = fd;
                    return;
                }
                ::close(fd);
                continue;
            }
            if (errno != EEXIST)
                Fail("cannot create a temporary file for", target, errno);
            if (!RemoveLeftover(target))
                Pause();  // another save of the same file is running
        }
        Fail("cannot save, another save of it does not end:", target, EBUSY);
    }
    ~TTemporaryFile()
    {
        if (fd_ < 0)
            return;
        if (!replaced_)
            ::unlink(path_.c_str());  // still locked: no other save has touched it
        ::close(fd_);                 // lets the next save go on
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const std::string& Path() const { return path_; }
    int Get() const { return fd_; }
    // Brings the written bytes to the disk.
    void Finish(const std::string& what)
    {
        if (::fsync(fd_) != 0)
            Fail("cannot flush", what, errno);
    }
    void Replaced() { replaced_ = true; }

private:
    // The file at the temporary path when this save began: the leftover of a
    // save that was cut off is removed (true, and the caller tries again);
    // one that another save holds stays (false). Anything but a regular file
    // there is not ours and ends the save.
    bool RemoveLeftover(const std::string& target)
    {
        constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::open(path_.c_str(), O_RDONLY | flags);
        if (fd < 0 && errno == EACCES)
            fd = ::open(path_.c_str(), O_WRONLY | flags);  // it kept a write-only file's permissions
        if (fd < 0) {
            if (errno == ENOENT)
                return true;  // gone meanwhile
            Fail("cannot save, something else is in the way:", path_, errno);
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            Fail("cannot save " + target + ", something else is in the way:", path_, EEXIST);
        }
        const bool free = TakeLock(fd);
        if (free && StillAt(fd, path_))
            ::unlink(path_.c_str());
        ::close(fd);
        return free;
    }

    std::string path_;
    int fd_ = -1;
    bool replaced_ = false;
};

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
    RefuseReadOnlyTarget(target);
    {
        TTemporaryFile temporary(target);
        const std::string& name = temporary.Path();
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0 && ::fchmod(temporary.Get(), old.st_mode & 07777) != 0)
            Fail("cannot set the permissions of", name, errno);
        WriteAll(temporary.Get(), bytes, name);
        temporary.Finish(name);
        if (beforeReplace)
            beforeReplace(name);
        if (::rename(name.c_str(), target.c_str()) != 0)
            Fail("cannot replace", target, errno);
        temporary.Replaced();
    }
    SyncFolder(FolderOf(target));
}

}  // namespace kolvik
