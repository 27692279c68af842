#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolvik {

// Turns the 8-bit text of a language file into UTF-8. Code page 65001 is
// UTF-8 itself (checked); any other code page must be a single-byte code
// page that agrees with ASCII on bytes 0..127 and that the system's iconv
// knows as "CP<n>" or "WINDOWS-<n>".
class CodePageDecoder {
public:
    // The decoder of `codePage`, or nothing when the code page is not supported.
    static std::optional<CodePageDecoder> Create(std::uint16_t codePage);

    // `bytes` as UTF-8. A byte that has no meaning in the code page (or, for
    // UTF-8, a byte that starts no well-formed sequence) becomes U+FFFD, so one
    // stray byte costs one character, not the whole language.
    std::string Decode(std::string_view bytes) const;

private:
    CodePageDecoder() = default;

    bool utf8_ = false;
    // UTF-8 form of every byte; empty for a byte the code page leaves undefined.
    std::array<std::string, 256> table_;
};

// Whether `bytes` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace kolvik
