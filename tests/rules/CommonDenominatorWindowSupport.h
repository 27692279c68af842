#pragma once

// A parameter window without a display for the tests of the
// common-denominator rules: the test types into it before the rule reads it.

#include <memory>
#include <string>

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
    bool ShowModal() override { return true; }
    void ShowNonModal() override {}
    bool IsVisible() const override { return false; }
    void Hide() override {}
    void Close() override {}
    void RakendaKeel() override {}

    std::string Label;
    std::string Editor;
    TConstraintCodes Codes;
    bool HelpEnabled = false;
};

// Installs the window creator for the life of the object.
class TTypedWindowScope {
public:
    TTypedWindowScope()
    {
        previous_ = SetParamWindowCreator([] { return std::make_unique<TTypedWindow>(); });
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
