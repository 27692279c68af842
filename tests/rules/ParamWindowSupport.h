#pragma once

// A parameter window without a display for the rule tests: the test types
// into it before the rule reads it.

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "rules/ParamWindowPort.h"
#include "rules/Rule.h"

namespace kolvik::test {

class TTypedWindow : public TParamWindowPort {
public:
    void SetLabelText(const std::string& text) override { Label = text; }
    void SetEditorText(const std::string& text) override { Editor = text; }
    void SetConstraintCodes(const TConstraintCodes& codes) override { Codes = codes; }
    void SetAbiEnabledInput(bool enabled) override { HelpEnabled = enabled; }
    std::string GetEditorText() const override { return Editor; }
    TConstraintCodes GetConstraintCodes() const override { return Codes; }
    // Each modal showing types the next text of the script and confirms;
    // without a script it confirms what stands; an exhausted script cancels.
    bool ShowModal() override
    {
        if (Script == nullptr)
            return true;
        if (Script->empty())
            return false;
        Editor = Script->front();
        Script->pop_front();
        return true;
    }
    void ShowNonModal() override {}
    bool IsVisible() const override { return false; }
    void Hide() override {}
    void Close() override {}
    void RakendaKeel() override {}

    std::string Label;
    std::string Editor;
    TConstraintCodes Codes;
    bool HelpEnabled = false;
    std::deque<std::string>* Script = nullptr;
};

// Installs the window creator for the life of the object.
class TTypedWindowScope {
public:
    // With a script, every window created types from it.
    explicit TTypedWindowScope(std::deque<std::string>* script = nullptr)
    {
        previous_ = SetParamWindowCreator([script] {
            auto window = std::make_unique<TTypedWindow>();
            window->Script = script;
            return window;
        });
    }
    ~TTypedWindowScope() { SetParamWindowCreator(std::move(previous_)); }
    TTypedWindowScope(const TTypedWindowScope&) = delete;
    TTypedWindowScope& operator=(const TTypedWindowScope&) = delete;

private:
    TParamWindowCreator previous_;
};

// The rule's open window as the test window; nullptr when it has none.
inline TTypedWindow* WindowOf(const TRule& rule)
{
    return dynamic_cast<TTypedWindow*>(rule.ParamWindow.get());
}

}  // namespace kolvik::test
