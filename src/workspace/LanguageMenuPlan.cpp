/*
 * Turns the found language files into menu items in search order, taking each caption and
 * character set right after that file's header is read.
 */
#include "workspace/LanguageMenuPlan.h"

#include "files/SettingsKeys.h"
#include "texts/keeled.h"

namespace kolvik {

TLanguageMenuPlan PlanLanguageMenu(const std::vector<TLanguageFile>& files, const std::string& last) {
    TLanguageMenuPlan plan;
    if (files.empty()) {
        plan.Items.push_back(TLanguageMenuItem{BuiltInLanguage, Msg(1), LanguageCharset});
        plan.Checked = 0;
        return plan;
    }
    int checked = -1;
    for (const TLanguageFile& file : files) {
        ReadLanguageHeader(file.FullPath.string());
        if (file.FileName == last) {
            // The size before the push is the index this file is about to get.
            checked = static_cast<int>(plan.Items.size());
        }
        plan.Items.push_back(TLanguageMenuItem{file.FileName, ListedLanguageName, ListedLanguageCharset});
    }
    plan.Checked = checked < 0 ? 0 : checked;
    // With files a and b and `last` c, item 0 is checked and this becomes true.
    plan.SelectChecked = plan.Items[static_cast<std::size_t>(plan.Checked)].FileName != last;
    return plan;
}

}  // namespace kolvik
