#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sys/stat.h>

namespace kolvik {

// A file opened for reading that is known to be a regular file. A pipe, a
// device or a folder named like one of the program's files is refused before
// anything waits on it: the path is looked at first, then opened without
// blocking and looked at again through the open descriptor, so a pipe
// swapped in between is refused too.
class TReadableFile {
public:
    // Opens the file; EInOutError (WholeFileText.h) when it is missing, is
    // not a regular file ("not a regular file: <path>") or cannot be opened.
    explicit TReadableFile(const std::filesystem::path& path);
    ~TReadableFile();
    TReadableFile(const TReadableFile&) = delete;
    TReadableFile& operator=(const TReadableFile&) = delete;

    // What the open descriptor says about the file (size, times, identity).
    const struct stat& Info() const { return info_; }

    // Reads up to `size` bytes; 0 at the end of the file. EInOutError on a
    // read error.
    std::size_t Read(char* buffer, std::size_t size);

private:
    std::filesystem::path path_;
    int fd_ = -1;
    struct stat info_ {};
};

}  // namespace kolvik
