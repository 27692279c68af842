#pragma once

#include <string>
#include <vector>

#include "texts/keeled.h"

namespace kolvik::test {

// Every language text and header value, flattened, so that two states of the
// tables can be compared as a whole.
inline std::vector<std::string> TextSnapshot() {
    std::vector<std::string> all = {std::to_string(LanguageCharset), LanguageName,
                                    LanguageHelpFile, std::to_string(LanguageCodePage)};
    auto addTable = [&all](const std::string& name, const std::vector<std::string>& table) {
        all.push_back("#" + name + "/" + std::to_string(table.size()));
        all.insert(all.end(), table.begin(), table.end());
    };
    for (const TextTableRef& ref : FixedTextTables()) {
        addTable(ref.key, *ref.table);
    }
    addTable("KymnendlahendMessages", KymnendlahendMessages);
    for (const auto& groups : JUHIS_RULE) {
        for (const auto& modes : groups) {
            all.insert(all.end(), modes.begin(), modes.end());
        }
    }
    for (std::size_t t = 0; t < PROBLEM_TYPE_GENER_TEKST.size(); ++t) {
        addTable("gener" + std::to_string(t), PROBLEM_TYPE_GENER_TEKST[t]);
        addTable("seletus" + std::to_string(t), PROBLEM_TYPE_GENER_SELETUS[t]);
    }
    return all;
}

// The state right after the built-in texts are installed.
inline const std::vector<std::string>& DefaultSnapshot() {
    static const std::vector<std::string> snapshot = [] {
        SetDefaultTexts();
        return TextSnapshot();
    }();
    return snapshot;
}

}  // namespace kolvik::test
