/*
 * Decodes text of a given code page to UTF-8. Create does all the iconv work once, converting each
 * of the 256 byte values into a table, so that Decode is a lookup per byte; UTF-8 input takes a
 * separate path that validates sequences instead. Code pages with multibyte characters do not fit
 * such a table and are refused. Input that cannot be decoded becomes U+FFFD rather than an error.
 */
#include "texts/CodePage.h"

#include <cerrno>
#include <cstddef>
#include <iconv.h>

namespace kolvik {

namespace {

constexpr std::uint16_t kUtf8CodePage = 65001;

// Owns an iconv conversion descriptor.
class IconvHandle {
public:
    explicit IconvHandle(const std::string& from) : cd_(iconv_open("UTF-8", from.c_str())) {}
    ~IconvHandle() {
        // iconv_close must not be given the failure value of iconv_open.
        if (valid()) {
            iconv_close(cd_);
        }
    }
    // A copy would close the same descriptor twice.
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

enum class ByteResult { Ok, Undefined, Multibyte };

// Converts the single byte `b` from a fresh conversion state.
ByteResult ConvertByte(iconv_t cd, unsigned char b, std::string& out) {
    // With null buffers iconv returns to its initial state, so nothing from the previous byte
    // affects this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in = static_cast<char>(b);
    char* inPtr = &in;
    std::size_t inLeft = 1;
    char buf[32];
    char* outPtr = buf;
    std::size_t outLeft = sizeof buf;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        // EINVAL means that the input ended inside a character: the byte is the lead of a longer
        // sequence. Other errors mean that it maps to nothing.
        return errno == EINVAL ? ByteResult::Multibyte : ByteResult::Undefined;
    }
    // Flush what a combining converter may still hold back.
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        return ByteResult::Undefined;
    }
    out.assign(buf, static_cast<std::size_t>(outPtr - buf));
    return out.empty() ? ByteResult::Undefined : ByteResult::Ok;
}

}  // namespace

std::optional<CodePageDecoder> CodePageDecoder::Create(std::uint16_t codePage) {
    CodePageDecoder decoder;
    // The table stays empty here; Decode tests utf8_ before it would use it.
    if (codePage == kUtf8CodePage) {
        decoder.utf8_ = true;
        return decoder;
    }
    const std::string number = std::to_string(codePage);
    // Tries two spellings, for instance CP1252 and then WINDOWS-1252. The first one iconv opens
    // decides the result, even when that is a refusal.
    for (const std::string& name : {"CP" + number, "WINDOWS-" + number}) {
        IconvHandle cd(name);
        if (!cd.valid()) {
            continue;
        }
        for (int b = 0; b < 256; ++b) {
            std::string& out = decoder.table_[static_cast<std::size_t>(b)];
            switch (ConvertByte(cd.get(), static_cast<unsigned char>(b), out)) {
            case ByteResult::Multibyte:
                // One lead byte is enough to refuse the code page, since a table of single bytes
                // cannot represent it.
                return std::nullopt;
            case ByteResult::Undefined:
                // An empty entry is the mark by which Decode recognises an undefined byte.
                out.clear();
                break;
            case ByteResult::Ok:
                break;
            }
            // An undefined byte below 128 is refused here too, as its entry is empty.
            if (b < 128 && out != std::string(1, static_cast<char>(b))) {
                return std::nullopt;  // the reader relies on ASCII bytes
            }
        }
        return decoder;
    }
    return std::nullopt;
}

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence that starts at bytes[i], or 0
// when none does (no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t i) {
    // The index must be inside the view; both callers test it first.
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    if (b0 < 0x80) {
        return 1;
    }
    std::size_t len = 0;
    // Bounds of the second byte. Some lead bytes narrow them: E0 and F0 raise the lower one to
    // shut out overlong forms, ED lowers the upper one to shut out surrogates, and F4 lowers it to
    // stop at U+10FFFF.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        if (b0 == 0xE0) {
            lo = 0xA0;
        } else if (b0 == 0xED) {
            hi = 0x9F;
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) {
            lo = 0x90;
        } else if (b0 == 0xF4) {
            hi = 0x8F;
        }
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as malformed; this also keeps the reads
    // below inside the view.
    if (bytes.size() - i < len) {
        return 0;
    }
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    if (b1 < lo || b1 > hi) {
        return 0;
    }
    for (std::size_t k = 2; k < len; ++k) {
        const auto b = static_cast<unsigned char>(bytes[i + k]);
        if (b < 0x80 || b > 0xBF) {
            return 0;
        }
    }
    return len;
}

}  // namespace

std::string CodePageDecoder::Decode(std::string_view bytes) const {
    std::string result;
    result.reserve(bytes.size());
    if (utf8_) {
        std::size_t i = 0;
        while (i < bytes.size()) {
            const std::size_t len = Utf8SequenceLength(bytes, i);
            if (len == 0) {
                result += kReplacement;
                // Advances one byte only, so a valid character right after a broken sequence is
                // not lost: E2 82 41 gives two replacement characters and then "A".
                ++i;
            } else {
                result.append(bytes.substr(i, len));
                i += len;
            }
        }
        return result;
    }
    for (char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative indexes without the cast.
        const std::string& utf8 = table_[static_cast<unsigned char>(c)];
        result += utf8.empty() ? kReplacement : std::string_view(utf8);
    }
    return result;
}

bool IsValidUtf8(std::string_view bytes) {
    // The length returned is the step to the next sequence, and empty input counts as valid.
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = Utf8SequenceLength(bytes, i);
        if (len == 0) {
            return false;
        }
        i += len;
    }
    return true;
}

}  // namespace kolvik
