#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/Exception.h"

namespace kolvik {

// A file of the workspace that cannot be opened, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// The largest task or solution file that is read.
inline constexpr std::uintmax_t MaxWholeFileSize = 64 * 1024 * 1024;

// Reads a task file whole, as lines each followed by CR LF: a line ends at
// CR LF, at a lone CR, at a lone LF or at the end of the file, so files
// written with any of these line ends read alike, and a last line without a
// line end is kept. An empty file gives the empty text. Raises EInOutError
// when the file is missing, is not a regular file, is larger than
// MaxWholeFileSize or cannot be read.
std::string ReadStringFromYlsFile(const std::filesystem::path& path);
// Creates the file, or empties an existing one, and writes the text
// unchanged (no line end is added). Raises EInOutError on failure.
void WriteStringToYlsFile(const std::filesystem::path& path, std::string_view text);
// The same for solution files.
std::string ReadStringFromLahFile(const std::filesystem::path& path);
void WriteStringToLahFile(const std::filesystem::path& path, std::string_view text);

// The number of positions where a CR is immediately followed by an LF.
int HowManyEOLSymbols(std::string_view text);

}  // namespace kolvik
