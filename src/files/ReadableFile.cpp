#include "files/ReadableFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "files/WholeFileText.h"

namespace kolvik {

TReadableFile::TReadableFile(const std::filesystem::path& path) : path_(path)
{
    // Refused before it is opened: opening a device can have effects of its own.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0)
        ThrowInOutError("cannot open", path, errno);
    if (!S_ISREG(before.st_mode))
        ThrowInOutError("not a regular file:", path, 0);
    // Without O_NONBLOCK, opening a pipe waits for a writer for ever.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        ThrowInOutError("cannot open", path, errno);
    if (::fstat(fd_, &info_) != 0) {
        const int error = errno;
        ::close(fd_);
        ThrowInOutError("cannot read", path, error);
    }
    if (!S_ISREG(info_.st_mode)) {
        ::close(fd_);
        ThrowInOutError("not a regular file:", path, 0);
    }
    // A regular file reads the same either way; blocking reads are the usual kind.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

TReadableFile::~TReadableFile()
{
    ::close(fd_);
}

std::size_t TReadableFile::Read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            ThrowInOutError("cannot read", path_, errno);
    }
}

}  // namespace kolvik
