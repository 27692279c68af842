#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvik {

// The byte form of the program's text files (task files, solution files,
// plain task lists). A file is in the current language's code page unless it
// starts with the UTF-8 byte-order mark, in which case it is UTF-8.

inline constexpr std::uint16_t BuiltInCodePage = 1257;
inline constexpr std::uint16_t Utf8CodePage = 65001;
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The file's bytes as UTF-8 text: after a byte-order mark as UTF-8, else in
// the code page (the built-in 1257 when the system does not know it). A
// byte that means nothing in its encoding becomes U+FFFD.
std::string DecodeFileBytes(std::string_view bytes, std::uint16_t codePage);
// The bytes as UTF-8 text in the code page (65001: UTF-8) as they stand,
// without looking for a byte-order mark: a piece of a file whose encoding is
// already known.
std::string DecodeCodePageBytes(std::string_view bytes, std::uint16_t codePage);

// Tells, over a file's bytes given piece by piece, whether the file is UTF-8
// saved without a byte-order mark: well-formed UTF-8 that holds at least one
// multi-byte sequence. Code-page text with letters above 127 is almost never
// well-formed UTF-8, and ASCII reads the same either way. A sequence may be
// cut between two pieces.
class TUtf8Detector {
public:
    void Add(std::string_view bytes);
    bool IsUtf8() const { return valid_ && multiByte_ && pending_.empty(); }

private:
    void Check(std::string_view whole);

    std::string pending_;  // the start of a sequence cut at the end of the last piece
    bool valid_ = true;
    bool multiByte_ = false;
};

// UTF-8 text as the bytes of a file: in the code page when it can hold every
// character of the text (the built-in 1257 when the system does not know the
// code page), else as UTF-8 after a byte-order mark, so no text is lost.
// Code page 65001 always gives the byte-order mark, and so does a text
// whose code-page bytes would begin like the mark.
std::string EncodeFileText(std::string_view text, std::uint16_t codePage);

}  // namespace kolvik
