#include "files/TextEncoding.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "texts/CodePage.h"

namespace kolvik {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// The decoder of a code page and the reverse table that encodes with it.
struct TCodePageTables {
    CodePageDecoder Decoder;
    bool Utf8 = false;
    // UTF-8 form of a character -> its byte, for every byte above 127 that the
    // code page defines.
    std::unordered_map<std::string, char> Encoder;
};

const TCodePageTables* MakeTables(std::uint16_t codePage)
{
    std::optional<CodePageDecoder> decoder = CodePageDecoder::Create(codePage);
    if (!decoder)
        return nullptr;
    auto tables = std::make_unique<TCodePageTables>(TCodePageTables{*decoder, codePage == Utf8CodePage, {}});
    if (!tables->Utf8) {
        for (int b = 128; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            std::string utf8 = tables->Decoder.Decode(std::string_view(&byte, 1));
            if (utf8 != ReplacementCharacter)
                tables->Encoder.emplace(std::move(utf8), byte);
        }
    }
    return tables.release();
}

// The tables of a code page, made once; the built-in code page's when the
// system does not know it.
const TCodePageTables& TablesOf(std::uint16_t codePage)
{
    static std::mutex mutex;
    static std::map<std::uint16_t, std::unique_ptr<const TCodePageTables>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    for (std::uint16_t page : {codePage, BuiltInCodePage}) {
        auto found = cache.find(page);
        if (found == cache.end())
            found = cache.emplace(page, std::unique_ptr<const TCodePageTables>(MakeTables(page))).first;
        if (found->second)
            return *found->second;
    }
    // The built-in code page is part of every system this runs on; without it
    // nothing can be read, so fall back to UTF-8 rather than fail.
    static const TCodePageTables utf8{*CodePageDecoder::Create(Utf8CodePage), true, {}};
    return utf8;
}

// The length of the UTF-8 sequence led by byte b (1 for a stray byte).
std::size_t SequenceLength(unsigned char b)
{
    if (b >= 0xF0)
        return 4;
    if (b >= 0xE0)
        return 3;
    if (b >= 0xC0)
        return 2;
    return 1;
}

std::string WithByteOrderMark(std::string_view text)
{
    std::string bytes;
    bytes.reserve(Utf8ByteOrderMark.size() + text.size());
    bytes.append(Utf8ByteOrderMark).append(text);
    return bytes;
}

}  // namespace

std::string DecodeFileBytes(std::string_view bytes, std::uint16_t codePage)
{
    if (bytes.starts_with(Utf8ByteOrderMark))
        return DecodeCodePageBytes(bytes.substr(Utf8ByteOrderMark.size()), Utf8CodePage);
    return DecodeCodePageBytes(bytes, codePage);
}

std::string DecodeCodePageBytes(std::string_view bytes, std::uint16_t codePage)
{
    return TablesOf(codePage).Decoder.Decode(bytes);
}

void TUtf8Detector::Check(std::string_view whole)
{
    if (!IsValidUtf8(whole))
        valid_ = false;
    for (char c : whole)
        if (static_cast<unsigned char>(c) >= 0x80) {
            multiByte_ = true;
            break;
        }
}

void TUtf8Detector::Add(std::string_view bytes)
{
    if (!valid_)
        return;
    if (!pending_.empty()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(pending_[0]));
        const std::size_t take = std::min(length - pending_.size(), bytes.size());
        pending_.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (pending_.size() < length)
            return;
        Check(pending_);
        pending_.clear();
    }
    // A sequence whose lead byte is among the last three may go on in the
    // next piece.
    std::size_t cut = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((b & 0xC0) == 0x80)
            continue;
        if (b >= 0xC0 && SequenceLength(b) > back)
            cut = bytes.size() - back;
        break;
    }
    Check(bytes.substr(0, cut));
    pending_.assign(bytes.substr(cut));
}

std::string EncodeFileText(std::string_view text, std::uint16_t codePage)
{
    const TCodePageTables& tables = TablesOf(codePage);
    if (tables.Utf8 || !IsValidUtf8(text))
        return WithByteOrderMark(text);
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            bytes += text[i++];
            continue;
        }
        const std::size_t length = SequenceLength(lead);
        const auto found = tables.Encoder.find(std::string(text.substr(i, length)));
        if (found == tables.Encoder.end())
            return WithByteOrderMark(text);
        bytes += found->second;
        i += length;
    }
    // Code-page bytes that look like the mark would be read back as UTF-8.
    if (bytes.starts_with(Utf8ByteOrderMark))
        return WithByteOrderMark(text);
    return bytes;
}

}  // namespace kolvik
