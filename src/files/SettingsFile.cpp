#include "files/SettingsFile.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) {
            return false;
        }
    }
    return true;
}

bool HasLineEnd(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Whether an existing file or folder carries a write permission bit. The
// superuser may write anything, but a settings file or folder whose write
// bits are all off is meant to stay as it is, so it is honoured for anyone.
bool HasWriteBit(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

TSettingsFile::TSettingsFile(fs::path path) : path_(std::move(path)) {}

bool TSettingsFile::Load(Content& content) const {
    content.clear();
    std::error_code error;
    const fs::file_status status = fs::status(path_, error);
    if (status.type() == fs::file_type::not_found) {
        return true;
    }
    if (error || status.type() != fs::file_type::regular) {
        return false;
    }
    const std::uintmax_t size = fs::file_size(path_, error);
    if (error || size > MaxFileSize) {
        return false;
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || text.size() > MaxFileSize) {
        return false;
    }
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view line = Trim(std::string_view(text).substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;

        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos) {
                current = nullptr;
                continue;
            }
            const std::string_view name = Trim(line.substr(1, close - 1));
            current = nullptr;
            for (Section& section : content) {
                if (SameName(section.name, name)) {
                    current = &section;
                }
            }
            if (current == nullptr) {
                content.push_back(Section{std::string(name), {}});
                current = &content.back();
            }
            continue;
        }
        const std::size_t equals = line.find('=');
        if (current == nullptr || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        bool replaced = false;
        for (auto& entry : current->entries) {
            if (SameName(entry.first, key)) {
                entry.second = std::string(value);
                replaced = true;
            }
        }
        if (!replaced && !key.empty()) {
            current->entries.emplace_back(std::string(key), std::string(value));
        }
    }
    return true;
}

bool TSettingsFile::Save(const Content& content) const {
    std::string text;
    for (const Section& section : content) {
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
    }
    if (!HasWriteBit(path_) || (!folder.empty() && !HasWriteBit(folder))) {
        return false;
    }
    // Written beside the file and renamed over it, so that a full disk or a
    // crash never leaves a half-written settings file.
    fs::path temp = path_;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, error);
            return false;
        }
    }
    fs::rename(temp, path_, error);
    if (error) {
        fs::remove(temp, error);
        return false;
    }
    return true;
}

const std::string* TSettingsFile::Find(const Content& content, const std::string& section,
                                       const std::string& key) {
    for (const Section& s : content) {
        if (!SameName(s.name, section)) {
            continue;
        }
        for (const auto& entry : s.entries) {
            if (SameName(entry.first, key)) {
                return &entry.second;
            }
        }
    }
    return nullptr;
}

std::string TSettingsFile::ReadString(const std::string& section, const std::string& key,
                                      const std::string& def) const {
    Content content;
    Load(content);
    const std::string* value = Find(content, section, key);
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
    Content content;
    if (!Load(content)) {
        return false;  // never replace a file that could not be read
    }
    Section* target = nullptr;
    for (Section& s : content) {
        if (SameName(s.name, section)) {
            target = &s;
        }
    }
    if (target == nullptr) {
        content.push_back(Section{section, {}});
        target = &content.back();
    }
    const std::string stored(Trim(value));
    bool replaced = false;
    for (auto& entry : target->entries) {
        if (SameName(entry.first, trimmedKey)) {
            entry.second = stored;
            replaced = true;
        }
    }
    if (!replaced) {
        target->entries.emplace_back(std::string(trimmedKey), stored);
    }
    return Save(content);
}

bool TSettingsFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    return WriteString(section, key, std::to_string(value));
}

bool TSettingsFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

}  // namespace kolvik
