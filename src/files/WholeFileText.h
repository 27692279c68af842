#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/AtomicFile.h"
#include "model/Exception.h"

namespace kolvik {

// Whole-file text of the task, solution and plain-list files: the file is
// read or written in one piece and, in memory, every line ends with CR LF.

// A file of the workspace that cannot be opened, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Raises EInOutError "<what> <path>", followed by ": " and the system's
// description of the error number when it is not 0.
[[noreturn]] void ThrowInOutError(const std::string& what, const std::filesystem::path& path, int error);

// The largest task or solution file that is read: far beyond any real one.
inline constexpr std::uintmax_t MaxWholeFileSize = 64 * 1024 * 1024;

// The bytes of a file; EInOutError when it is missing, is not a regular
// file (a pipe or a device is refused without waiting on it, TReadableFile),
// is larger than MaxWholeFileSize or cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

// The text with CR LF, a lone LF and a lone CR all taken as a line end and
// every line ended by CR LF; a last line without its line end keeps its text
// and gets one. An empty text stays empty.
std::string NormalizeLineEnds(std::string_view text);

// A file's text: decoded (DecodeFileBytes, with the code page of the current
// language unless one is given) and with its line ends normalised.
std::string ReadStringFromYlsFile(const std::filesystem::path& path);
std::string ReadStringFromYlsFile(const std::filesystem::path& path, std::uint16_t codePage);

// Writes the text unchanged (no line end is added) as the whole file,
// encoded with EncodeFileText in the current language's code page unless one
// is given, through WriteFileAtomically: a failed write raises EInOutError
// and leaves the old file as it was.
void WriteStringToYlsFile(const std::filesystem::path& path, std::string_view text);
void WriteStringToYlsFile(const std::filesystem::path& path, std::string_view text, std::uint16_t codePage,
                          const TBeforeReplaceHook& beforeReplace = {});

// The same for solution files.
std::string ReadStringFromLahFile(const std::filesystem::path& path);
void WriteStringToLahFile(const std::filesystem::path& path, std::string_view text);

// The number of places where a CR is directly followed by an LF.
int HowManyEOLSymbols(std::string_view text);

}  // namespace kolvik
