#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kolvik {

// Pieces of `SetDefaultTexts` that live in their own sources.
void SetDefaultGeneralTexts();  // MSG and MSG_ADDED
void SetDefaultRuleTexts();     // rule names, hints, help texts, step captions
void SetDefaultScreenTexts();   // screen, parser and record tables

template <std::size_t N>
void AssignTexts(std::vector<std::string>& table, const char* const (&texts)[N]) {
    table.assign(texts, texts + N);
}

}  // namespace kolvik
