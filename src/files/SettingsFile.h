#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kolvik {

// The settings file of both programs: an INI text file of sections ("[Name]")
// holding "key=value" lines. Section and key names match without regard to
// ASCII case; values are UTF-8 text, integers in decimal, booleans 1 and 0.
//
// Every read looks at the file as it is on disk now, and every write reads
// the file, changes the one value and writes the whole file back at once, so
// the two programs, which share the file, never undo each other's keys.
// Nothing here throws: a failed read gives the default, a failed write
// returns false and leaves the file as it was.
class TSettingsFile {
public:
    explicit TSettingsFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }

    // The value of `key` in `section`, or `def` when the file, the section or
    // the key is missing or the file cannot be read.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // As ReadString; a value that is not a decimal integer of 32 bits (an
    // optional sign, surrounding blanks allowed) gives `def`.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    // An integer value other than 0 is true; a non-integer value gives `def`.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    // Sets the value (blanks around it are not kept) and writes the file. False when the file cannot be
    // written (a read-only file or folder, a full disk), or when the section,
    // key or value would break the file's lines (a line end in any of them,
    // "=" or a leading "[" in a key, "]" in a section name); the file on disk
    // is then unchanged.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteInteger(const std::string& section, const std::string& key, int32_t value);
    bool WriteBool(const std::string& section, const std::string& key, bool value);

    // The largest settings file that is read; a larger one reads as empty.
    static constexpr std::uintmax_t MaxFileSize = 1024 * 1024;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    using Content = std::vector<Section>;

    // False when the file exists but cannot be read (then `content` is empty).
    bool Load(Content& content) const;
    bool Save(const Content& content) const;
    static const std::string* Find(const Content& content, const std::string& section,
                                   const std::string& key);

    std::filesystem::path path_;
};

}  // namespace kolvik
