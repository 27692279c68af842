#include "files/WholeFileText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/TextEncoding.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error)
{
    throw EInOutError(what + " " + path.string() +
                      (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail("cannot open", path, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        Fail("cannot read", path, errno);
    if (!S_ISREG(info.st_mode))
        Fail("not a regular file:", path, 0);
    if (static_cast<unsigned long long>(info.st_size) > MaxWholeFileSize)
        Fail("file too large:", path, 0);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail("cannot read", path, errno);
        }
        if (got == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(got) > MaxWholeFileSize)
            Fail("file too large:", path, 0);  // it grew while being read
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

std::string NormalizeLineEnds(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            result += "\r\n";
        } else if (c == '\n') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    if (!result.empty() && !result.ends_with("\r\n"))
        result += "\r\n";
    return result;
}

std::string ReadStringFromYlsFile(const std::filesystem::path& path)
{
    return ReadStringFromYlsFile(path, LanguageCodePage);
}

std::string ReadStringFromYlsFile(const std::filesystem::path& path, std::uint16_t codePage)
{
    return NormalizeLineEnds(DecodeFileBytes(ReadFileBytes(path), codePage));
}

void WriteStringToYlsFile(const std::filesystem::path& path, std::string_view text)
{
    WriteStringToYlsFile(path, text, LanguageCodePage);
}

void WriteStringToYlsFile(const std::filesystem::path& path, std::string_view text, std::uint16_t codePage,
                          const TBeforeReplaceHook& beforeReplace)
{
    WriteFileAtomically(path, EncodeFileText(text, codePage), beforeReplace);
}

std::string ReadStringFromLahFile(const std::filesystem::path& path)
{
    return ReadStringFromYlsFile(path);
}

void WriteStringToLahFile(const std::filesystem::path& path, std::string_view text)
{
    WriteStringToYlsFile(path, text);
}

int HowManyEOLSymbols(std::string_view text)
{
    int count = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++count;
    return count;
}

}  // namespace kolvik
