/*
 * Reads a text file line by line through one fixed buffer. Next takes bytes up to a line end and
 * calls Fill when the buffer runs out; both work on pos_ and size_, and pos_ == size_ means that
 * nothing is left to take. The bytes of a line are gathered undecoded and decoded once the line is
 * complete.
 */
#include "files/TextFileLines.h"

#include <string_view>

#include "files/TextEncoding.h"
#include "files/WholeFileText.h"

namespace kolvik {

TTextFileLines::TTextFileLines(const std::filesystem::path& path, std::uint16_t codePage)
    : path_(path), file_(path), codePage_(codePage)
{
    if (static_cast<unsigned long long>(file_.Info().st_size) > MaxWholeFileSize)
        throw EInOutError("file too large: " + path.string());
}

bool TTextFileLines::Fill()
{
    pos_ = 0;
    size_ = ended_ ? 0 : file_.Read(buffer_.data(), buffer_.size());
    total_ += size_;
    if (total_ > MaxWholeFileSize)
        throw EInOutError("file too large: " + path_.string());  // it grew while being read
    // The end is remembered, so a later call of Next does not read the file again.
    if (size_ == 0)
        ended_ = true;
    if (atStart_ && size_ > 0) {
        // The mark is looked for in the first buffer only; a file's first
        // read gives it whole.
        atStart_ = false;
        if (std::string_view(buffer_.data(), size_).starts_with(Utf8ByteOrderMark)) {
            codePage_ = Utf8CodePage;
            pos_ = Utf8ByteOrderMark.size();
        }
    }
    return size_ > 0;
}

bool TTextFileLines::Next(std::string& line)
{
    bytes_.clear();
    bool any = false;
    for (;;) {
        if (pos_ == size_) {
            if (!Fill())
                break;
            if (pos_ == size_)
                continue;  // the byte-order mark alone
        }
        // Tells an empty line from the end of the file: "a\n" gives "a" and then false, while "\n"
        // gives one empty line first.
        any = true;
        const char* begin = buffer_.data() + pos_;
        const char* end = buffer_.data() + size_;
        const char* stop = begin;
        while (stop != end && *stop != '\r' && *stop != '\n')
            ++stop;
        bytes_.append(begin, stop);
        pos_ += static_cast<std::size_t>(stop - begin);
        // The line goes on in the next buffer; bytes_ keeps its start, so a character cut at the
        // boundary is still decoded whole.
        if (stop == end)
            continue;
        ++pos_;
        if (*stop == '\r') {
            // A CR LF may be cut between two buffers.
            if (pos_ == size_)
                Fill();
            if (pos_ < size_ && buffer_[pos_] == '\n')
                ++pos_;
        }
        line = DecodeCodePageBytes(bytes_, codePage_);
        return true;
    }
    if (!any)
        return false;
    line = DecodeCodePageBytes(bytes_, codePage_);
    return true;
}

}  // namespace kolvik
