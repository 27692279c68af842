#pragma once

#include <cstdint>
#include <string>

#include "session/SessionPorts.h"

namespace kolvik::bench {

// A session's step views for a bench: nothing is drawn.
class TNoViews : public TStepViewPort {
public:
    void ShowStep(int32_t, const TSolutionStep&) override {}
    void UpdateStep(int32_t, const TSolutionStep&) override {}
    void HideStep(int32_t) override {}
    void ShowErrorPlace(int32_t, const TErrorPlace&) override {}
    void FocusStep(int32_t, int32_t) override {}
};

// A session's messages for a bench: the last one kept, every question
// answered yes.
class TLastMessage : public TMessagePort {
public:
    void ShowErrorMessage(const std::string& text, int32_t) override { Last = text; }
    bool ShowWarningMessage(const std::string& text) override
    {
        Last = text;
        return true;
    }
    void ShowHelpMessage(const std::string& text) override { Last = text; }
    bool AskQuestion(const std::string&) override { return true; }
    std::string Last;
};

}  // namespace kolvik::bench
