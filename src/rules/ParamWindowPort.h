#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/CommonTypes.h"

namespace kolvik {

class TRule;
class TRuleObject;

// A rule's parameter window as the core sees it: a prompt on top and a
// formula editor below in which the learner fills one or more input boxes.
// The user interface implements the display side; tests install a scripted
// one. Every decision about the parameter stays in the rule.
class TParamWindowPort {
public:
    virtual ~TParamWindowPort() = default;

    // What the window shows.
    virtual void SetLabelText(const std::string& text) = 0;
    // The editor's linear text, input boxes between "?" marks ("??" an empty box).
    virtual void SetEditorText(const std::string& text) = 0;
    // One code per box, in text order.
    virtual void SetConstraintCodes(const TConstraintCodes& codes) = 0;
    // Whether the editor's input help button is enabled.
    virtual void SetAbiEnabledInput(bool enabled) = 0;

    // What the learner typed.
    virtual std::string GetEditorText() const = 0;
    virtual TConstraintCodes GetConstraintCodes() const = 0;
    // What the learner is told of the keys the boxes dropped before the last
    // OK and after the OK before it (KeysDroppedText, a text for each box):
    // what the window holds is then not what was typed. Empty when none was
    // dropped.
    virtual std::string DroppedKeysText() const { return {}; }

    // Shows the window modally; true when it closed with OK, false when the
    // learner cancelled.
    virtual bool ShowModal() = 0;
    // Shows the window without waiting (while an error message is on screen).
    virtual void ShowNonModal() = 0;
    virtual bool IsVisible() const = 0;
    virtual void Hide() = 0;
    virtual void Close() = 0;
    // Copies the current language's texts into the window.
    virtual void RakendaKeel() = 0;

    // Fills the editor's boxes with a parameter object (the right parameter,
    // on help): the editor text := ObjectText(object, current editor text);
    // nothing when the window kind has no ObjectText.
    void LoadFromRuleObject(const TRuleObject* object);

    // The rule that opened the window (set by the apply dialogue after
    // Prepare), not owned.
    TRule* Rule = nullptr;
    // The window kind's own part, set by the rule that creates the window:
    // the editor text that shows a parameter object (the object may be null).
    std::function<std::string(const TRuleObject* object, const std::string& editorText)> ObjectText;
};

// What the window's help did, for the learner's help record.
struct TParamWindowHelp {
    bool Done = false;  // false: the rule has no default parameter; nothing changed
    std::string TextBefore;
    TConstraintCodes CodesBefore;
    std::string TextAfter;
};

// The input help of a parameter window: when the window's rule gives a default
// parameter (TRule::DefaultParam), the editor is filled with it. The rule's
// search runs under a work bound of its own; past it nothing changes.
TParamWindowHelp ParamWindowHelp(TParamWindowPort& window);

// How a rule obtains a window: the user interface installs a creator once for
// the process; tests install a scripted one. Returns the creator replaced.
using TParamWindowCreator = std::function<std::unique_ptr<TParamWindowPort>()>;
TParamWindowCreator SetParamWindowCreator(TParamWindowCreator creator);
// A new window from the installed creator; EInternalError when none is
// installed or it gives none.
std::unique_ptr<TParamWindowPort> CreateParamWindow();

}  // namespace kolvik
