// Random bytes as the settings file: read through the lookups, then one
// value written. The input is the file up to its first NUL byte, then, NUL
// separated, the section, key and value to write and two more section and key
// pairs to read. A write that is taken must read back (its value without the
// blanks around it, from a fresh object as from the same one) and leave every
// other key as it was; a refused write leaves the file's bytes as they were.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"
#include "files/SettingsFile.h"

namespace {

using namespace kolvik;
namespace fs = std::filesystem;

using fuzz::Check;

// The file of this process (the fuzzer's jobs run side by side).
const fs::path& SettingsPath()
{
    static const fs::path path = fuzz::ProcessFile("settings", "kolvik.ini");
    return path;
}

void WriteBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string Folded(std::string_view name)
{
    std::string folded(Trimmed(name));
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// A value no file holds: a lookup that gives it found nothing.
const std::string Missing = "\x01missing";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields;
    std::string_view file = input;
    if (const std::size_t nul = input.find('\0'); nul != std::string_view::npos) {
        file = input.substr(0, nul);
        std::string_view rest = input.substr(nul + 1);
        while (fields.size() < 7) {
            const std::size_t end = rest.find('\0');
            fields.emplace_back(rest.substr(0, end));
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
    }
    fields.resize(7);
    const fs::path& path = SettingsPath();
    WriteBytes(path, file);

    TSettingsFile settings(path);
    const std::string& section = fields[0];
    const std::string& key = fields[1];
    const std::string& value = fields[2];
    // The other pairs as they read before the write.
    std::string before[2];
    for (int i = 0; i < 2; ++i) {
        const std::string& s = fields[static_cast<std::size_t>(3 + 2 * i)];
        const std::string& k = fields[static_cast<std::size_t>(4 + 2 * i)];
        before[i] = settings.ReadString(s, k, Missing);
        (void)settings.ReadInteger(s, k, 7);
        (void)settings.ReadBool(s, k, true);
    }
    (void)settings.ReadInteger(section, key, -1);

    if (settings.WriteString(section, key, value)) {
        Check(settings.ReadString(section, key, Missing) == Trimmed(value));
        Check(TSettingsFile(path).ReadString(section, key, Missing) == Trimmed(value));
        for (int i = 0; i < 2; ++i) {
            const std::string& s = fields[static_cast<std::size_t>(3 + 2 * i)];
            const std::string& k = fields[static_cast<std::size_t>(4 + 2 * i)];
            if (Folded(s) == Folded(section) && Folded(k) == Folded(key))
                continue;
            Check(TSettingsFile(path).ReadString(s, k, Missing) == before[i]);
        }
    } else {
        Check(ReadBytes(path) == file);
    }
    std::error_code ignored;
    fs::remove(path, ignored);
    return 0;
}
