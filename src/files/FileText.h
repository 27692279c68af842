#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/AtomicFile.h"

namespace kolvik {

// Whole-file text of the task, solution and plain-list files: the file is
// read or written in one piece and, in memory, every line ends with CR LF.

// The largest file that is read: far beyond any real task or solution file.
inline constexpr std::size_t MaxTextFileSize = 64 * 1024 * 1024;

// The bytes of a file; EInOutError when it cannot be opened or read, is not
// a regular file or is larger than MaxTextFileSize.
std::string ReadFileBytes(const std::string& path);

// The text with CR LF, a lone LF and a lone CR all taken as a line end and
// every line ended by CR LF; a last line without its line end keeps its text
// and gets one. An empty text stays empty.
std::string NormalizeLineEnds(std::string_view text);

// A file's text: decoded (DecodeFileBytes, with the code page of the current
// language unless one is given) and with its line ends normalised.
std::string ReadStringFromYlsFile(const std::string& path);
std::string ReadStringFromYlsFile(const std::string& path, std::uint16_t codePage);

// Writes the text unchanged (no line end is added) as the whole file,
// encoded with EncodeFileText in the current language's code page unless one
// is given, through WriteFileAtomically: a failed write leaves the old file.
void WriteStringToYlsFile(const std::string& path, std::string_view text);
void WriteStringToYlsFile(const std::string& path, std::string_view text, std::uint16_t codePage,
                          const TBeforeReplaceHook& beforeReplace = {});

// The number of places where a CR is directly followed by an LF.
int HowManyEOLSymbols(std::string_view text);

}  // namespace kolvik
