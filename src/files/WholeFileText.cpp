#include "files/WholeFileText.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace kolvik {

namespace fs = std::filesystem;

std::string ReadStringFromYlsFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        throw EInOutError("cannot open " + path.string());
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > MaxWholeFileSize) {
        throw EInOutError("cannot read " + path.string());
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw EInOutError("cannot open " + path.string());
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.size() > MaxWholeFileSize) {
        throw EInOutError("cannot read " + path.string());
    }
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16 + 2);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        text.append(bytes, start, end - start);
        text += "\r\n";
        start = end;
        if (start < bytes.size() && bytes[start] == '\r') ++start;
        else if (start < bytes.size() && bytes[start] == '\n') { ++start; continue; }
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return text;
}

void WriteStringToYlsFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw EInOutError("cannot create " + path.string());
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        throw EInOutError("cannot write " + path.string());
    }
}

std::string ReadStringFromLahFile(const fs::path& path) { return ReadStringFromYlsFile(path); }

void WriteStringToLahFile(const fs::path& path, std::string_view text) { WriteStringToYlsFile(path, text); }

int HowManyEOLSymbols(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\r' && text[i + 1] == '\n') {
            ++count;
        }
    }
    return count;
}

}  // namespace kolvik
