#include "files/SettingsFile.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <sys/stat.h>
#include <system_error>

#include "files/AtomicFile.h"
#include "files/ReadableFile.h"

namespace kolvik {

namespace fs = std::filesystem;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The form under which section and key names are matched: without the
// blanks around them, as the file's lines are read.
std::string Folded(std::string_view name) {
    std::string folded(Trim(name));
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// Whether the file was changed so lately that another change in the same
// tick of the file system's clock would leave the same time stamp.
bool ChangedLately(const timespec& modified) {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - modified.tv_sec < 2;
}

bool HasLineEnd(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Whether an existing folder carries a write permission bit. The superuser
// may write anything, but a folder whose write bits are all off is meant to
// stay as it is, so it is honoured for anyone (WriteFileAtomically does the
// same for the file itself).
bool HasWriteBit(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

TSettingsFile::TSettingsFile(fs::path path) : path_(std::move(path)) {}

bool TSettingsFile::Stamp::Same(const Stamp& b) const {
    return exists == b.exists && device == b.device && inode == b.inode && size == b.size &&
           modified.tv_sec == b.modified.tv_sec && modified.tv_nsec == b.modified.tv_nsec &&
           changed.tv_sec == b.changed.tv_sec && changed.tv_nsec == b.changed.tv_nsec;
}

TSettingsFile::Stamp TSettingsFile::StampOf(const struct stat& info) {
    return {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

TSettingsFile::Section& TSettingsFile::Content::SectionNamed(std::string_view name) {
    const auto [found, added] = index.try_emplace(Folded(name), sections.size());
    if (added) {
        sections.push_back(Section{std::string(name), {}, {}});
    }
    return sections[found->second];
}

void TSettingsFile::Content::Set(Section& section, std::string_view key, std::string_view value) {
    const auto [found, added] = section.keys.try_emplace(Folded(key), section.entries.size());
    if (added) {
        section.entries.emplace_back(std::string(key), std::string(value));
    } else {
        section.entries[found->second].second = std::string(value);
    }
}

const std::string* TSettingsFile::Content::Find(const std::string& section, const std::string& key) const {
    const auto s = index.find(Folded(section));
    if (s == index.end()) {
        return nullptr;
    }
    const Section& found = sections[s->second];
    const auto k = found.keys.find(Folded(key));
    return k == found.keys.end() ? nullptr : &found.entries[k->second].second;
}

void TSettingsFile::Parse(std::string_view text, Content& content) {
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;

        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            current = close == std::string_view::npos ? nullptr
                                                      : &content.SectionNamed(Trim(line.substr(1, close - 1)));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (current == nullptr || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trim(line.substr(0, equals));
        if (!key.empty()) {
            content.Set(*current, key, Trim(line.substr(equals + 1)));  // a repeated key: the last one counts
        }
    }
}

const TSettingsFile::Content* TSettingsFile::Current() const {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            cached_ = false;
            return nullptr;
        }
        // No file yet: no values.
        content_ = Content();
        stamp_ = Stamp();
        cached_ = true;
        return &content_;
    }
    if (cached_ && StampOf(info).Same(stamp_)) {
        return &content_;
    }
    cached_ = false;
    if (!S_ISREG(info.st_mode) || static_cast<std::uintmax_t>(info.st_size) > MaxFileSize) {
        return nullptr;
    }
    try {
        TReadableFile file(path_);
        std::string text;
        char buffer[65536];
        while (const std::size_t got = file.Read(buffer, sizeof buffer)) {
            if (text.size() + got > MaxFileSize) {
                return nullptr;
            }
            text.append(buffer, got);
        }
        Content parsed;
        Parse(text, parsed);
        content_ = std::move(parsed);
        // The state seen when the file was opened: a change made while it
        // was read gives another state, and the file is read again.
        stamp_ = StampOf(file.Info());
        cached_ = !ChangedLately(stamp_.modified);
        return &content_;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool TSettingsFile::Save(const Content& content) {
    std::string text;
    for (const Section& section : content.sections) {
        text += "[" + section.name + "]\r\n";
        for (const auto& [key, value] : section.entries) {
            text += key + "=" + value + "\r\n";
        }
        text += "\r\n";
    }
    std::error_code error;
    const fs::path folder = path_.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (!HasWriteBit(folder)) {
            return false;
        }
    }
    cached_ = false;
    try {
        // A full disk or a crash never leaves a half-written settings file,
        // and a read-only one is not replaced.
        WriteFileAtomically(path_, text);
    } catch (const std::exception&) {
        return false;
    }
    return true;  // read again at the next lookup
}

std::string TSettingsFile::ReadString(const std::string& section, const std::string& key,
                                      const std::string& def) const {
    const Content* content = Current();
    const std::string* value = content != nullptr ? content->Find(section, key) : nullptr;
    return value != nullptr ? *value : def;
}

int32_t TSettingsFile::ReadInteger(const std::string& section, const std::string& key,
                                   int32_t def) const {
    const std::string text = ReadString(section, key, std::string());
    std::string_view digits = Trim(text);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return def;
    }
    return value;
}

bool TSettingsFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TSettingsFile::WriteString(const std::string& section, const std::string& key,
                                const std::string& value) {
    const std::string_view trimmedKey = Trim(key);
    if (HasLineEnd(section) || HasLineEnd(key) || HasLineEnd(value) || Trim(section).empty() ||
        section.find(']') != std::string::npos || trimmedKey.empty() ||
        key.find('=') != std::string::npos || trimmedKey.front() == '[' ||
        trimmedKey.front() == ';') {
        return false;
    }
    const Content* current = Current();
    if (current == nullptr) {
        return false;  // never replace a file that could not be read
    }
    Content content = *current;
    content.Set(content.SectionNamed(Trim(section)), trimmedKey, Trim(value));
    return Save(content);
}

bool TSettingsFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    return WriteString(section, key, std::to_string(value));
}

bool TSettingsFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

}  // namespace kolvik
