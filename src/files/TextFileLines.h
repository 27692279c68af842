#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "files/ReadableFile.h"

namespace kolvik {

// A text file of the workspace read one line at a time, holding one buffer
// and the current line: the lines ReadStringFromYlsFile would give (CR LF, a
// lone LF and a lone CR each end a line, a last line without its line end is
// kept), each decoded like the whole file (UTF-8 after a byte-order mark at
// the start, else the code page). A reader can stop at the first line it
// refuses without the rest of the file ever being read or held.
class TTextFileLines {
public:
    // Opens the file (TReadableFile); EInOutError when it cannot be opened or
    // is larger than MaxWholeFileSize.
    TTextFileLines(const std::filesystem::path& path, std::uint16_t codePage);

    // The next line, decoded, without its line end; false at the end of the
    // file. EInOutError on a read error or when the file grows past
    // MaxWholeFileSize.
    bool Next(std::string& line);

private:
    bool Fill();

    std::filesystem::path path_;
    TReadableFile file_;
    std::uint16_t codePage_;
    std::array<char, 64 * 1024> buffer_ {};
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::uintmax_t total_ = 0;
    bool atStart_ = true;
    bool ended_ = false;
    std::string bytes_;  // the current line's bytes
};

}  // namespace kolvik
