/*
 * Turns a byte stream into lines through one refillable buffer. Next scans whole buffered runs for
 * a line end and leaves the terminator to Get and Peek, which refill when needed, so a CR LF pair
 * split across two fills still counts as one line end. Once ended_ or failed_ is set, Fill reads
 * nothing more.
 */
#include "texts/LanguageFileLines.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace kolvik {

namespace {

constexpr char EndOfFileMark = '\x1A';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool EndsLine(char c)
{
    return c == '\r' || c == '\n' || c == EndOfFileMark;
}

}  // namespace

bool LanguageFileLines::Open(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status)) {
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > MaxLanguageFileSize) {
        return false;
    }
    in_.open(path, std::ios::binary);
    return static_cast<bool>(in_);
}

bool LanguageFileLines::Fill()
{
    pos_ = 0;
    size_ = 0;
    if (ended_ || failed_ || !in_.is_open()) {
        return false;
    }
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    size_ = static_cast<std::size_t>(in_.gcount());
    total_ += size_;
    if (in_.bad() || total_ > MaxLanguageFileSize) {
        failed_ = true;
        // Discards the bytes just read, so the check below also ends the stream.
        size_ = 0;
    }
    if (size_ == 0) {
        ended_ = true;
        return false;
    }
    return true;
}

int LanguageFileLines::Peek()
{
    if (pos_ == size_ && !Fill()) {
        return EndOfFile;
    }
    const char c = buffer_[pos_];
    // The cast keeps byte 0xFF at 255, distinct from EndOfFile, which is -1.
    return c == EndOfFileMark ? EndOfFile : static_cast<unsigned char>(c);
}

int LanguageFileLines::Get()
{
    const int c = Peek();
    if (c == EndOfFile) {
        ended_ = true;  // byte 26 ends the file as well
        // Drops buffered bytes behind byte 26; ended_ stops a refill.
        pos_ = size_;
        return EndOfFile;
    }
    ++pos_;
    return c;
}

bool LanguageFileLines::Next(std::string& line)
{
    line.clear();
    if (atStart_) {
        atStart_ = false;
        if (Fill() && std::string_view(buffer_.data(), size_).substr(0, ByteOrderMark.size()) == ByteOrderMark) {
            pos_ = ByteOrderMark.size();
        }
    }
    // Whole runs of the buffer up to the line end are taken at once.
    bool any = false;
    while (pos_ < size_ || Fill()) {
        const char* begin = buffer_.data() + pos_;
        const char* end = buffer_.data() + size_;
        const char* stop = std::find_if(begin, end, EndsLine);
        line.append(begin, stop);
        // Lets a last line without a terminator still count as a line.
        any = any || stop != begin;
        pos_ = static_cast<std::size_t>(stop - buffer_.data());
        if (stop != end) {
            break;
        }
    }
    const int c = Get();  // the line end, or the end of the file
    if (c == '\r' && Peek() == '\n') {
        Get();
    }
    if (failed_) {
        line.clear();
        return false;
    }
    // The input "a\n" gives "a" and then false; "\n" gives one empty line, since its line end was
    // consumed.
    return any || c != EndOfFile;
}

}  // namespace kolvik
