#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace kolvik {

// The largest language file that is read at all: many times the size of a
// complete translation, small enough to read in a blink.
inline constexpr std::uintmax_t MaxLanguageFileSize = 16 * 1024 * 1024;

// Reads a language file one line at a time, holding only one buffer and the
// current line. CR, CR LF and LF each end a line; byte 26 ends the file; a
// last line without a line end is read too; a UTF-8 byte order mark at the
// very start is dropped.
//
// Only a regular file of at most MaxLanguageFileSize bytes is opened, so a
// device, a pipe or a folder named like a language file is never read; a
// file that grows past the bound while it is read fails.
class LanguageFileLines {
public:
    // False when the file is missing, not a regular file, too large or cannot
    // be opened.
    bool Open(const std::string& path);

    // The next line without its line end. False, with an empty line, at the
    // end of the file and after a failure.
    bool Next(std::string& line);

    // Whether reading failed (a read error, or more bytes than the bound).
    bool Failed() const { return failed_; }

private:
    static constexpr int EndOfFile = -1;
    int Get();  // next byte, or EndOfFile
    int Peek();
    bool Fill();

    std::ifstream in_;
    std::array<char, 64 * 1024> buffer_{};
    std::size_t size_ = 0;  // bytes in the buffer
    std::size_t pos_ = 0;   // next byte in the buffer
    std::uintmax_t total_ = 0;
    bool atStart_ = true;
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace kolvik
