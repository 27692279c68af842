#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kolvik {

// The settings file of both programs: an INI text file of sections ("[Name]")
// holding "key=value" lines. Section and key names match without regard to
// ASCII case; values are UTF-8 text, integers in decimal, booleans 1 and 0.
//
// Every read answers from the file as it is on disk now, and every write
// takes the file as it is now, changes the one value and writes the whole
// file back at once (WriteFileAtomically), so the two programs, which share
// the file, never undo each other's keys. The file is parsed once and kept
// with an index of its sections and keys; it is parsed again only when the
// file on disk has changed (another size, time or file), so a lookup costs
// one look at the file's attributes. A file changed within the last two
// seconds is read again at every lookup: the file system's clock is too
// coarse to tell two changes made in one tick apart. Nothing here throws: a failed read gives
// the default, a failed write returns false and leaves the file as it was.
// One object serves one thread.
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
    // Names are matched by their ASCII lower-case form.
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;  // in file order
        std::unordered_map<std::string, std::size_t> keys;         // lower-case key -> entry
    };
    struct Content {
        std::vector<Section> sections;                         // in file order
        std::unordered_map<std::string, std::size_t> index;  // lower-case name -> section

        Section& SectionNamed(std::string_view name);  // added at the end when missing
        void Set(Section& section, std::string_view key, std::string_view value);
        const std::string* Find(const std::string& section, const std::string& key) const;
    };
    // What tells one state of the file on disk from another.
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified {};
        timespec changed {};
        bool Same(const Stamp& other) const;
    };
    static Stamp StampOf(const struct stat& info);

    // The file's content as it is on disk now, parsed again only when it has
    // changed; nullptr when the file exists but cannot be read.
    const Content* Current() const;
    static void Parse(std::string_view text, Content& content);
    bool Save(const Content& content);

    std::filesystem::path path_;
    mutable bool cached_ = false;  // content_ may answer while the file keeps stamp_
    mutable Stamp stamp_;
    mutable Content content_;
};

}  // namespace kolvik
