#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/AppPaths.h"

namespace kolvik {

// One item of the Language menu.
struct TLanguageMenuItem {
    std::string FileName;  // "-" for the built-in texts
    std::string Caption;
    std::uint8_t Charset = 0;
};

// What the Language menu shows and does after it is rebuilt.
struct TLanguageMenuPlan {
    std::vector<TLanguageMenuItem> Items;
    int Checked = 0;
    // Whether the checked item is to be chosen at once (as if clicked): its
    // file differs from the stored choice.
    bool SelectChecked = false;
};

// The menu for the language files found (in search order) and the stored
// choice `last`. Without language files: the single built-in item (MSG[1],
// the current language's character set), checked. With files: one item per
// file, captioned with the language name of its header (ReadLanguageHeader),
// the built-in texts not offered; the item whose file name equals `last`
// exactly is checked, else the first, which is then chosen at once.
TLanguageMenuPlan PlanLanguageMenu(const std::vector<TLanguageFile>& files, const std::string& last);

}  // namespace kolvik
