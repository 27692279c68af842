#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kolvik {

// A fixed text table as the language-file reader sees it: its section key,
// the table itself and its element count, which never changes.
struct TextTableRef {
    const char* key;                   // section key; empty for a table no language file may set
    std::vector<std::string>* table;
    std::size_t size;
};

}  // namespace kolvik
