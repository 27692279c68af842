/*
 * Moves whole text files between disk and memory. Reading goes from raw bytes through decoding to
 * uniform CR LF line ends; writing encodes the text and hands it to the atomic writer with its
 * line ends untouched, so a text with lone LFs comes back changed when it is read again. The
 * overloads without a code page pass LanguageCodePage, and the solution-file functions forward to
 * the task-file ones, so a change to the latter affects both kinds of file.
 */
#include "files/WholeFileText.h"

#include <cstring>

#include "files/ReadableFile.h"
#include "files/TextEncoding.h"
#include "texts/keeled.h"

namespace kolvik {

void ThrowInOutError(const std::string& what, const std::filesystem::path& path, int error)
{
    throw EInOutError(what + " " + path.string() +
                      (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    TReadableFile file(path);
    // Tested before the reserve below, so an oversized file is refused before memory is set aside
    // for it.
    if (static_cast<unsigned long long>(file.Info().st_size) > MaxWholeFileSize)
        ThrowInOutError("file too large:", path, 0);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.Info().st_size));
    char buffer[65536];
    while (const std::size_t got = file.Read(buffer, sizeof buffer)) {
        // Tested before the append, so bytes never holds more than MaxWholeFileSize.
        if (bytes.size() + got > MaxWholeFileSize)
            ThrowInOutError("file too large:", path, 0);  // it grew while being read
        bytes.append(buffer, got);
    }
    return bytes;
}

std::string NormalizeLineEnds(std::string_view text)
{
    // Sized exactly first: a text of lone LFs doubles, and growing by steps
    // would hold the old and the new buffer at once.
    std::size_t size = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++size;
    }
    std::string result;
    // The extra 2 leave room for the line end that an unfinished last line gets.
    result.reserve(size + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // Steps over the LF of a pair so that the pair ends one line, not two: "a\r\r\nb"
            // becomes "a", an empty line and "b".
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
    // The bytes are freed before the line ends are normalised.
    const std::string text = DecodeFileBytes(ReadFileBytes(path), codePage);
    return NormalizeLineEnds(text);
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
    // The search resumes behind the pair just found: "\r\n\r\n" matches at 0 and 2 and gives 2,
    // while a lone CR or LF counts nothing.
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++count;
    return count;
}

}  // namespace kolvik
